#pragma once
// Geometry data of an indexed triangle list: three vertex indices per
// triangle, with optional groups of vertices that share one normal (the
// copies of a vertex along a texture seam, say).
#include <cstdint>

#include "engine/scene/NiTriBasedGeomData.h"

class NiTriShapeData : public NiTriBasedGeomData {
  NiDeclareTypeRecord

 public:
  // The vertices whose normal the owning vertex shares.
  struct SharedNormalList {
    uint16_t usCount = 0;
    uint16_t* pusIndices = nullptr;
  };

  NiTriShapeData() = default;
  // Takes the arrays and the index list (new[]) over.
  NiTriShapeData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
                 uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles, uint16_t* pusTriList);
  ~NiTriShapeData() override;
  NiTriShapeData(const NiTriShapeData&) = delete;
  NiTriShapeData& operator=(const NiTriShapeData&) = delete;

  uint32_t GetTriListLength() const { return m_uiTriListLength; }
  const uint16_t* GetTriList() const { return m_pusTriList; }
  // Takes the list (new[]) over, freeing the old one when it differs.
  void ReplaceTriangles(uint16_t usTriangles, uint16_t* pusTriList);
  // Takes the list over; the old one is the caller's.
  void SetTriangleData(uint16_t usTriangles, uint16_t* pusTriList);

  // Makes vertices a and b, and every vertex either already shares with,
  // share one normal. The lists are sized for the vertex count; indices at
  // or past it join nothing.
  void AddSharedNormalPair(uint16_t usA, uint16_t usB);
  uint16_t GetSharedNormalListCount() const { return m_usSharedNormalLists; }
  // Null without lists.
  const SharedNormalList* GetSharedNormalLists() const { return m_pkSharedNormals; }

  bool GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const override;
  void GetStripData(uint16_t& usTriangles, uint16_t& usStrips, const uint16_t*& pusStripLengths,
                    const uint16_t*& pusIndices, uint32_t& uiIndices) const override;
  // Each active vertex takes the unitized sum of the unit normals of its
  // faces, including those of the vertices it shares its normal with.
  void CalculateNormals() override;
  void ReleaseUnkeptArrays() override;

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // A block of index slots from which the shared-normal lists take theirs.
  // Slots are never given back; blocks go with the lists.
  struct PoolBlock {
    uint16_t* pusBase;
    uint16_t* pusCursor;
    uint32_t uiCapacity;
    uint32_t uiFree;
    PoolBlock* pkNext;
  };

  void FreeSharedNormals();
  // An array of empty lists with a first block of as many slots.
  void MakeSharedNormals(uint16_t usLists);
  void PushPoolBlock(uint32_t uiCapacity);
  // uiSlots slots from the first block with room, else from a new block.
  uint16_t* TakeSlots(uint32_t uiSlots);
  // The list of vertex m: every entry of the group but m.
  void SetSharedGroup(uint16_t usMember, const uint16_t* pusGroup, uint32_t uiGroup);
  bool ListHas(uint16_t usList, uint16_t usVertex) const;
  bool LoadSharedNormals(NiNIFStream& kStream);

  uint32_t m_uiTriListLength = 0;
  uint16_t* m_pusTriList = nullptr;
  SharedNormalList* m_pkSharedNormals = nullptr;
  uint16_t m_usSharedNormalLists = 0;
  PoolBlock* m_pkPool = nullptr;
};
