#pragma once
// Geometry data of triangle strips: each strip of n indices gives n - 2
// triangles, every second one with its first two vertices swapped to keep the
// winding.
#include <cstdint>

#include "engine/scene/NiTriBasedGeomData.h"

class NiTriStripsData : public NiTriBasedGeomData {
  NiDeclareTypeRecord

 public:
  NiTriStripsData() = default;
  // Takes the arrays, the strip lengths and the strips' indices (new[])
  // over.
  NiTriStripsData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
                  uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles, uint16_t usStrips,
                  uint16_t* pusStripLengths, uint16_t* pusStripLists);
  ~NiTriStripsData() override;

  uint16_t GetStripCount() const { return m_usStrips; }
  const uint16_t* GetStripLengths() const { return m_pusStripLengths; }
  const uint16_t* GetStripLists() const { return m_pusStripLists; }

  bool GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const override;

 private:
  uint16_t m_usStrips = 0;
  uint16_t* m_pusStripLengths = nullptr;
  uint16_t* m_pusStripLists = nullptr;
};
