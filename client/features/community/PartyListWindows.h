#pragma once
// The party tab's member list and the finder of nearby players without a
// party.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class PartyListWindows {
 public:
  static constexpr int32_t kMaxFinderRows = 29;

  // Into the given window, or, for null, into the active community window's party tab.
  static void RefreshPartyInfoWnd(XUI::CXUI_Wnd* pkWindow);
  // Into the given window, or, for null, into the active people finder's item frame.
  static void RefreshPartyPeopleFindWnd(XUI::CXUI_Wnd* pkWindow);
};
