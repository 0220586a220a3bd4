#pragma once
// What a mesh emitter keeps of one skinned mesh it samples: the skin
// partition the samples are skinned with, taken or built the first time
// the mesh is sampled.
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/system/NiPointer.h"

class NiPSysMeshEmitterPartition : public NiRefObject {
 public:
  NiPSysMeshEmitterPartition() = default;
  explicit NiPSysMeshEmitterPartition(NiSkinPartition* pkPartition) : m_spPartition(pkPartition) {}

  NiSkinPartition* GetPartition() const { return m_spPartition; }
  void SetPartition(NiSkinPartition* pkPartition) { m_spPartition = pkPartition; }

 private:
  NiPointer<NiSkinPartition> m_spPartition;
};
