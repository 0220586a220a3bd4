#pragma once
// Switches between smooth and flat shading for the surfaces below it.
#include "engine/scene/NiOnOffProperty.h"

class NiShadeProperty : public NiOnOffProperty {
  NiDeclareTypeRecord

 public:
  NiShadeProperty() : NiOnOffProperty(true, "m_bSmooth") {}

  bool GetSmooth() const { return IsOn(); }
  void SetSmooth(bool bOn) { SetOn(bOn); }

  uint32_t GetPropertyType() const override { return SHADE; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
};
