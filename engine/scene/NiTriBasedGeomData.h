#pragma once
// Geometry data whose vertices form triangles: the triangle counts, the
// lookup of one triangle's vertex indices and the strip form of the indices,
// which each kind answers from its own index layout.
#include <cstdint>

#include "engine/scene/NiGeometryData.h"

class NiTriBasedGeomData : public NiGeometryData {
  NiDeclareTypeRecord

 public:
  uint16_t GetTriangleCount() const { return m_usTriangles; }
  // Sets the triangle count and the active triangle count.
  virtual void SetTriangleCount(uint16_t usTriangles) { m_usTriangles = m_usActiveTriangles = usTriangles; }
  uint16_t GetActiveTriangleCount() const { return m_usActiveTriangles; }
  virtual void SetActiveTriangleCount(uint16_t usActive) { m_usActiveTriangles = usActive; }

  // The vertex indices of a triangle, in drawing order; false for a
  // triangle past the count or one the indices do not describe.
  virtual bool GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const = 0;
  // The indices as strips: a list answers its triangles with no strips and
  // three indices per triangle.
  virtual void GetStripData(uint16_t& usTriangles, uint16_t& usStrips, const uint16_t*& pusStripLengths,
                            const uint16_t*& pusIndices, uint32_t& uiIndices) const = 0;

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiTriBasedGeomData() = default;
  NiTriBasedGeomData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                     NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles)
      : NiGeometryData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod),
        m_usTriangles(usTriangles),
        m_usActiveTriangles(usTriangles) {}

  // Sets the triangle count alone, the active count staying.
  void StoreTriangleCount(uint16_t usTriangles) { m_usTriangles = usTriangles; }

  // Fails the load when one of the indices read is at or past the vertex
  // count.
  bool CheckIndices(NiNIFStream& kStream, const uint16_t* pusIndices, uint32_t uiCount);

  // The unit normal of the face (p0, p1, p2), or zero for a face without
  // area. Face and vertex normals are scaled with the table square root,
  // which is exact to its seven mantissa bits.
  static NiPoint3 FaceNormal(const NiPoint3& kP0, const NiPoint3& kP1, const NiPoint3& kP2);
  // Adds the face normal of triangle (i0, i1, i2) to its three vertices and
  // returns it.
  NiPoint3 AddFaceNormal(uint16_t usI0, uint16_t usI1, uint16_t usI2);
  // Unit length for the normals of the first uiCount vertices; marks the
  // normals as changed.
  void UnitizeNormals(uint32_t uiCount);

 private:
  uint16_t m_usTriangles = 0;
  uint16_t m_usActiveTriangles = 0;
};
