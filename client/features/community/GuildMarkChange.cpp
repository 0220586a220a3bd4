/*
 * Leads the guild's owner from an item to a confirmation box for a new guild mark.
 * CallGuildEmblemSelect stores the item's number and position in the choice window;
 * CallChangeMarkYesNo reads them back, checks the mark and the player, and stores them with the
 * mark in the box. Neither sends anything to the server itself.
 */
#include "client/features/community/GuildMarkChange.h"

#include <string>

#include "base/text/Stream.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

constexpr const wchar_t* EMBLEM_CHOICE = L"FRM_GUILD_EMBLEM_SELECT1";
constexpr const wchar_t* CHANGE_BOX = L"OK_CANCEL_GUILD_MARK_CHANGE1";
constexpr int32_t MARK_NOT_OWNER_TEXT = 400854;
constexpr int32_t MARK_BOX_TYPE = 30;

}  // namespace

void GuildMarkChange::CallGuildEmblemSelect(int32_t iItemNo, const SItemPos& kItemPos) {
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  if (!GuildCommand::PlayerHasGuild() || !GuildCommand::PlayerIsOwner()) {
    QdChatMgrClient::Instance().ShowMsgBoxLogTT(MARK_NOT_OWNER_TEXT);
    return;
  }
  XUI::CXUI_Wnd* pkChoice = GuildWindows::ActiveOrActivated(EMBLEM_CHOICE);
  if (pkChoice == nullptr) return;
  Kt::Stream kData;
  // The number goes before the position because CallChangeMarkYesNo pops them in this order.
  kData.Push(iItemNo);
  kData.Push(kItemPos);
  pkChoice->SetCustomDataAsPacket(kData);
}

bool GuildMarkChange::CallChangeMarkYesNo(const XUI::CXUI_Wnd& kChoice, uint8_t byMark) {
  Kt::Stream kData;
  kChoice.GetCustomDataAsPacket(kData);
  int32_t iItemNo = 0;
  SItemPos kItemPos;
  // Data that ends early or an item number of 0 stops the change before a box opens.
  if (!kData.Pop(iItemNo) || !kData.Pop(kItemPos) || iItemNo == 0) return false;
  const QdClientGuildMgr& kGuild = QdClientGuildMgr::Instance();
  if (byMark >= QdClientGuildMgr::GetMaxGuildMarkCount() || byMark == kGuild.GetMarkNo()) return false;
  Kt::GUID kPlayer;
  // Checked again here, since the guild and its owner can change while the choice window is open.
  if (!IPilotRegistry::CurrentPlayerGuid(kPlayer) || !GuildCommand::PlayerHasGuild() ||
      !kGuild.IsGuildOwner(kPlayer)) {
    return false;
  }
  auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(GuildWindows::ActiveOrActivated(CHANGE_BOX));
  if (pkBox == nullptr) return false;
  // The image indexes lie one above the mark numbers: mark 0 shows index 1.
  if (XUI::CXUI_Wnd* pkMark = pkBox->GetControl(L"IMG_MARK")) pkMark->SetUVIndex(byMark + 1);
  pkBox->Record().kind = MARK_BOX_TYPE;
  pkBox->Record().owner = kPlayer;
  Kt::Stream kBoxData;
  kBoxData.Push(iItemNo);
  kBoxData.Push(kItemPos);
  kBoxData.Push(byMark);
  pkBox->SetCustomDataAsPacket(kBoxData);
  return true;
}
