#pragma once
// Type numbers that VType answers; the manager and the input code test them.
#include <cstdint>

namespace XUI {

enum WndType : int32_t {
  TYPE_WND = 0,
  TYPE_FORM = 2,
  TYPE_DIALOG = 3,
  TYPE_BUTTON = 4,
  TYPE_TAB = 5,
  TYPE_TAB_ELEMENT = 6,
  TYPE_ANI_BAR = 7,
  TYPE_EDIT = 8,
  TYPE_ICON = 10,
  TYPE_CURSOR = 12,
  TYPE_MSG_BOX = 13,
  TYPE_EDIT_MULTI = 14,
  TYPE_IMAGE = 15,
  TYPE_SCRIPT = 16,
  TYPE_HOTKEY = 17,
  TYPE_TOOL_TIP = 19,
  TYPE_WARNING = 20,
  TYPE_LIST = 21,
  TYPE_LIST2 = 22,
  TYPE_CHECK_BUTTON = 24,
  TYPE_CONFIG = 25,
  TYPE_STATIC_FORM = 27,
  TYPE_DUMMY = 28,
  TYPE_FULL_FORM = 32
};

}  // namespace XUI
