#pragma once
// A debug overlay of the map's zones: a white wireframe box for every cell
// of a regular grid of N x N x N zones. Scripts switch it on and choose
// between the culled path of the renderer wrapper and drawing every box.
#include <cstdint>

#include "base/util/POINT3INT.h"
#include "engine/scene/NiLines.h"
#include "engine/system/NiPointer.h"

class QdRenderer;

class QdZoneDrawing {
 public:
  // More cells a side would be thousands of draws a frame.
  static constexpr int32_t MAX_CELLS_PER_AXIS = 32;

  static QdZoneDrawing& Instance();
  virtual ~QdZoneDrawing() = default;

  // The box's lines; made at start-up, dropped at shutdown.
  void Create();
  void Release() { m_spLines = nullptr; }
  // Only the count's x component is used: the grid is that many cells on
  // every axis.
  void SetZone(const POINT3INT& kOrigin, const POINT3INT& kSecond, const POINT3INT& kCellSize,
               const POINT3INT& kCellCount);
  void SetDrawEnabled(bool bOn) { m_bDrawEnabled = bOn; }
  void SetWholeDraw(bool bOn) { m_bWholeDraw = bOn; }
  bool IsDrawEnabled() const { return m_bDrawEnabled; }
  bool IsWholeDraw() const { return m_bWholeDraw; }
  void Draw(QdRenderer* pkRenderer, float fTime);

  NiLines* GetLines() const { return m_spLines; }

 private:
  POINT3INT m_kOrigin;
  POINT3INT m_kSecond;
  POINT3INT m_kCellSize;
  POINT3INT m_kCellCount;
  NiPointer<NiLines> m_spLines;
  bool m_bDrawEnabled = false;
  bool m_bWholeDraw = false;
};
