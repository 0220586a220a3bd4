/*
 * Fills the two kinds of team window from the expedition manager's member list. Both update
 * functions take a snapshot of the members, keep those of the asked team and write one list row
 * for each; the main bar reuses its rows, while the slot list is rebuilt from nothing. Each row is
 * tagged with its member's GUID, and RefreshMemberHPBar later finds the row to change by that tag.
 * That method belongs to QdClientExpeditionMgr but lives here because it works on the bar's
 * controls.
 */
#include "client/features/expedition/ExpeditionTeamWindows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/CAutoLock.h"
#include "client/features/expedition/ExpeditionLists.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr uint32_t kActiveNameColor = 0xFFFFFFFF;
constexpr uint32_t kInactiveNameColor = 0xFFFF0000;
// HP is drawn against this fixed maximum, so a stored HP of 2500 fills a quarter of the bar.
constexpr int32_t kHPBarMax = 10000;
constexpr int32_t kHasKeyItemCell = 1;

// The bar windows of the fighting teams 1 to 4; none for other teams.
const wchar_t* TeamBarWindow(int32_t iTeam) {
  static const wchar_t* const kBars[] = {L"FRM_EXPEDITION_MAIN_ITEM_HEAD", L"FRM_EXPEDITION_MAIN_ITEM_SUB1",
                                         L"FRM_EXPEDITION_MAIN_ITEM_SUB2", L"FRM_EXPEDITION_MAIN_ITEM_SUB3"};
  // Team 1 maps to index 0 (HEAD) and team 4 to index 3 (SUB3). The range test keeps the standby
  // team and bad numbers out of the array.
  return iTeam >= 1 && iTeam <= 4 ? kBars[iTeam - 1] : nullptr;
}

// The class icon and the master mark share one place, so exactly one of them is shown. If either
// control is missing, neither is touched.
void SetSlotMark(XUI::CXUI_Wnd& kRow, const tagExpeditionMember& kMember, const Kt::GUID& kMaster) {
  XUI::CXUI_Wnd* pkMark = kRow.GetControl(L"FRM_SLOT_MARK");
  XUI::CXUI_Wnd* pkClass = pkMark != nullptr ? pkMark->GetControl(L"IMG_CLASS") : nullptr;
  XUI::CXUI_Wnd* pkMasterMark = pkMark != nullptr ? pkMark->GetControl(L"IMG_MASTER") : nullptr;
  if (pkClass == nullptr || pkMasterMark == nullptr) return;
  const bool bMaster = kMember.CharGuid == kMaster;
  pkClass->VVisible(!bMaster);
  pkMasterMark->VVisible(bMaster);
  if (!bMaster) UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkClass), kMember.Class);
}

void SetRowOwner(XUI::CXUI_Wnd& kRow, const tagExpeditionMember& kMember, int32_t iPlace) {
  kRow.SetOwnerGuid(kMember.CharGuid);
  // The place is the row's zero-based position among the shown members of its team. SetCustomData
  // is given the address of a local parameter together with its size.
  kRow.SetCustomData(&iPlace, sizeof(iPlace));
}

void FillBarRow(XUI::CXUI_Wnd& kRow, const tagExpeditionMember& kMember, const Kt::GUID& kMaster, int32_t iPlace) {
  SetRowOwner(kRow, kMember, iPlace);
  if (XUI::CXUI_Wnd* pkName = kRow.GetControl(L"FRM_USER_ID")) {
    pkName->VSetText(ExpeditionNameText(kMember.Name));
    pkName->SetFontColor(kMember.Active != 0 ? kActiveNameColor : kInactiveNameColor);
  }
  SetSlotMark(kRow, kMember, kMaster);
}

// The visible arrow tells the state. With the up arrow showing, four rows of height 20 over a
// background of 30 give 4 * 20 + 30 = 110; with the down arrow showing, the bar shrinks to the 30
// of the background. The first row's height stands for all rows, so an empty list or a hidden bar
// keeps its size.
void FoldBar(XUI::CXUI_Wnd& kBar, const XUI::CXUI_List& kList) {
  XUI::CXUI_Wnd* pkUp = kBar.GetControl(L"BTN_MAIN_ARW_UP");
  XUI::CXUI_Wnd* pkDown = kBar.GetControl(L"BTN_MAIN_ARW_DOWN");
  XUI::CXUI_Wnd* pkBackground = kBar.GetControl(L"IMG_MAIN_TEAM_BG");
  const XUI::tagListItem* pkFirst = kList.FirstItem();
  if (pkUp == nullptr || pkDown == nullptr || pkBackground == nullptr || pkFirst == nullptr ||
      pkFirst->pWnd == nullptr || !kBar.VIsVisible()) {
    return;
  }
  const int32_t iWidth = kBar.Width();
  if (pkUp->VIsVisible()) {
    kBar.VSetSize({iWidth, kList.VGetItemCount() * pkFirst->pWnd->Height() + pkBackground->Height()}, true);
  }
  if (pkDown->VIsVisible()) kBar.VSetSize({iWidth, pkBackground->Height()}, true);
}

}  // namespace

