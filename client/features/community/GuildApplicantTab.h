#pragma once
// The applicants of the player's guild: the settings window's second tab
// lists them, and the accept/reject window shows one application and
// answers it (guild commands 44 and 45).
#include <cstdint>
#include <string>

#include "base/text/TimeStamp.h"

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class GuildApplicantTab {
 public:
  // Refills the list from the guild's applicants in key order; false when
  // the tab or an item's control is missing.
  static bool RefreshGuildApplicantTab();
  // Shows the application of the button's applicant; a GUID no applicant
  // has leaves the texts as they were.
  static void CallGuildApplicantAcceptReject(XUI::CXUI_Wnd* button);
  // Only a master answers; anyone else is warned.
  static void GuildEntranceProcess(bool accept);
  // Texts 71056 and 71057 with the date's parts.
  static std::wstring ApplicationDate(const Kt::TimeStamp& date);
};
