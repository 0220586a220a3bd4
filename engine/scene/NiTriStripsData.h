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
  NiTriStripsData(const NiTriStripsData&) = delete;
  NiTriStripsData& operator=(const NiTriStripsData&) = delete;

  uint16_t GetStripCount() const { return m_usStrips; }
  const uint16_t* GetStripLengths() const { return m_pusStripLengths; }
  const uint16_t* GetStripLists() const { return m_pusStripLists; }
  // All strips' indices: the triangles plus two per strip.
  uint32_t GetStripLengthSum() const { return GetTriangleCount() + 2u * m_usStrips; }
  // Takes the arrays (new[]) over, releasing each old one that differs.
  void ReplaceStrips(uint16_t usStrips, uint16_t* pusStripLengths, uint16_t* pusStripLists);

  bool GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const override;
  void GetStripData(uint16_t& usTriangles, uint16_t& usStrips, const uint16_t*& pusStripLengths,
                    const uint16_t*& pusIndices, uint32_t& uiIndices) const override;
  // Each vertex takes the unitized sum of the unit normals of its faces;
  // triangles with a repeated index (strip joins) count for nothing.
  void CalculateNormals() override;
  // Strip lengths stay; the lists go unless KEEP_INDICES.
  void ReleaseUnkeptArrays() override;

  uint32_t GetBlockAllocationSize() const override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint8_t GROUP_LENGTHS = GROUP_DERIVED;
  static constexpr uint8_t GROUP_LISTS = GROUP_DERIVED << 1;

  // False when the strips' lengths do not add up to their indices.
  bool CheckLengths(NiNIFStream& kStream) const;

  uint16_t m_usStrips = 0;
  uint16_t* m_pusStripLengths = nullptr;
  uint16_t* m_pusStripLists = nullptr;
};
