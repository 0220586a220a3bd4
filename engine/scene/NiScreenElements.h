#pragma once
// The triangle shape that draws screen-element data: flat polygons in
// normalised screen coordinates.
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiTriShape.h"

class NiScreenElements : public NiTriShape {
  NiDeclareTypeRecord

 public:
  NiScreenElements() = default;
  explicit NiScreenElements(NiScreenElementsData* pkData) : NiTriShape(pkData) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
