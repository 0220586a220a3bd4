#pragma once
// NiSpecularProperty: switches specular highlights for the surfaces below it.
#include "engine/scene/NiOnOffProperty.h"

class NiSpecularProperty : public NiOnOffProperty {
  NiDeclareTypeRecord

 public:
  NiSpecularProperty() : NiOnOffProperty(false, "m_bSpec") {}

  bool GetSpecular() const { return IsOn(); }
  void SetSpecular(bool bOn) { SetOn(bOn); }

  uint32_t GetPropertyType() const override { return SPECULAR; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
};
