/*
 * Sends the guild inventory's requests and runs the window in which its authorities are chosen.
 * SendGuildInvOpen keeps the NPC that ChangeGuildInvTab needs, and SendGuildInvClose drops it. In
 * the supervision window each choice lives as custom data on its frame: ShowAuthority writes it,
 * OnClickGuildInvAuthoritySetBtn replaces it with the value of an item, and
 * OnClickGuildInvAuthorityOK compares both choices with the guild manager's values before sending.
 */
#include "client/features/community/GuildInventoryScript.h"

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildDropList.h"
#include "client/features/community/GuildGoldInput.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/uiscript/UIBagExpansion.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr wchar_t SUPERVISION_WINDOW[] = L"SFRM_GUILD_INVENTORY_SUPERVISION";
constexpr int32_t NOT_OWNER_TEXT = 400854;
// The first of three consecutive texts, one for each authority value. The withdrawal texts work
// the same way: value 2 is 403403 + 2 = 403405.
constexpr int32_t DEPOSIT_TEXT = 403400;
constexpr int32_t WITHDRAWAL_TEXT = 403403;
constexpr uint8_t AUTHORITY_VALUES = 3;
constexpr uint8_t COMMAND_AUTHORITY = 48;
constexpr uint8_t COMMAND_OPEN = 49;
constexpr uint8_t COMMAND_CLOSE = 50;
constexpr uint8_t COMMAND_MONEY_MOVE = 51;
constexpr uint8_t COMMAND_MONEY = 54;

void SendWithGuild(uint8_t commandNo) {
  const Kt::GUID guild = GuildCommand::PlayerGuild();
  if (guild.IsNull()) return;
  GuildCommand command(commandNo);
  command.Body().Push(guild);
  command.Send();
}

const wchar_t* AuthorityFrame(bool withdrawal) { return withdrawal ? L"FRM_AUTHORITY_OUT" : L"FRM_AUTHORITY_IN"; }

// The text shows values above 2 as 2, but the frame keeps the raw value. An untouched 7 therefore
// still equals the guild's 7 in OnClickGuildInvAuthorityOK, and nothing is sent.
void ShowAuthority(XUI::CXUI_Wnd& window, bool withdrawal, uint8_t value) {
  XUI::CXUI_Wnd* frame = window.GetControl(AuthorityFrame(withdrawal));
  if (frame == nullptr) return;
  frame->VSetText(GuildInventoryScript::AuthorityText(withdrawal, value));
  frame->SetCustomData(&value, sizeof(value));
}

// A missing frame, or one without a stored value, counts as 0.
uint8_t ChosenAuthority(const XUI::CXUI_Wnd& window, bool withdrawal) {
  uint8_t value = 0;
  const XUI::CXUI_Wnd* frame = window.GetControl(AuthorityFrame(withdrawal));
  if (frame == nullptr || !frame->CopyCustomDataTo(&value, sizeof(value))) return 0;
  return value;
}

}  // namespace

void GuildInventoryScript::CallGuildInventoryUI(int32_t tab) {
  if (GuildWindows::ActiveOrActivated(L"SFRM_GUILD_INVENTORY") == nullptr) return;
  UIBagExpansion::ShowGuildInvExtendGuide(static_cast<uint8_t>(tab));
}

void GuildInventoryScript::SendGuildInvOpen(int32_t tab, const Kt::GUID& npc) {
  const Kt::GUID guild = GuildCommand::PlayerGuild();
  if (guild.IsNull() || npc.IsNull()) return;
  GuildCommand command(COMMAND_OPEN);
  command.Body().Push(guild);
  // The tab travels as one byte, so it must lie in 0 to 255.
  command.Body().Push(static_cast<uint8_t>(tab));
  if (command.Send()) UIInventoryViews::SetGuildInvNpcGuid(npc);
}

void GuildInventoryScript::ChangeGuildInvTab(int32_t tab) { SendGuildInvOpen(tab, UIScriptLayer().guildInvNpcGuid); }

void GuildInventoryScript::SendGuildInvClose() {
  // Dropped first and even without a guild, so a later tab change sends nothing until
  // SendGuildInvOpen keeps an NPC again.
  UIInventoryViews::ClearGuildInvNpcGuid();
  SendWithGuild(COMMAND_CLOSE);
}

