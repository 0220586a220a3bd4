#include "client/ui/WindowTextStyle.h"

#include "xui/base/CXUI_Wnd.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/tagTextStyle.h"

bool WindowTextStyle(const XUI::CXUI_Wnd& kWnd, XUI::tagTextStyle& kStyle) {
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(kWnd.FontName());
  if (pkFont == nullptr) return false;
  kStyle = XUI::tagTextStyle{static_cast<int32_t>(kWnd.FontFlags()), kWnd.FontColor(), pkFont};
  return true;
}