// Finds the bar through the member's team and the UI manager, so it needs no window from the
// caller. It does nothing for a GUID not in the list, a standby member or a bar that is not
// active. The lock is held throughout because pkMember points into the manager's own records.
void QdClientExpeditionMgr::RefreshMemberHPBar(const Kt::GUID& kCharGuid) {
  Kt::CAutoLock kLock(m_kLock);
  const tagExpeditionMember* pkMember = FindMemberNoLock(kCharGuid);
  const wchar_t* pcBar = pkMember != nullptr ? TeamBarWindow(pkMember->Team) : nullptr;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkBar = pcBar != nullptr && pkManager != nullptr ? pkManager->FindActive(pcBar) : nullptr;
  auto* pkList = pkBar != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkBar->GetControl(L"LST_MAIN_TEAM_LIST")) : nullptr;
  if (pkList == nullptr || kCharGuid.IsNull()) return;
  for (const XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    if (pkItem->pWnd == nullptr || pkItem->pWnd->OwnerGuid() != kCharGuid) continue;
    if (auto* pkHP = dynamic_cast<XUI::CXUI_AniBar*>(pkItem->pWnd->GetControl(L"BAR_HP"))) {
      pkHP->SetMax(kHPBarMax);
      // pkMember cannot be null here: without a member there is no bar name, hence no list, and
      // the method has already returned.
      pkHP->SetNow(pkMember->HP);
    }
  }
}

// Overwrites existing rows in place, adds rows when members outnumber them and deletes those left
// over. With three rows and two members, two rows are refilled and the third is deleted.
void UpdateExpeditionMainBarInfo(lwUIWnd kWindow, int32_t iTeam) {
  XUI::CXUI_Wnd* pkBar = kWindow.GetWnd();
  auto* pkList = pkBar != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkBar->GetControl(L"LST_MAIN_TEAM_LIST")) : nullptr;
  if (pkList == nullptr) return;
  QdClientExpeditionMgr& kMgr = QdClientExpeditionMgr::Instance();
  const Kt::GUID kMaster = kMgr.GetMasterGuid();
  XUI::tagListItem* pkItem = pkList->FirstItem();
  int32_t iPlace = 0;
  for (const tagExpeditionMember& kMember : kMgr.GetContMember()) {
    if (kMember.Team != iTeam) continue;
    if (pkItem == nullptr) pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr) break;
    if (pkItem->pWnd != nullptr) FillBarRow(*pkItem->pWnd, kMember, kMaster, iPlace++);
    // Must follow FillBarRow, which sets the owner GUID by which the HP refresh recognises the
    // row.
    kMgr.RefreshMemberHPBar(kMember.CharGuid);
    pkItem = pkList->NextItem(pkItem);
  }
  while (pkItem != nullptr) pkItem = pkList->DeleteItem(pkItem);
  // Comes last because the unfolded height depends on the final number of rows.
  FoldBar(*pkBar, *pkList);
}

void UpdateExpeditionMemberInfo(lwUIWnd kWindow, int32_t iTeam) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  auto* pkList = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_TEAM_SLOT_LIST"))
                                     : nullptr;
  if (pkList == nullptr) return;
  // Clearing first means that an empty team ends up with an empty list, and that each row below is
  // new.
  pkList->ClearList();
  QdClientExpeditionMgr& kMgr = QdClientExpeditionMgr::Instance();
  const Kt::GUID kMaster = kMgr.GetMasterGuid();
  // Copied once before the loop, so all rows are marked from the same state of the key item list.
  const std::vector<Kt::GUID> kNoKey = kMgr.GetNoKeyItemMember();
  int32_t iPlace = 0;
  for (const tagExpeditionMember& kMember : kMgr.GetContMember()) {
    if (kMember.Team != iTeam) continue;
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr) return;
    XUI::CXUI_Wnd* pkRow = pkItem->pWnd;
    if (pkRow == nullptr) continue;
    SetRowOwner(*pkRow, kMember, iPlace++);
    SetSlotMark(*pkRow, kMember, kMaster);
    if (XUI::CXUI_Wnd* pkName = pkRow->GetControl(L"FRM_SLOT_ID")) pkName->VSetText(ExpeditionNameText(kMember.Name));
    if (XUI::CXUI_Wnd* pkLevel = pkRow->GetControl(L"FRM_SLOT_LEVEL")) {
      pkLevel->VSetText(std::to_wstring(kMember.Level) + TTW(799359));
    }
    if (XUI::CXUI_Wnd* pkKey = pkRow->GetControl(L"FRM_SLOT_KEYITEM")) {
      // The key cell is shown for every member; only the picture differs, depending on whether the
      // member's GUID is in the no-key list.
      pkKey->VVisible(true);
      const bool bNoKey = std::find(kNoKey.begin(), kNoKey.end(), kMember.CharGuid) != kNoKey.end();
      pkKey->SetUVIndex(bNoKey ? kNoKeyItemCell : kHasKeyItemCell);
      pkKey->SetInvalidate(true);
    }
  }
}
