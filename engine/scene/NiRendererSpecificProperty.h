#pragma once
// A property type kept free for renderer-specific state; it holds nothing.
#include "engine/scene/NiProperty.h"

class NiRendererSpecificProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiRendererSpecificProperty; }

  uint32_t GetPropertyType() const override { return RENDERER_SPECIFIC; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
