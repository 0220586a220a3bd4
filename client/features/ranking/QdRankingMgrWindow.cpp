// The ranking window "SFRM_RANKING": rows, page bar, class filter and the
// class drop-down list, filled from the manager's lists.
#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "client/features/ranking/RankingCategory.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr uint32_t kCurrentPageColor = 0xFF0000FF;
constexpr uint32_t kOtherPageColor = 0xFFFFFFFF;
// Pages are shown in blocks of this many: pages 1 to 5 share one bar, 6 to 10 the next. The
// buttons BTN_NUM_0 to BTN_NUM_4 must match it.
constexpr int32_t kPageButtons = 5;
constexpr int32_t kClassListItemHeight = 23;

XUI::CXUI_Wnd* ActiveRankingWnd() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_RANKING"); }

// Reads back the key UpdateRankingForm stored on the window. It fails for a null window and for
// custom data of any other size, as after InitRanking has cleared it, and the callers then stop.
bool StoredRankingKey(XUI::CXUI_Wnd* pkWnd, SRankingKey& kKey) {
  return pkWnd && pkWnd->GetCustomDataSize() == sizeof kKey && pkWnd->CopyCustomDataTo(&kKey, sizeof kKey);
}

void ShowRankingControl(XUI::CXUI_Wnd* pkWnd, bool bShow) {
  if (pkWnd) pkWnd->VVisible(bShow);
}

void SetRankingText(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText) {
  if (pkWnd) pkWnd->VSetText(kText);
}

const TableType<tablepos::kDefUpgradeClass>& RankingClassTable() {
  return Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefUpgradeClass>();
}

// The class's one-byte base-class number; false when the table has no row
// of that class (a row's first value).
bool BaseClassOf(int32_t iClass, int32_t& iBase) {
  // The class is matched on the row's first value, not on the table's own key, so the rows are
  // walked one by one. Without a match iBase keeps its old value.
  for (const auto& kEntry : RankingClassTable()) {
    if (kEntry.second.m0[0] != iClass) continue;
    iBase = kEntry.second.m8;
    return true;
  }
  return false;
}

// Category 2 values are split into hours, minutes and seconds: 3725 becomes 1:02:05. Hours are
// neither padded nor wrapped, so 90000 gives 25:00:00.
std::wstring RankingValueText(int64_t i64Value, int32_t iType) {
  if (GetRankingCategory(iType) == 2)
    return crt::Format(L"%I64d:%02d:%02d", i64Value / 3600, static_cast<int32_t>((i64Value / 60) % 60),
                       static_cast<int32_t>(i64Value % 60));
  return crt::Format(L"%I64d", i64Value);
}

// A fitted cell and its line of the row's detail text.
void FillRankingCell(XUI::CXUI_Wnd* pkRow, const wchar_t* pwcID, int32_t iLabel, const std::wstring& kShown,
                     const std::wstring& kWhole, std::wstring& kDetail) {
  XUI::CXUI_Wnd* pkCell = pkRow->GetControl(pwcID);
  // A cell that the row lacks also leaves its line out of the detail text.
  if (!pkCell) return;
  SetFitTextToWnd(pkCell, kShown, L"...", 0);
  kDetail += TTW(iLabel) + L" : " + kWhole + L"\n";
}

// Fills one row and collects its detail text on the way. The detail lines follow the order of the
// FillRankingCell calls, and the finished text is kept on the row's check button.
void FillRankingRow(XUI::CXUI_Wnd* pkRow, const SRankingItem& kItem, int32_t iType) {
  std::wstring kDetail;
  const std::wstring kOrder = crt::Format(L"%u", uint32_t{kItem.usOrderNo});
  const std::wstring kLevel = crt::Format(L"%u", uint32_t{kItem.usLevel});
  const std::wstring kValue = RankingValueText(kItem.i64Value, iType);
  FillRankingCell(pkRow, L"FRM_ORDER_NO", 300001, kOrder, kOrder, kDetail);
  FillRankingCell(pkRow, L"FRM_NAME", 300002, kItem.kName, kItem.kName, kDetail);
  FillRankingCell(pkRow, L"FRM_LEVEL", 300003, kLevel, kLevel, kDetail);
  FillRankingCell(pkRow, L"FRM_GUILD", 300004, kItem.kGuildName, kItem.kGuildName, kDetail);
  FillRankingCell(pkRow, L"FRM_POINT", 300005, kValue, kValue, kDetail);
  if (XUI::CXUI_Wnd* pkClass = pkRow->GetControl(L"FRM_CLASS"))
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkClass->GetControl(L"IMG_CLASS")), kItem.usClass);
  if (auto* pkSelect = dynamic_cast<XUI::CXUI_CheckButton*>(pkRow->GetControl(L"CBTN_ITEM_SELECT"))) {
    lwUIWnd(pkSelect).SetCustomDataAsStr(MB(kDetail).c_str());
    // The same row windows serve every page, so a selection made on the page before must be
    // cleared. The mark's visibility is read back from the check state and therefore comes second.
    pkSelect->SetCheckState(false);
    ShowRankingControl(pkSelect->GetControl(L"IMG_SELECT"), pkSelect->GetCheckState());
  }
}

