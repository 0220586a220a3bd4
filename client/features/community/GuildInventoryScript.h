#pragma once
// The guild inventory reached through an NPC: opening it on a tab,
// closing it, moving gold in and out, asking for its gold, and the
// owner's supervision window that sets who may deposit and withdraw.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class GuildInventoryScript {
 public:
  static constexpr int32_t MONEY_IN = 1;
  static constexpr int32_t MONEY_OUT = 2;

  // The server opened the inventory on the tab: the window shows it.
  static void CallGuildInventoryUI(int32_t tab);
  // The NPC is kept for the inventory's item moves once the request went.
  static void SendGuildInvOpen(int32_t tab, const Kt::GUID& npc);
  // Nothing without a kept NPC.
  static void ChangeGuildInvTab(int32_t tab);
  static void SendGuildInvClose();
  static void SendGuildInvMoney();
  // The gold typed in the gold-in or gold-out form, at most what the
  // player, respectively the guild inventory, holds.
  static void SendGuildMoney(int32_t kind);
  // For the guild's owner only.
  static void CallGuildInvSuperVision();
  // which 0: the deposit authority, else the withdrawal authority.
  static void OnCallGuildInvAuthoritylDrop(XUI::CXUI_Wnd* caller, int32_t which);
  static void OnClickGuildInvAuthoritySetBtn(XUI::CXUI_Wnd* item, int32_t which);
  // Sends the authorities when they differ from the guild's.
  static void OnClickGuildInvAuthorityOK(XUI::CXUI_Wnd* window);
  // The supervision window's text of an authority value.
  static const std::wstring& AuthorityText(bool withdrawal, uint8_t value);
};
