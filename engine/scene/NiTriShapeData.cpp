#include "engine/scene/NiTriShapeData.h"

NiImplementTypeRecord(NiTriShapeData, NiTriBasedGeomData);

NiTriShapeData::NiTriShapeData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                               NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles,
                               uint16_t* pusTriList)
    : NiTriBasedGeomData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod, usTriangles),
      m_uiTriListLength(3u * usTriangles),
      m_pusTriList(pusTriList) {}

NiTriShapeData::~NiTriShapeData() { delete[] m_pusTriList; }

bool NiTriShapeData::GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const {
  if (!m_pusTriList || usTriangle >= GetTriangleCount()) return false;
  const uint16_t* pusTriangle = m_pusTriList + 3u * usTriangle;
  usI0 = pusTriangle[0];
  usI1 = pusTriangle[1];
  usI2 = pusTriangle[2];
  uint16_t usVertices = GetVertexCount();
  return usI0 < usVertices && usI1 < usVertices && usI2 < usVertices;
}
