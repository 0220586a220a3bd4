#pragma once
// An indexed triangle list.
#include <cstdint>

#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriShapeData.h"

class NiTriShape : public NiTriBasedGeom {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiTriShape; }

  NiTriShape() = default;
  explicit NiTriShape(NiTriShapeData* pkData) : NiTriBasedGeom(pkData) {}
  // Builds its data from the arrays and the index list (all new[], taken
  // over).
  NiTriShape(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
             uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles, uint16_t* pusTriList);

  void RenderImmediate(NiRenderer* pkRenderer) override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
