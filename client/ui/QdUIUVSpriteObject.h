#pragma once
// An image that is a grid of cells (an icon sheet), with the cell it shows.
#include "client/ui/QdUISpriteObject.h"
#include "xui/base/SUVInfo.h"

class QdUIUVSpriteObject : public QdUISpriteObject {
 public:
  QdUIUVSpriteObject(NiScreenTexture* pkScreen, const XUI::SUVInfo& kCells)
      : QdUISpriteObject(pkScreen), m_kCells(kCells) {}

  const XUI::SUVInfo& GetUVInfo() const { return m_kCells; }

 private:
  XUI::SUVInfo m_kCells;
};
