#include "xui/base/WndEvent.h"

namespace XUI {

const wchar_t* EventName(int32_t n) {
  static const wchar_t* const names[EVENT_COUNT] = {
      L"ON_ACTIVATE",       L"ON_CREATE",         L"ON_FOCUS",         L"ON_CALL",
      L"ON_CLOSE",          L"ON_ALIVE_TIME_END", L"ON_CORRECT",       L"ON_L_BTN_UP",
      L"ON_L_BTN_DOWN",     L"ON_L_BTN_DBL_DOWN", L"ON_R_BTN_UP",      L"ON_R_BTN_DOWN",
      L"ON_KEY_ENTER",      L"ON_KEY_TAB",        L"ON_KEY_UP",        L"ON_KEY_DOWN",
      L"ON_MOUSE_OVER",     L"ON_MOUSE_OUT",      L"ON_MOUSE_MOVE",    L"ON_BAR_FULL",
      L"ON_BAR_CLOSE",      L"ON_TICK",           L"ON_BUILD",         L"ON_DISPLAY",
      L"ON_AFTER_DISPLAY",  L"ON_OUT_DISPLAY",    L"ON_AFTER_L_BTN_UP", L"ON_AFTER_R_BTN_UP",
      L"ON_WHEEL_UP",       L"ON_WHEEL_DOWN",     L"ON_SCROLL_MOVE",   L"ON_SCROLL_VALUE_CHANGED",
      L"ON_GET_FOCUS",      L"ON_LOSE_FOCUS",     L"ON_PICK_UP"};
  return n >= 0 && n < EVENT_COUNT ? names[n] : L"";
}

}  // namespace XUI
