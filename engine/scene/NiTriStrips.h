/*
 * Declares the strip version of the triangle geometry object, whose state lives in the base class
 * and the attached NiTriStripsData.
 */
#pragma once
// Triangle strips.
#include <cstdint>

#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriStripsData.h"

class NiTriStrips : public NiTriBasedGeom {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiTriStrips; }

  NiTriStrips() = default;
  // Explicit, so that a bare data pointer never turns into a geometry object unasked.
  explicit NiTriStrips(NiTriStripsData* pkData) : NiTriBasedGeom(pkData) {}
  // Builds its data from the arrays and the strips (all new[], taken over).
  NiTriStrips(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
              uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles, uint16_t usStrips,
              uint16_t* pusStripLengths, uint16_t* pusStripLists);

  void RenderImmediate(NiRenderer* pkRenderer) override;
  // The copy is built as a NiTriStrips, so a derived class needs its own override.
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
