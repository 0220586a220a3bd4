#pragma once
// Coloured line segments collected into one line geometry of 65535
// vertices, drawn unlit in their vertex colours as a single object. The
// arrays are made once at full size; a segment writes two vertices in
// place and a reset only clears the connections.
#include <cstdint>

#include "engine/system/NiPointer.h"

class NiColorA;
class NiLines;
class NiLinesData;
class NiPoint3;

class LineBatch {
 public:
  static constexpr uint16_t CAPACITY = 65535;

  LineBatch();
  ~LineBatch();
  LineBatch(const LineBatch&) = delete;
  LineBatch& operator=(const LineBatch&) = delete;

  // Makes the geometry anew (all vertices at the origin, no segment).
  void Create();
  // Nothing while disabled, once full, or without a geometry.
  void AddLine(const NiPoint3& kStart, const NiPoint3& kEnd, const NiColorA& kColor);
  void Reset();
  // Drops the geometry until the next Create.
  void Release();

  bool IsEnabled() const { return m_bEnabled; }
  void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
  uint16_t GetUsed() const { return m_usUsed; }
  // What a drawer draws; null after Release.
  NiLines* GetGeometry() const { return m_spLines; }

 private:
  bool m_bEnabled = false;
  uint16_t m_usUsed = 0;
  uint16_t m_usCapacity = 0;
  NiLinesData* m_pkData = nullptr;
  NiPointer<NiLines> m_spLines;
};
