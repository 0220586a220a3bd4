#pragma once
// The couple tab of the community window: the partner's name, date, days,
// online state and map, the house buttons, the couple skills, the help
// frame, the sweetheart button and the penalty still running.
#include <string>

#include "base/text/PackedTime.h"

namespace XUI {
class CXUI_Wnd;
}

class CoupleWindow {
 public:
  // The given tab, else the couple tab of the active community window. A
  // couple whose record is still empty asks for it, unless the redraw
  // follows the record's own answer (which would ask again and again).
  static void UpdateCoupleUI(XUI::CXUI_Wnd* pkTab, bool bMayAskForRecord = true);
  // Year, month, day and hour each with its unit; dashes for no date.
  static std::wstring MakeCoupleDateText(const Kt::PackedTime& kTime);
};
