/*
 * Adds no data of its own: the dither accessors forward to the inherited on/off state, and
 * GetPropertyType answers the DITHER code.
 */
#pragma once
// Switches colour dithering for the objects below it.
#include "engine/scene/NiOnOffProperty.h"

class NiDitherProperty : public NiOnOffProperty {
  NiDeclareTypeRecord

 public:
  NiDitherProperty() : NiOnOffProperty(false, "m_bDither") {}

  bool GetDither() const { return IsOn(); }
  void SetDither(bool bOn) { SetOn(bOn); }

  uint32_t GetPropertyType() const override { return DITHER; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
};
