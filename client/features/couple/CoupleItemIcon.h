#pragma once
// An item of the couple tab drawn with its icon and, when asked, the
// player's count of it; gray while the player has no couple or none of it.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

class CoupleItemIcon {
 public:
  static void CoupleDrawItem(XUI::CXUI_Wnd* pkWindow, int32_t iItemNo, bool bShowCount);
};
