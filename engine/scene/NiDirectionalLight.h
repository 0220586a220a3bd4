#pragma once
// A light from infinitely far away: it shines along its local x axis, whose
// world direction follows every world update.
#include "engine/scene/NiLight.h"
#include "engine/system/NiPoint3.h"

class NiDirectionalLight : public NiLight {
  NiDeclareTypeRecord

 public:
  NiDirectionalLight() : NiLight(DIRECTIONAL_LIGHT) {}

  // Derived from the world rotation; never stored.
  const NiPoint3& GetWorldDirection() const { return m_kWorldDir; }

  // Takes the world direction and advances the revision.
  void ComputeWorldTransform() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPoint3 m_kWorldDir{1.0f, 0.0f, 0.0f};
};
