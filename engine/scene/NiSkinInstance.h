#pragma once
// Binds a skinned geometry to its bones. The geometry asks it for the
// partition the renderer draws and for the bound of the skin; the bones and
// the skin data belong to the concrete instance.
#include "engine/scene/NiObject.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/system/NiPointer.h"

class NiBound;

class NiSkinInstance : public NiObject {
  NiDeclareTypeRecord

 public:
  // Null when the skin is not partitioned.
  NiSkinPartition* GetSkinPartition() const { return m_spSkinPartition; }
  void SetSkinPartition(NiSkinPartition* pkPartition) { m_spSkinPartition = pkPartition; }

  // The bound of the skin in the space of the skinned geometry.
  virtual void ComputeSkinBound(NiBound& kBound) const = 0;

 private:
  NiPointer<NiSkinPartition> m_spSkinPartition;
};
