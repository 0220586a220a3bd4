// The expedition finder page and the invite list.
#include "client/features/expedition/ExpeditionLists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/CAutoLock.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/expedition/ExpeditionRequests.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/PartyRowText.h"
#include "client/net/state/MapName.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kRowsPerListPage = 8;
constexpr int32_t kMaxListPages = 8;
constexpr size_t kMaxInviteRows = 50;
constexpr size_t kShownNameLength = 10;

std::wstring AreaText(int32_t iMapNo) {
  // Maps 1 to 3 take their names from the interface texts 113 to 115; other maps go through
  // GetMapName.
  if (iMapNo >= 1 && iMapNo <= 3) return TTW(112 + iMapNo);
  std::wstring kName;
  GetMapName(iMapNo, kName);
  return kName;
}

void FillFinderRow(XUI::CXUI_Wnd& kRow, const SExpeditionListEntry& kEntry, int32_t iPlace) {
  // The row carries the expedition's guid and its place on the page, so code that has only the row
  // can tell which entry it shows.
  kRow.SetOwnerGuid(kEntry.kExpeditionGuid);
  kRow.SetCustomData(&iPlace, sizeof(iPlace));
  PartyRows::SetChildText(kRow, L"FRM_NAME", ExpeditionNameText(kEntry.kMasterName));
  PartyRows::SetChildText(kRow, L"FRM_AREA", AreaText(kEntry.iMapNo));
  PartyRows::SetChildText(kRow, L"FRM_MEMBER", std::to_wstring(kEntry.byMemberCount) + L"/" + std::to_wstring(kEntry.byMaxMember));
}

void FillUserRow(XUI::CXUI_Wnd& kRow, const SExpeditionUserEntry& kEntry, int32_t iPlace) {
  // SendInviteFromList reads this guid back from the ticked rows, so it must be the player's own.
  kRow.SetOwnerGuid(kEntry.kCharGuid);
  kRow.SetCustomData(&iPlace, sizeof(iPlace));
  if (auto* pkIcon = dynamic_cast<XUI::CXUI_Image*>(kRow.GetControl(L"IMG_USER_CLASS"))) {
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkIcon), static_cast<int32_t>(kEntry.iClass));
  }
  PartyRows::SetChildText(kRow, L"FRM_USER_ID", ExpeditionNameText(kEntry.kName));
  PartyRows::SetChildText(kRow, L"FRM_USER_LEVEL", std::to_wstring(kEntry.usLevel) + TTW(799359));
  if (XUI::CXUI_Wnd* pkKey = kRow.GetControl(L"FRM_SLOT_KEYITEM")) {
    pkKey->VVisible(true);
    // The mark is shown either way; only a player without the key item gets another cell, and the
    // rest keep the cell the row came with.
    if (kEntry.bHasKeyItem == 0) {
      pkKey->SetUVIndex(kNoKeyItemCell);
      pkKey->SetInvalidate(true);
    }
  }
}

// Null when the wrapper holds no window or the control is missing or not a list; both callers then
// do nothing.
XUI::CXUI_List* InviteList(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  return pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_EXPEDITION_INVITE_LIST"))
                             : nullptr;
}

}  // namespace

std::wstring ExpeditionNameText(const std::wstring& kName) {
  // Ten characters stay as they are; eleven, such as ABCDEFGHIJK, become ABCDEFGHIJ... with the
  // dots added on top of the ten.
  return kName.size() > kShownNameLength ? kName.substr(0, kShownNameLength) + L"..." : kName;
}

int32_t QdClientExpeditionMgr::GetListPageCount() const {
  Kt::CAutoLock kLock(m_kLock);
  // Rounds up, so 8 entries give 1 page and 9 give (9 + 7) / 8 = 2. An empty list still counts as
  // page 1, and more than 64 entries stay at 8 pages.
  const int32_t iPages = static_cast<int32_t>((m_kExpeditionList.size() + kRowsPerListPage - 1) / kRowsPerListPage);
  return std::clamp(iPages, 1, kMaxListPages);
}

