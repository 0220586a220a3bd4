#pragma once
// A set of line segments between the vertices its connection flags join.
#include <cstdint>

#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiLinesData.h"

class NiLines : public NiGeometry {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiLines; }

  NiLines() = default;
  explicit NiLines(NiLinesData* pkData) : NiGeometry(pkData) {}
  // Builds its data from the arrays and the flags (all new[], taken over).
  NiLines(uint16_t usVertices, NiPoint3* pkVertex, NiColorA* pkColor, NiPoint2* pkTexture, uint16_t usTextureSets,
          uint16_t usNBTMethod, uint8_t* pucFlags);

  // Lines draw with lights only: a state with texture effects is replaced by
  // one holding its lights.
  void UpdateEffectStateDown(NiEffectState* pkState) override;
  void RenderImmediate(NiRenderer* pkRenderer) override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