void GuildInventoryScript::SendGuildInvMoney() { SendWithGuild(COMMAND_MONEY); }

// Picks the form by kind, reads its edit box as gold and sends guild, kind and copper in that
// order. Another kind, a form that is not open or an amount ToCopper refuses ends it without a
// packet.
void GuildInventoryScript::SendGuildMoney(int32_t kind) {
  const Kt::GUID guild = GuildCommand::PlayerGuild();
  if (guild.IsNull() || (kind != MONEY_IN && kind != MONEY_OUT)) return;
  XUI::CXUI_Wnd* form =
      GuildWindows::Active(kind == MONEY_IN ? L"SFRM_GUILD_INVENTORY_GOLD_IN" : L"SFRM_GUILD_INVENTORY_GOLD_OUT");
  auto* edit = form != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(L"EDT_MONEY")) : nullptr;
  int64_t copper = 0;
  if (edit == nullptr || !GuildGoldInput::ToCopper(edit->EditText(), copper)) return;
  GuildCommand command(COMMAND_MONEY_MOVE);
  command.Body().Push(guild);
  command.Body().Push(kind);
  command.Body().Push(copper);
  command.Send();
}

void GuildInventoryScript::CallGuildInvSuperVision() {
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  if (!GuildCommand::PlayerIsOwner()) {
    QdChatMgrClient::Instance().ShowMsgBoxLogTT(NOT_OWNER_TEXT);
    return;
  }
  XUI::CXUI_Wnd* window = GuildWindows::ActiveOrActivated(SUPERVISION_WINDOW);
  if (window == nullptr) return;
  const QdClientGuildMgr& guild = QdClientGuildMgr::Instance();
  // Both frames are refilled from the guild manager on each call, which discards choices not yet
  // confirmed.
  ShowAuthority(*window, false, guild.GetInvAuthorityIn());
  ShowAuthority(*window, true, guild.GetInvAuthorityOut());
}

void GuildInventoryScript::OnCallGuildInvAuthoritylDrop(XUI::CXUI_Wnd* caller, int32_t which) {
  GuildDropList drop(which != 0 ? L"SFRM_GUILD_INV_AUTHORITY_DROP_OUT" : L"SFRM_GUILD_INV_AUTHORITY_DROP_IN", caller);
  // A second click finds the form open; GuildDropList then closes it and holds no list, so no
  // items are added.
  if (!drop.IsOpen()) return;
  for (uint8_t value = 0; value < AUTHORITY_VALUES; ++value) {
    drop.Add(TTW((which != 0 ? WITHDRAWAL_TEXT : DEPOSIT_TEXT) + value), &value, sizeof(value));
  }
  drop.Place(AUTHORITY_VALUES);
}

void GuildInventoryScript::OnClickGuildInvAuthoritySetBtn(XUI::CXUI_Wnd* item, int32_t which) {
  XUI::CXUI_Wnd* window = GuildWindows::ActiveOrActivated(SUPERVISION_WINDOW);
  if (window == nullptr) return;
  uint8_t value = 0;
  if (item == nullptr || !item->CopyCustomDataTo(&value, sizeof(value))) value = 0;
  // Just the window changes here; the choice is sent from OnClickGuildInvAuthorityOK.
  ShowAuthority(*window, which != 0, value);
}

void GuildInventoryScript::OnClickGuildInvAuthorityOK(XUI::CXUI_Wnd* window) {
  if (window == nullptr) return;
  const uint8_t deposit = ChosenAuthority(*window, false);
  const uint8_t withdrawal = ChosenAuthority(*window, true);
  const QdClientGuildMgr& guild = QdClientGuildMgr::Instance();
  if (deposit == guild.GetInvAuthorityIn() && withdrawal == guild.GetInvAuthorityOut()) return;
  GuildCommand command(COMMAND_AUTHORITY);
  // Deposit goes first and withdrawal second, one byte each; no guild GUID precedes them, unlike
  // in the other commands sent here.
  command.Body().Push(deposit);
  command.Body().Push(withdrawal);
  command.Send();
}

const std::wstring& GuildInventoryScript::AuthorityText(bool withdrawal, uint8_t value) {
  // A value of 7 is shown as 2, which for deposits gives text 403402.
  const int32_t shown = value > 1 ? 2 : value;
  return TTW((withdrawal ? WITHDRAWAL_TEXT : DEPOSIT_TEXT) + shown);
}
