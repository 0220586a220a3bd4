#include "engine/scene/NiTriStripsData.h"

NiImplementTypeRecord(NiTriStripsData, NiTriBasedGeomData);

NiTriStripsData::NiTriStripsData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                                 NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod,
                                 uint16_t usTriangles, uint16_t usStrips, uint16_t* pusStripLengths,
                                 uint16_t* pusStripLists)
    : NiTriBasedGeomData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod, usTriangles),
      m_usStrips(usStrips),
      m_pusStripLengths(pusStripLengths),
      m_pusStripLists(pusStripLists) {}

NiTriStripsData::~NiTriStripsData() {
  delete[] m_pusStripLengths;
  delete[] m_pusStripLists;
}

bool NiTriStripsData::GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const {
  if (!m_pusStripLengths || !m_pusStripLists || usTriangle >= GetTriangleCount()) return false;
  // The strips' indices number the triangles plus two per strip.
  uint32_t uiIndices = GetTriangleCount() + 2u * m_usStrips;
  uint32_t uiStart = 0;
  uint32_t uiTriangle = usTriangle;
  for (uint16_t usStrip = 0; usStrip < m_usStrips; ++usStrip) {
    uint32_t uiLength = m_pusStripLengths[usStrip];
    // A strip of fewer than three indices holds no triangle.
    uint32_t uiTriangles = uiLength >= 3 ? uiLength - 2 : 0;
    if (uiTriangle < uiTriangles) {
      if (uiStart + uiTriangle + 2 >= uiIndices) return false;
      const uint16_t* pusStrip = m_pusStripLists + uiStart + uiTriangle;
      bool bOdd = (uiTriangle & 1) != 0;
      usI0 = bOdd ? pusStrip[1] : pusStrip[0];
      usI1 = bOdd ? pusStrip[0] : pusStrip[1];
      usI2 = pusStrip[2];
      uint16_t usVertices = GetVertexCount();
      return usI0 < usVertices && usI1 < usVertices && usI2 < usVertices;
    }
    uiTriangle -= uiTriangles;
    uiStart += uiLength;
  }
  return false;
}
