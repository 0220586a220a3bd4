/*
 * Builds a minimap label's text object from a named font and draws it at the label's own position
 * and colours.
 */
#include "client/features/maps/tagMiniMapRenderText.h"

#include "engine/system/NiLogger.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/tagTextStyle.h"

bool tagMiniMapRenderText::SetStr(const std::wstring& kText, const std::wstring& kFontName, uint32_t uiColor) {
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(kFontName);
  // An unknown font leaves any earlier text in place.
  if (!pkFont) {
    NiLogger(16, "[ASSERT](%s-%d) pkFont\n", "tagMiniMapRenderText::SetStr", 281);
    return false;
  }
  XUI::tagTextStyle kStyle;
  kStyle.pFont = pkFont;
  kStyle.dwColor = uiColor;
  kStyle.iFlags = 0;
  // Later calls restyle the existing object instead of allocating another.
  if (spText)
    spText->SetText(kStyle, kText, -1, false);
  else
    spText = std::make_unique<Qd2DString>(kStyle, kText);
  return true;
}

void tagMiniMapRenderText::Draw(QdRenderer* pkRenderer) const {
  // Draws nothing until SetStr has succeeded once; bVisible is not tested here, so that choice is
  // the caller's.
  if (spText) spText->Draw(pkRenderer, kPosition.x, kPosition.y, kTextColor, kOutlineColor, true, 0);
}
