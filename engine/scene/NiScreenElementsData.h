#pragma once
// Triangle-list data holding a changing set of flat polygons drawn in
// normalised screen coordinates (0 to 1 across the back buffer, z 0): text
// strings, full-screen quads and other overlays. Each polygon is a run of
// vertices triangulated as a fan or by given triangles, and is addressed by
// a handle that stays valid until the polygon is removed, however the
// others come and go.
//
// The polygons' vertices lie one after another in polygon order in the
// data's arrays, and their triangles one after another in the index list.
// The arrays keep room for more vertices and indices and grow in steps, so
// that text rebuilt often does not reallocate at every insert. Every
// texture set starts at set x vertex count, as for any geometry data.
#include <array>
#include <cstdint>

#include "engine/scene/NiTriShapeData.h"

class NiScreenElementsData : public NiTriShapeData {
  NiDeclareTypeRecord

 public:
  static constexpr int32_t INVALID_POLYGON = -1;
  static constexpr uint16_t FREE_HANDLE = 0xFFFF;

  // One polygon: its vertex run and its run of indices (three a triangle).
  struct Polygon {
    uint16_t m_usNumVertices;
    uint16_t m_usVOffset;
    uint16_t m_usNumTriangles;
    uint16_t m_usIOffset;
  };
  static_assert(sizeof(Polygon) == 8, "four u16 per polygon");

  using NiGeometryData::GetColors;
  using NiGeometryData::GetNormals;
  using NiGeometryData::GetTextures;
  using NiGeometryData::GetVertices;

  // Empty; the stream loader fills it.
  NiScreenElementsData();
  // Capacities and growth steps below 1 become 1; triangle numbers are
  // kept as indices (three each).
  NiScreenElementsData(bool bWantNormals, bool bWantColors, uint16_t usNumTextureSets, int iMaxPQuantity,
                       int iPGrowBy, int iMaxVQuantity, int iVGrowBy, int iMaxTQuantity, int iTGrowBy);
  ~NiScreenElementsData() override;

  // A new polygon of usNumVertices vertices (at least 3). Without triangles
  // it is a fan (usNumTriangles 0 makes it vertices - 2 triangles); given
  // triangles index the polygon's own vertices. INVALID_POLYGON when the
  // input is wrong or the totals would not fit 16 bits.
  int32_t Insert(uint16_t usNumVertices, uint16_t usNumTriangles = 0, const uint16_t* ausTriList = nullptr);
  bool Remove(int32_t iPolygon);
  void RemoveAll();
  bool IsValid(int32_t iPolygon) const;

  uint16_t GetNumPolygons() const { return m_usPQuantity; }
  uint16_t GetMaxPQuantity() const { return m_usMaxPQuantity; }
  uint16_t GetMaxVQuantity() const { return m_usMaxVQuantity; }
  uint16_t GetMaxIQuantity() const { return m_usMaxIQuantity; }
  // 0 for an invalid handle.
  uint16_t GetNumVertices(int32_t iPolygon) const;
  uint16_t GetNumTriangles(int32_t iPolygon) const;

  bool BoundNeedsUpdate() const { return m_bBoundNeedsUpdate; }
  void UpdateBound();
  // Scales x and y of every vertex; false unless both factors are above 0.
  bool ScaleVertices(float fXScale, float fYScale);

  // Per-polygon access. Everything fails (false or null) for an invalid
  // handle, a missing array, a vertex index past the polygon or a texture
  // set past the data's; the four-vertex forms also fail unless the polygon
  // has four vertices. Array forms copy exactly the polygon's vertex count.
  bool SetVertex(int32_t iPolygon, uint16_t usVertex, const NiPoint2& kValue);
  bool GetVertex(int32_t iPolygon, uint16_t usVertex, NiPoint2& kValue) const;
  bool SetVertices(int32_t iPolygon, const NiPoint2* akValue);
  bool GetVertices(int32_t iPolygon, NiPoint2* akValue) const;
  NiPoint3* GetVertices(int32_t iPolygon) const;
  // Vertices (x, y), (x, y + h), (x + w, y + h), (x + w, y).
  bool SetRectangle(int32_t iPolygon, float fLeft, float fTop, float fWidth, float fHeight);
  bool GetRectangle(int32_t iPolygon, float& fLeft, float& fTop, float& fWidth, float& fHeight) const;

  bool SetNormal(int32_t iPolygon, uint16_t usVertex, const NiPoint3& kValue);
  bool GetNormal(int32_t iPolygon, uint16_t usVertex, NiPoint3& kValue) const;
  bool SetNormals(int32_t iPolygon, const NiPoint3& kUpperLeft, const NiPoint3& kLowerLeft,
                  const NiPoint3& kLowerRight, const NiPoint3& kUpperRight);
  bool GetNormals(int32_t iPolygon, NiPoint3& kUpperLeft, NiPoint3& kLowerLeft, NiPoint3& kLowerRight,
                  NiPoint3& kUpperRight) const;
  bool SetNormals(int32_t iPolygon, const NiPoint3& kCommon);
  bool SetNormals(int32_t iPolygon, const NiPoint3* akValue);
  bool GetNormals(int32_t iPolygon, NiPoint3* akValue) const;
  NiPoint3* GetNormals(int32_t iPolygon) const;