// The button carries its target page as four bytes of custom data; a missing button is skipped.
void SetPageButton(XUI::CXUI_Wnd* pkBar, const wchar_t* pwcID, bool bClosed, int32_t iPage) {
  XUI::CXUI_Wnd* pkButton = pkBar->GetControl(pwcID);
  if (!pkButton) return;
  pkButton->SetClosed(bClosed);
  pkButton->SetCustomData(&iPage, sizeof iPage);
}

void FillRankingPageBar(XUI::CXUI_Wnd* pkBar, int32_t iPage, size_t uiEntries) {
  // Rounded up, so a partly filled last page counts, and at least 1, so an empty list still has a
  // page to stand on.
  const int32_t iPages =
      std::max<int32_t>(1, static_cast<int32_t>((uiEntries + QdRankingMgr::kRowsPerPage - 1) / QdRankingMgr::kRowsPerPage));
  // First page of the current block: page 7 gives (7 - 1) / 5 * 5 + 1 = 6, and page 5 gives 1.
  const int32_t iBlock = (iPage - 1) / kPageButtons * kPageButtons + 1;
  // The outer buttons move by a block, not to the very ends: from page 12 of 30 this one holds
  // page 6 and BTN_TO_END holds page 16. The limits 1 and iPages keep the targets inside the list.
  SetPageButton(pkBar, L"BTN_TO_FIRST", iPage == 1, std::max(iBlock - kPageButtons, 1));
  SetPageButton(pkBar, L"BTN_TO_PREV", iPage == 1, std::max(iPage - 1, 1));
  SetPageButton(pkBar, L"BTN_TO_NEXT", iPage == iPages, std::min(iPage + 1, iPages));
  SetPageButton(pkBar, L"BTN_TO_END", iPage == iPages, std::min(iBlock + kPageButtons, iPages));
  for (int32_t j = 0; j < kPageButtons; ++j) {
    auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(pkBar->GetControl(crt::Format(L"BTN_NUM_%d", j)));
    if (!pkButton) continue;
    const int32_t iNumber = iBlock + j;
    // Numbers past the last page are hidden: with 7 pages the second block shows 6 and 7 only.
    pkButton->VVisible(iNumber <= iPages);
    pkButton->VSetText(crt::Format(L"%d", iNumber));
    const bool bCurrent = iNumber == iPage;
    pkButton->SetFontColor(bCurrent ? kCurrentPageColor : kOtherPageColor);
    pkButton->SetClosed(bCurrent);
    if (!bCurrent) pkButton->SetCustomData(&iNumber, sizeof iNumber);
  }
}

// A null piCustom makes an entry without a class. Its item value is 0 like that of class 0, but
// its window's custom data is cleared, which tells the two apart.
void AddClassListItem(XUI::CXUI_List* pkList, const std::wstring& kText, const int32_t* piCustom) {
  XUI::tagListItem* pkItem = pkList->AddItem(kText, piCustom ? *piCustom : 0);
  if (!pkItem || !pkItem->pWnd) return;
  pkItem->pWnd->VSetText(kText);
  if (!piCustom) pkItem->pWnd->ClearCustomData();
}

int32_t HighestListedClass() {
  switch (CurrentServiceRegion()) {
    case 1:
    case 13:
    case 15:
    case 16:
      return 20;
    default:
      return 28;
  }
}

void SetClassListHeight(XUI::CXUI_Wnd* pkWnd, int32_t iHeight) { pkWnd->SetSize(pkWnd->Width(), iHeight, true); }

}  // namespace

