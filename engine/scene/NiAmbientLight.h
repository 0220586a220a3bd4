#pragma once
// A light without position or direction: it lights every surface it reaches
// alike.
#include "engine/scene/NiLight.h"

class NiAmbientLight : public NiLight {
  NiDeclareTypeRecord

 public:
  NiAmbientLight() : NiLight(AMBIENT_LIGHT) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
