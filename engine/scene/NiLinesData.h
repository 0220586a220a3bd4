#pragma once
// Geometry data of a line set: one connection flag per vertex, a non-zero
// flag at vertex i drawing the segment from vertex i to vertex i + 1.
#include <cstdint>

#include "engine/scene/NiGeometryData.h"

class NiLinesData : public NiGeometryData {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiLinesData; }

  NiLinesData() = default;
  // Without flags the vertices pair up: segments 0-1, 2-3 and so on.
  NiLinesData(uint16_t usVertices, NiPoint3* pkVertex, NiColorA* pkColor, NiPoint2* pkTexture, uint16_t usTextureSets,
              uint16_t usNBTMethod, uint8_t* pucFlags);
  ~NiLinesData() override;

  uint8_t* GetFlags() const { return m_pucFlags; }
  // Takes the array (new[]) over and releases the old one.
  void SetFlags(uint8_t* pucFlags);

  // Lines have no surface to take normals from.
  void CalculateNormals() override {}

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  uint8_t* m_pucFlags = nullptr;
};
