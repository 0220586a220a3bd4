#pragma once
// Geometry data whose vertices form triangles: the triangle count and the
// lookup of one triangle's vertex indices, which each kind answers from its
// own index layout.
#include <cstdint>

#include "engine/scene/NiGeometryData.h"

class NiTriBasedGeomData : public NiGeometryData {
  NiDeclareTypeRecord

 public:
  uint16_t GetTriangleCount() const { return m_usTriangles; }
  uint16_t GetActiveTriangleCount() const { return m_usActiveTriangles; }

  // The vertex indices of a triangle, in drawing order; false for a
  // triangle past the count or one the indices do not describe.
  virtual bool GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const = 0;

  // Each vertex takes the sum of the face normals of its triangles, unitized.
  void CalculateNormals() override;

 protected:
  NiTriBasedGeomData() = default;
  NiTriBasedGeomData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                     NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles)
      : NiGeometryData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod),
        m_usTriangles(usTriangles),
        m_usActiveTriangles(usTriangles) {}

 private:
  uint16_t m_usTriangles = 0;
  uint16_t m_usActiveTriangles = 0;
};
