#pragma once
// A triangle shape whose data lie in screen coordinates; it exists so that
// scene files that carry one load and save.
#include "engine/scene/NiScreenGeometryData.h"
#include "engine/scene/NiTriShape.h"

class NiScreenGeometry : public NiTriShape {
  NiDeclareTypeRecord

 public:
  NiScreenGeometry() = default;
  explicit NiScreenGeometry(NiScreenGeometryData* pkData) : NiTriShape(pkData) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
