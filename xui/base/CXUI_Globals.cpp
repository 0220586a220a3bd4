/*
 * Keeps the library's one shared state object, built on the first call of Globals(), and answers
 * the questions that depend on several of its settings.
 */
#include "xui/base/CXUI_Globals.h"

#include <utility>

namespace XUI {

win32::RECT CXUI_Globals::ScreenRect() const {
  const POINT2 extent = ScreenExtent();
  return win32::RECT{0, 0, extent.x, extent.y};
}

POINT2 CXUI_Globals::ScreenExtent() const { return fixedResolution ? POINT2(1024, 768) : screenSize; }

bool CXUI_Globals::IsDoubleClick(uint32_t lastPress, const POINT3INT& press, uint32_t now, bool withDepth) const {
  const auto near = [](int32_t value, int32_t centre, int32_t distance) {
    return value >= centre - distance && value <= centre + distance;
  };
  const POINT3INT& d = doubleClickDistance;
  // Unsigned subtraction keeps the interval right when the tick counter wraps. With 500 ms, a
  // press 499 ms later counts and one 500 ms later does not; a distance of 2 around 100 accepts 98
  // to 102.
  return lastPress != 0 && now - lastPress < doubleClickTime && near(mousePos.x, press.x, d.x) &&
         near(mousePos.y, press.y, d.y) && (!withDepth || near(mousePos.z, press.z, d.z));
}

uint32_t CXUI_Globals::UIColor(int32_t number) const {
  const auto found = uiColors.find(number);
  return found != uiColors.end() ? found->second : 0xFFFFFF;
}

CXUI_Globals& Globals() {
  static CXUI_Globals globals;
  return globals;
}

void SetServiceRegionText(std::wstring text) { Globals().serviceRegion = std::move(text); }

}  // namespace XUI
