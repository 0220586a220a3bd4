/*
 * A property with a single switch, off by default, whose state lives in the on/off base; the
 * wireframe accessors only forward to it.
 */
#pragma once
// Draws the surfaces below it as wireframe.
#include "engine/scene/NiOnOffProperty.h"

class NiWireframeProperty : public NiOnOffProperty {
  NiDeclareTypeRecord

 public:
  NiWireframeProperty() : NiOnOffProperty(false, "m_bWireframe") {}

  bool GetWireframe() const { return IsOn(); }
  void SetWireframe(bool bOn) { SetOn(bOn); }

  uint32_t GetPropertyType() const override { return WIREFRAME; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
};
