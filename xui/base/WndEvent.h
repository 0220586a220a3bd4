#pragma once
// The 35 events a window reports to scripts, by number, and their names.
#include <cstdint>

namespace XUI {

enum WndEvent : int32_t {
  ON_ACTIVATE = 0,
  ON_CREATE,
  ON_FOCUS,
  ON_CALL,
  ON_CLOSE,
  ON_ALIVE_TIME_END,
  ON_CORRECT,
  ON_L_BTN_UP,
  ON_L_BTN_DOWN,
  ON_L_BTN_DBL_DOWN,
  ON_R_BTN_UP,
  ON_R_BTN_DOWN,
  ON_KEY_ENTER,
  ON_KEY_TAB,
  ON_KEY_UP,
  ON_KEY_DOWN,
  ON_MOUSE_OVER,
  ON_MOUSE_OUT,
  ON_MOUSE_MOVE,
  ON_BAR_FULL,
  ON_BAR_CLOSE,
  ON_TICK,
  ON_BUILD,
  ON_DISPLAY,
  ON_AFTER_DISPLAY,
  ON_OUT_DISPLAY,
  ON_AFTER_L_BTN_UP,
  ON_AFTER_R_BTN_UP,
  ON_WHEEL_UP,
  ON_WHEEL_DOWN,
  ON_SCROLL_MOVE,
  ON_SCROLL_VALUE_CHANGED,
  ON_GET_FOCUS,
  ON_LOSE_FOCUS,
  ON_PICK_UP,
  EVENT_COUNT,
  EVENT_NONE = EVENT_COUNT
};

// The layout name of event n (n < EVENT_COUNT).
const wchar_t* EventName(int32_t n);

}  // namespace XUI
