#pragma once
// A triangle list rebuilt at run time: the arrays are allocated for the
// most vertices and triangles it may hold, and the active counts say how
// many are in use.
#include <cstdint>

#include "engine/scene/NiTriShapeData.h"

class NiTriShapeDynamicData : public NiTriShapeData {
  NiDeclareTypeRecord

 public:
  NiTriShapeDynamicData() = default;
  // Takes the arrays and the index list (new[]) over.
  NiTriShapeDynamicData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                        NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles,
                        uint16_t* pusTriList, uint16_t usActiveVertices, uint16_t usActiveTriangles);

  // Each count is set alone: the allocated and the active counts are
  // independent here.
  void SetVertexCount(uint16_t usVertices) override { StoreVertexCount(usVertices); }
  void SetTriangleCount(uint16_t usTriangles) override { StoreTriangleCount(usTriangles); }

  // The active triangles only.
  void GetStripData(uint16_t& usTriangles, uint16_t& usStrips, const uint16_t*& pusStripLengths,
                    const uint16_t*& pusIndices, uint32_t& uiIndices) const override;

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
