#include "xui/base/CXUI_Globals.h"

namespace XUI {

win32::RECT CXUI_Globals::ScreenRect() const {
  const POINT2 extent = ScreenExtent();
  return win32::RECT{0, 0, extent.x, extent.y};
}

POINT2 CXUI_Globals::ScreenExtent() const { return fixedResolution ? POINT2(1024, 768) : screenSize; }

uint32_t CXUI_Globals::UIColor(int32_t number) const {
  const auto found = uiColors.find(number);
  return found != uiColors.end() ? found->second : 0xFFFFFF;
}

CXUI_Globals& Globals() {
  static CXUI_Globals globals;
  return globals;
}

}  // namespace XUI
