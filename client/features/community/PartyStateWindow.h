#pragma once
// The always-on party window: four member frames, the master's break-in
// switch in the last free slot, and the leave or kick question of a
// member frame's close button.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class PartyStateWindow {
 public:
  static constexpr int32_t kSlots = 4;
  static constexpr int32_t kLeaveBoxType = 52;
  static constexpr int32_t kKickBoxType = 53;

  static void RefreshPartyStateWnd();
  // A member frame; nothing for null.
  static void PartyStateCloseBtnDown(XUI::CXUI_Wnd* pkFrame);
  static bool EnablePartyBreakIn();
};
