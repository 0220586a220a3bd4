#pragma once
// A minimap placed in a window, as the UI scene keeps and drives it; the
// minimap itself belongs to the map windows.
#include <string>

#include "base/text/GUID.h"
#include "client/ui/QdUIDrawObject.h"

class QdMiniMapBase : public QdUIDrawObject {
 public:
  virtual void Refresh() = 0;
  // Drops what it drew from (the device was reset, or it is replaced).
  virtual void Release() = 0;
  // The unit's icon goes the next time the minimap prepares its image.
  virtual void QueueIconRemoval(const Kt::GUID& kUnit) = 0;
  bool IsVisible() const { return m_bVisible; }
  void SetVisible(bool bVisible) { m_bVisible = bVisible; }

 private:
  bool m_bVisible = true;
};