  bool SetColor(int32_t iPolygon, uint16_t usVertex, const NiColorA& kValue);
  bool GetColor(int32_t iPolygon, uint16_t usVertex, NiColorA& kValue) const;
  bool SetColors(int32_t iPolygon, const NiColorA& kUpperLeft, const NiColorA& kLowerLeft,
                 const NiColorA& kLowerRight, const NiColorA& kUpperRight);
  bool GetColors(int32_t iPolygon, NiColorA& kUpperLeft, NiColorA& kLowerLeft, NiColorA& kLowerRight,
                 NiColorA& kUpperRight) const;
  bool SetColors(int32_t iPolygon, const NiColorA& kCommon);
  bool SetColors(int32_t iPolygon, const NiColorA* akValue);
  bool GetColors(int32_t iPolygon, NiColorA* akValue) const;
  NiColorA* GetColors(int32_t iPolygon) const;

  bool SetTexture(int32_t iPolygon, uint16_t usVertex, uint16_t usSet, const NiPoint2& kValue);
  bool GetTexture(int32_t iPolygon, uint16_t usVertex, uint16_t usSet, NiPoint2& kValue) const;
  bool SetTextures(int32_t iPolygon, uint16_t usSet, const NiPoint2& kUpperLeft, const NiPoint2& kLowerLeft,
                   const NiPoint2& kLowerRight, const NiPoint2& kUpperRight);
  bool GetTextures(int32_t iPolygon, uint16_t usSet, NiPoint2& kUpperLeft, NiPoint2& kLowerLeft,
                   NiPoint2& kLowerRight, NiPoint2& kUpperRight) const;
  // (left, top), (left, bottom), (right, bottom), (right, top).
  bool SetTextures(int32_t iPolygon, uint16_t usSet, float fLeft, float fTop, float fRight, float fBottom);
  bool SetTextures(int32_t iPolygon, uint16_t usSet, const NiPoint2* akValue);
  bool GetTextures(int32_t iPolygon, uint16_t usSet, NiPoint2* akValue) const;
  NiPoint2* GetTextures(int32_t iPolygon, uint16_t usSet) const;

  // The polygon's first index in the index list.
  const uint16_t* GetIndices(int32_t iPolygon) const;

  // Screen elements keep the normals they are given.
  void CalculateNormals() override {}

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Data made by the default constructor and never loaded, or loaded from
  // a damaged block, take no polygons.
  bool CanGrow() const { return m_usPGrowBy && m_usVGrowBy && m_usIGrowBy; }
  // The polygon of a valid handle, else null.
  const Polygon* Find(int32_t iPolygon) const;
  // The polygon's slot of vertex usVertex in an array laid out like the
  // vertices; null when the array is missing or the vertex is past the
  // polygon.
  template <class T>
  T* Element(T* pArray, int32_t iPolygon, uint16_t usVertex) const;
  // The polygon's first slot in such an array; with usRequired, null
  // unless the polygon has that many vertices.
  template <class T>
  T* First(T* pArray, int32_t iPolygon, uint16_t usRequired = 0) const;
  // Fills the polygon's slots from the values, or the values from the slots.
  template <class T>
  bool Put(T* pArray, int32_t iPolygon, const T* aValue, uint16_t usRequired, uint16_t usChange);
  template <class T>
  bool Take(const T* pArray, int32_t iPolygon, T* aValue, uint16_t usRequired) const;
  // The four-vertex forms, corners in drawing order.
  template <class T>
  bool PutFour(T* pArray, int32_t iPolygon, const std::array<T, 4>& akValue, uint16_t usChange);
  template <class T>
  bool TakeFour(const T* pArray, int32_t iPolygon, const std::array<T*, 4>& apValue) const;
  template <class T>
  bool PutOne(T* pArray, int32_t iPolygon, uint16_t usVertex, const T& kValue, uint16_t usChange);
  template <class T>
  bool FillAll(T* pArray, int32_t iPolygon, const T& kValue, uint16_t usChange);
  void MarkPositionsChanged();

  // The vertex count of the data, moving texture sets to the new spacing and
  // growing every vertex array when the count passes the capacity.
  void ChangeVertexCount(uint16_t usVertices);
  // Every vertex array made anew with room for usCapacity vertices and
  // usVertices in use, keeping what fits of the old contents.
  void ReallocateVertices(uint16_t usCapacity, uint16_t usVertices);
  // Texture sets from a spacing of usFrom vertices to one of usTo, in place.
  void MoveTextureSets(uint16_t usFrom, uint16_t usTo);
  // The triangle count and index list length; the list grows when needed.
  void ChangeTriangleCount(uint16_t usTriangles);
  void ReallocateIndices(uint16_t usCapacity);
  // The index list is part of this object's base.
  uint16_t* TriList() { return const_cast<uint16_t*>(GetTriList()); }
  void ReallocatePolygons(uint16_t usCapacity);
  // The polygon's vertices and indices leave the arrays; later polygons
  // move down.
  void CloseGap(const Polygon& kRemoved, uint16_t usIndex);
  // Checks what a file gave against the base data; fails the load when
  // they disagree.
  bool CheckLoadedPolygons(NiNIFStream& kStream);
  bool CheckLoadedHandles(NiNIFStream& kStream);

  Polygon* m_akPolygon = nullptr;
  uint16_t* m_ausPIndexer = nullptr;
  uint16_t m_usMaxPQuantity = 0;
  uint16_t m_usPGrowBy = 0;
  uint16_t m_usPQuantity = 0;
  uint16_t m_usMaxVQuantity = 0;
  uint16_t m_usVGrowBy = 0;
  uint16_t m_usMaxIQuantity = 0;
  uint16_t m_usIGrowBy = 0;
  bool m_bBoundNeedsUpdate = false;
};
