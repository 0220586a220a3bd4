#include "client/ui/QdUITextObject.h"

#include "client/ui/UIColor.h"
#include "xui/text/CXUI_FontManager.h"

void QdUITextObject::Setup(POINT2 kPosition, const std::wstring& kText, uint32_t uiTextColor,
                           uint32_t uiOutlineColor, XUI::CXUI_2DString* pkTextToDraw) {
  m_kPosition = kPosition;
  m_kText = kText;
  m_uiTextColor = uiTextColor;
  m_uiOutlineColor = uiOutlineColor;
  m_pkTextToDraw = pkTextToDraw;
}

void QdUITextObject::Draw(QdRenderer* pkContext) {
  const NiColorA kColor = ColorFromRgb(m_uiTextColor, GetAlpha());
  const NiColorA kOutline = ColorFromArgb(m_uiOutlineColor);
  XUI::CXUI_2DString* pkText = m_pkTextToDraw;
  if (!pkText) {
    XUI::CXUI_Font* pkFont = m_kFonts.GetFont(m_kFontName);
    if (!pkFont) return;
    m_kOwnText.SetText(XUI::tagTextStyle{0, m_uiTextColor, pkFont}, m_kText, -1, false);
    pkText = &m_kOwnText;
  }
  auto* pkString = dynamic_cast<Qd2DString*>(pkText);
  if (!pkString) return;
  const int32_t iWidth = pkString->GetSize().x;
  int32_t iOffset = 0;
  if (m_uiFlags & 0x20)
    iOffset = -iWidth;
  else if (m_uiFlags & 0x10)
    iOffset = -(iWidth / 2);
  pkString->Draw(pkContext, m_kPosition.x + iOffset, m_kPosition.y, kColor, kOutline, (m_uiFlags & 0x08) != 0,
                 m_uiFlags);
}
