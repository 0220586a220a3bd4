#pragma once
// The guild inventory's log window: ten lines of one page the server
// sends (guild command 52) and five page buttons.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/community/SGuildInventoryLog.h"

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class GuildInventoryLog {
 public:
  struct SPage {
    int32_t pageCount = 0;
    // Pages count from 1.
    int32_t current = 0;
    std::vector<SGuildInventoryLog> entries;
  };

  // False, with nothing read into the page, when the page ends early or
  // claims more entries than its bytes hold.
  static bool ReadPage(Kt::Stream& stream, SPage& page);
  // Fills the window, activated when it is not open; a missing control
  // ends the fill.
  static void ShowPage(const SPage& page);
  static bool ShowGuildInventoryLog(Kt::Stream& stream);
  // With a guild, asks the server for the page.
  static void RequestGuildInventoryLogPage(int32_t page);
  // Asks for the page the caller holds, opening the window on page 1.
  static void RequestGuildInvLog(XUI::CXUI_Wnd* caller);
  static void GuildLogPageMove(int32_t delta);
};