// Opens a list at its first page and sets up the title and class controls for its type. It needs
// the active window and a refresh time, which LoadRanking sets and ClearRanking drops.
bool QdRankingMgr::ShowRanking(SRankingKey kKey) {
  XUI::CXUI_Wnd* pkWnd = ActiveRankingWnd();
  if (!pkWnd || !HasRefreshTime()) return false;
  SetRankingText(pkWnd->GetControl(L"SFRM_SELECT_TYPE"), TTW(300000 + kKey.iType));
  // The key is corrected in place, so the result is not needed here.
  CheckClassFilter(kKey);
  const bool bClasses = GetRankingCategory(kKey.iType) > 0;
  ShowRankingControl(pkWnd->GetControl(L"FRM_CLASS_TYPE"), bClasses);
  ShowRankingControl(pkWnd->GetControl(L"SFRM_SELECT_CLASS"), bClasses);
  if (XUI::CXUI_Wnd* pkShadow = pkWnd->GetControl(L"SFRM_SELECT_CLASS_SHADOW")) {
    ShowRankingControl(pkShadow, bClasses);
    ShowRankingControl(pkShadow->GetControl(L"BTN_DROPDOWN"), bClasses);
  }
  // UpdateRankingForm raises 0 to page 1.
  kKey.iPage = 0;
  return UpdateRankingForm(pkWnd, kKey);
}

// Makes the class filter fit the ranking type and returns true only if it was left alone. A class
// without a table row becomes 0. Category 1 takes a class as it is, category 2 replaces it by its
// base class, and other types allow only 0.
bool QdRankingMgr::CheckClassFilter(SRankingKey& kKey) const {
  int32_t iBase = 0;
  if (!BaseClassOf(kKey.iClass, iBase)) {
    kKey.iClass = 0;
    return false;
  }
  switch (GetRankingCategory(kKey.iType)) {
    case 1:
      return true;
    case 2:
      if (iBase == kKey.iClass) return true;
      kKey.iClass = iBase;
      return false;
    default:
      if (kKey.iClass == 0) return true;
      kKey.iClass = 0;
      return false;
  }
}

// Shows one page of a list. The list is fetched before this method changes the window, so on
// failure the old rows and the old stored key stay together.
bool QdRankingMgr::UpdateRankingForm(XUI::CXUI_Wnd* pkWnd, SRankingKey kKey) {
  if (!pkWnd) return false;
  kKey.iPage = std::max(kKey.iPage, 1);
  Kt::HRESULT hrResult = Kt::S_OK;
  const CONT_RANKING_ITEM* pkList =
      GetRankingList(kKey, Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1), hrResult);
  if (!pkList) {
    // E_ABORT, an answer that could not be used, has its own message; other failures, such as an
    // unreachable service, share 301201.
    CallScript("CommonMsgBox", MB(TTW(hrResult == QdRankingMgr::E_ABORT ? 301202 : 301201)).c_str(), true);
    return false;
  }
  // From here on RefreshRanking and ShowEntryPage work on this list and page.
  pkWnd->SetCustomData(&kKey, sizeof kKey);
  const size_t uiFirst = static_cast<size_t>(kKey.iPage - 1) * kRowsPerPage;
  SetRankingText(pkWnd->GetControl(L"SFRM_POINT"), TTW(300100 + kKey.iType));
  // The rows are counted by asking until one is missing, so their numbers must start at 0 and have
  // no gap. Rows past the end of the list are hidden without being refilled.
  for (int32_t n = 0;; ++n) {
    XUI::CXUI_Wnd* pkRow = pkWnd->GetControl(crt::Format(L"FRM_ITEM_%d", n));
    if (!pkRow) break;
    const size_t uiEntry = uiFirst + static_cast<size_t>(n);
    if (uiEntry < pkList->size()) FillRankingRow(pkRow, (*pkList)[uiEntry], kKey.iType);
    pkRow->VVisible(uiEntry < pkList->size());
  }
  if (XUI::CXUI_Wnd* pkBar = pkWnd->GetControl(L"FRM_PAGE_CONTROL")) FillRankingPageBar(pkBar, kKey.iPage, pkList->size());
  return true;
}

// Shows the stored list again, at another page if one is given; 0 keeps the stored page.
bool QdRankingMgr::RefreshRanking(int32_t iPage) {
  XUI::CXUI_Wnd* pkWnd = ActiveRankingWnd();
  SRankingKey kKey;
  if (!StoredRankingKey(pkWnd, kKey)) return false;
  if (iPage != 0) kKey.iPage = iPage;
  return UpdateRankingForm(pkWnd, kKey);
}

