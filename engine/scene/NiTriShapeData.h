#pragma once
// Geometry data of an indexed triangle list: three vertex indices per
// triangle.
#include <cstdint>

#include "engine/scene/NiTriBasedGeomData.h"

class NiTriShapeData : public NiTriBasedGeomData {
  NiDeclareTypeRecord

 public:
  NiTriShapeData() = default;
  // Takes the arrays and the index list (new[]) over.
  NiTriShapeData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
                 uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles, uint16_t* pusTriList);
  ~NiTriShapeData() override;

  uint32_t GetTriListLength() const { return m_uiTriListLength; }
  const uint16_t* GetTriList() const { return m_pusTriList; }

  bool GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const override;

 private:
  uint32_t m_uiTriListLength = 0;
  uint16_t* m_pusTriList = nullptr;
};