void QdClientExpeditionMgr::ShowListPage(int32_t iPage) {
  Kt::CAutoLock kLock(m_kLock);
  // GetListPageCount takes m_kLock again while it is held here, so the lock has to let the same
  // thread in twice.
  const int32_t iPageCount = GetListPageCount();
  if (iPage > iPageCount || iPage <= 0) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindActive(L"SFRM_PARTY_PART_FIND") : nullptr;
  XUI::CXUI_Wnd* pkItems = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_EX_ITEM") : nullptr;
  auto* pkList = pkItems != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkItems->GetControl(L"LST_EXPEDITION_PART_LIST"))
                                    : nullptr;
  XUI::CXUI_Wnd* pkPage = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_PAGE2") : nullptr;
  // Checked before anything changes: with the window closed, neither the shown rows nor
  // m_iListPage move.
  if (pkList == nullptr || pkPage == nullptr) return;
  pkPage->VSetText(std::to_wstring(iPage) + L"/" + std::to_wstring(iPageCount));
  pkList->ClearList();
  m_iListPage = iPage;
  XUI::tagListItem* pkItem = nullptr;
  int32_t iPlace = 1;
  // Page 1 starts at index 0 and page 3 at (3 - 1) * 8 = 16. The loop ends by rows filled, not by
  // entries read, since entries with a null guid take no row.
  for (size_t i = static_cast<size_t>(iPage - 1) * kRowsPerListPage; i < m_kExpeditionList.size(); ++i) {
    const SExpeditionListEntry& kEntry = m_kExpeditionList[i];
    if (kEntry.kExpeditionGuid.IsNull()) continue;
    // A new row is added only when NextItem gave none, so rows already in the list are filled
    // first.
    if (pkItem == nullptr) pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr) return;
    if (pkItem->pWnd != nullptr) FillFinderRow(*pkItem->pWnd, kEntry, iPlace);
    pkItem = pkList->NextItem(pkItem);
    // Places run from 1 to 8 here, while the invite list counts its rows from 0.
    if (++iPlace > kRowsPerListPage) return;
  }
}

void UpdateExpeditionUserList(lwUIWnd kWindow) {
  XUI::CXUI_List* pkList = InviteList(kWindow);
  if (pkList == nullptr) return;
  pkList->ClearList();
  int32_t iPlace = 0;
  for (const auto& kUser : QdClientExpeditionMgr::Instance().GetUserList()) {
    // Checked before adding, so places 0 to 49 are filled and the fifty-first player is left out.
    if (static_cast<size_t>(iPlace) >= kMaxInviteRows) return;
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr) return;
    if (pkItem->pWnd != nullptr) FillUserRow(*pkItem->pWnd, kUser.second, iPlace);
    ++iPlace;
  }
}

void SendInviteFromList(lwUIWnd kWindow) {
  QdClientExpeditionMgr& kMgr = QdClientExpeditionMgr::Instance();
  // Only the master of a present expedition may invite; anyone else leaves without a message.
  if (!IsInExpedition() || !kMgr.IsMaster(QdPilotMan::Get().GetPlayerUnitGuid())) return;
  XUI::CXUI_List* pkList = InviteList(kWindow);
  if (pkList == nullptr) return;
  std::vector<Kt::GUID> kInvited;
  for (const XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    if (pkItem->pWnd == nullptr) continue;
    const auto* pkCheck = dynamic_cast<const XUI::CXUI_CheckButton*>(pkItem->pWnd->GetControl(L"CHK_INVITESTATE"));
    // A row without the check button counts as not ticked.
    if (pkCheck == nullptr || !pkCheck->GetCheckState()) continue;
    const Kt::GUID kGuid = pkItem->pWnd->OwnerGuid();
    if (!kMgr.CheckSentInvite(kGuid, ExpeditionRequests::kRequestSeconds)) continue;
    // Noted as soon as the row is picked, so pressing the button again at once finds the player
    // already invited and skips the row.
    kMgr.AddSentInviteByGuid(kGuid);
    kInvited.push_back(kGuid);
  }
  // Nothing ticked, or all ticked players invited too recently: no packet goes out.
  if (kInvited.empty()) return;
  Kt::Stream kPacket(ExpeditionRequests::PT_C_N_REQ_INVITE_EXPEDITION);
  kPacket.Push(kMgr.GetExpeditionGuid());
  // The count goes ahead of the guids, so the reader knows how many follow.
  kPacket.Push(static_cast<uint32_t>(kInvited.size()));
  for (const Kt::GUID& kGuid : kInvited) kPacket.Push(kGuid);
  g_kNetwork.SendPacket(kPacket);
}
