#pragma once
// Triangle-list data of screen geometry: a pixel-accuracy switch and a list
// of screen elements, each a small polygon with its own positions, colours
// and texture coordinates. It exists so that scene files that carry it load
// and save.
#include <cstdint>

#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiTArray.h"

class NiScreenGeometryData : public NiTriShapeData {
  NiDeclareTypeRecord

 public:
  // One polygon of the data. Records come from a process-wide free list.
  struct ScreenElement {
    uint16_t m_usVertices = 0;
    uint16_t m_usTextureSets = 0;
    // One per vertex, or null.
    NiPoint2* m_pkVertex = nullptr;
    NiColorA* m_pkColor = nullptr;
    // Vertex count x texture set count, all sets of vertex 0 first; or null.
    NiPoint2* m_pkTexture = nullptr;

    void FreeArrays();
  };

  NiScreenGeometryData() = default;
  // Every element goes back to the free list.
  ~NiScreenGeometryData() override;
  NiScreenGeometryData(const NiScreenGeometryData&) = delete;
  NiScreenGeometryData& operator=(const NiScreenGeometryData&) = delete;

  bool GetPixelAccurate() const { return m_bPixelAccurate; }
  // Slots, empty ones included.
  uint16_t GetElementSlots() const { return m_kElements.GetSize(); }
  uint16_t GetElementCount() const { return m_kElements.GetEffectiveSize(); }
  // Null for an empty slot or one past the end.
  const ScreenElement* GetElement(uint32_t uiIndex) const;

  // The free list of element records: made at start-up, freed at shut-down.
  static void CreateElementPool();
  static void DestroyElementPool();

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  void LoadOldTriangles(NiNIFStream& kStream);
  // A record read from the stream; null for an empty slot or a damaged one.
  static ScreenElement* LoadElement(NiNIFStream& kStream);
  static void SaveElement(NiNIFStream& kStream, const ScreenElement* pkElement);
  void ReleaseElements();

  bool m_bPixelAccurate = false;
  NiTPrimitiveArray<ScreenElement*> m_kElements{4, 4};
};
