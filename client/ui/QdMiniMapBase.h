#pragma once
// A minimap placed in a window, as the UI scene keeps and drives it; the
// minimap kinds themselves belong to the map windows.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "client/ui/QdUIDrawObject.h"

struct QdMiniMapData;

namespace XUI {
class CXUI_Wnd;
}

class QdMiniMapBase : public QdUIDrawObject {
 public:
  // 0 for minimaps.
  virtual int32_t GetDrawType() const { return 0; }
  // The always-on kind takes the world's map data.
  virtual bool IsAlwaysOn() const { return false; }
  virtual void SetMapData(const QdMiniMapData& kData) = 0;
  // Builds its icon set afresh.
  virtual void RefreshIcons() = 0;
  virtual void Refresh(int32_t iFirst, int32_t iSecond) = 0;
  // Shows its trigger icons in the target window, placed from the origin.
  virtual void SetTriggerIcon(XUI::CXUI_Wnd* pkTarget, const POINT2& kOrigin) = 0;
  // Places what it shows inside the window (the always-on kind: its
  // road-sign controls).
  virtual void DrawUI(XUI::CXUI_Wnd* pkWindow) = 0;
  // Makes its image for this frame, at the location given.
  virtual void PrepareImage(QdRenderer* pkContext, const POINT2& kLocation) = 0;
  virtual void Close() {}
  // 0 for a kind that does not zoom.
  virtual float GetZoomFactor() const { return 0.0f; }
  // A zoom step, kept inside the kind's limits.
  virtual void Zoom(float /*fDelta*/) {}
  // The big map's kind keeps a zoom once set for it.
  virtual void SetFixedView(bool /*bFixed*/) {}
  // A click at the point of a minimap drawn from the origin.
  virtual void OnClick(const POINT2& /*kOrigin*/, const POINT2& /*kPoint*/) {}
  // The mouse over the point: what lies there named in a tooltip of the form.
  virtual void OnMouseOver(const POINT2& /*kOrigin*/, const POINT2& /*kPoint*/, const std::string& /*kForm*/) {}
  // The road-sign balloons of the form made.
  virtual void AddRoadSignBalloons(XUI::CXUI_Wnd* /*pkForm*/) {}
  // Drops what it drew from (the device was reset, or it is replaced).
  virtual void Release() = 0;
  // The unit's icon goes the next time the minimap prepares its image.
  virtual void QueueIconRemoval(const Kt::GUID& kUnit) = 0;

  // Showing marks it for redrawing.
  void Show(bool bShow) {
    m_bVisible = bShow;
    if (bShow) m_bDirty = true;
  }
  bool IsVisible() const { return m_bVisible; }
  bool IsDirty() const { return m_bDirty; }
  void SetDirty(bool bDirty) { m_bDirty = bDirty; }
  const POINT2& GetScreenPos() const { return m_kScreenPos; }
  void SetScreenPos(const POINT2& kPos) { m_kScreenPos = kPos; }
  const POINT2& GetSize() const { return m_kSize; }
  void SetSize(const POINT2& kSize) { m_kSize = kSize; }

 private:
  bool m_bVisible = true;
  bool m_bDirty = false;
  POINT2 m_kScreenPos;
  POINT2 m_kSize;
};