// Finds the first matching entry of the shown list and turns to its page. Returns -1 when there is
// no stored key or no list, 0 when nothing matches, and otherwise the position counted from 1.
template <class Match>
int64_t QdRankingMgr::ShowEntryPage(const Match& kMatch, XUI::CXUI_Wnd*& pkWnd) {
  pkWnd = ActiveRankingWnd();
  SRankingKey kKey;
  if (!StoredRankingKey(pkWnd, kKey)) return -1;
  const CONT_RANKING_ITEM* pkList = FindRankingList(kKey);
  if (!pkList) return -1;
  const auto kFound = std::find_if(pkList->begin(), pkList->end(), kMatch);
  if (kFound == pkList->end()) return 0;
  const int64_t i64Position = kFound - pkList->begin() + 1;
  // One is taken off before dividing so that the last row stays on its own page: with 10 rows a
  // page, position 10 would be on page 1 and 11 on page 2.
  kKey.iPage = static_cast<int32_t>((i64Position - 1) / static_cast<int64_t>(kRowsPerPage) + 1);
  // This asks the manager for the list again, which can drop the old lists once the refresh time
  // has come; pkList and kFound are not used after it.
  UpdateRankingForm(pkWnd, kKey);
  return i64Position;
}

Kt::HRESULT QdRankingMgr::FindRankByGuid(const Kt::GUID& kCharacterID) {
  XUI::CXUI_Wnd* pkWnd = nullptr;
  const int64_t i64Position =
      ShowEntryPage([&](const SRankingItem& kItem) { return kItem.kCharacterID == kCharacterID; }, pkWnd);
  if (i64Position <= 0) return i64Position < 0 ? Kt::E_FAIL : Kt::S_FALSE;
  // The row comes from the position in the list, not from usOrderNo, which entries of equal value
  // share.
  const int64_t i64Row = (i64Position - 1) % static_cast<int64_t>(kRowsPerPage);
  XUI::CXUI_Wnd* pkRow = pkWnd->GetControl(crt::Format(L"FRM_ITEM_%d", static_cast<int32_t>(i64Row)));
  XUI::CXUI_Wnd* pkSelect = pkRow ? pkRow->GetControl(L"CBTN_ITEM_SELECT") : nullptr;
  // Must follow the page change, because filling the rows clears every selection.
  if (pkSelect) CallScript("RankingSelectedSet", lwUIWnd(pkSelect));
  return Kt::S_OK;
}

// Compares the whole name, case included, and takes the first match. Unlike FindRankByGuid it
// selects no row.
Kt::HRESULT QdRankingMgr::FindRankByName(const std::wstring& kName) {
  XUI::CXUI_Wnd* pkWnd = nullptr;
  const int64_t i64Position = ShowEntryPage([&](const SRankingItem& kItem) { return kItem.kName == kName; }, pkWnd);
  if (i64Position <= 0) return i64Position < 0 ? Kt::E_FAIL : Kt::S_FALSE;
  return Kt::S_OK;
}

// Rebuilds the class drop-down for a ranking type. For category 0 the list is left empty.
void QdRankingMgr::UpDateClassType(XUI::CXUI_Wnd* pkWnd, int32_t iType) const {
  XUI::CXUI_Wnd* pkFrame = lwUIWnd(pkWnd).GetControl("SFRM_SELECT_CLASS_TYPE_LIST").GetWnd();
  auto* pkList = pkFrame ? dynamic_cast<XUI::CXUI_List*>(pkFrame->GetControl(L"LST_SELECT_TYPE")) : nullptr;
  if (!pkList) return;
  pkList->ClearList();
  const int32_t iCategory = GetRankingCategory(iType);
  if (iCategory == 1) {
    AddClassListItem(pkList, TTW(30000), nullptr);
    const int32_t iHighest = HighestListedClass();
    for (const auto& kEntry : RankingClassTable()) {
      const int32_t iClass = kEntry.second.m0[0];
      // Stops at the first class above the limit rather than skipping it, so the table has to come
      // in ascending class order.
      if (iClass > iHighest) break;
      AddClassListItem(pkList, TTW(30000 + iClass), &iClass);
    }
  } else if (iCategory == 2) {
    // Base classes 0 to 4 take the texts 400167 to 400171.
    for (int32_t i = 0; i < 5; ++i) AddClassListItem(pkList, TTW(400167 + i), &i);
  }
  // Frame and list get the same height: five entries give 5 * 23 + 3 = 118.
  const int32_t iHeight = pkList->VGetItemCount() * kClassListItemHeight + 3;
  SetClassListHeight(pkFrame, iHeight);
  SetClassListHeight(pkList, iHeight);
}
