// The cash shop window's shop types, list frames and page bar.
#include <algorithm>
#include <string>

#include "client/app/QdError.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Switches the shop window between its four types, picks the list frame on view and sets up the
// page buttons. SetShopType leads: it lays the window out, stores the type, then resets the tabs
// and runs their scripts, which bring the lists back. Shop type, buy type and view mode are held
// by the QdCashShop instance, so the order in which they are set decides what the scripts and
// lists see. SetPageBar turns an entry count into pages and hands the numbering to
// SetPageNumberButtons.
constexpr int32_t kBasketSlots = 36;
// SetPageBar insists on all eight before it changes anything, then shows or hides them together.
const wchar_t* const kNavigationButtons[] = {L"BTN_FIRST", L"BTN_FIRST_BG", L"BTN_END",  L"BTN_END_BG",
                                             L"BTN_PREV",  L"BTN_PREV_BG",  L"BTN_NEXT", L"BTN_NEXT_BG"};

void ReportUnknownType() { _QdMessageBox("lwCashShop::lwSetShopType()", "Unknown ShopType"); }

int32_t PerPage(int32_t iListKind) {
  switch (iListKind) {
    case lwCashShop::kGiftList: return 5;
    // Has to agree with kSalesPerPage of the limited list, or the bar would offer too many or too
    // few pages.
    case lwCashShop::kLimitedList: return 4;
    default: return 10;
  }
}

// The copies a builder of the window made, by number; none without it.
template <typename Visit>
void ForEachBuiltControl(XUI::CXUI_Wnd* pkShop, const wchar_t* pcBuilder, const std::wstring& kPrefix, Visit fnVisit) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(FindChild(pkShop, pcBuilder));
  if (pkBuilder == nullptr) return;
  const int32_t iCount = pkBuilder->CopyCount();
  for (int32_t n = 0; n < iCount; ++n) {
    // A missing copy is skipped without renumbering, so n stays the number in the control's name.
    if (XUI::CXUI_Wnd* pkControl = FindChild(pkShop, kPrefix + std::to_wstring(n))) fnVisit(n, *pkControl);
  }
}

void SetPageStart(XUI::CXUI_Wnd* pkButton, int32_t iFirst) {
  pkButton->ClearCustomData();
  pkButton->SetCustomData(&iFirst, sizeof iFirst);
}

}  // namespace

// Types 0 and 1 share the goods layout; 2 and 3 hide it and show a frame of their own.
void lwCashShop::ApplyShopTypeLayout(int32_t iType) {
  XUI::CXUI_Wnd* pkShop = FindActiveWindow(kShopWindow);
  if (pkShop == nullptr) return;
  if (iType < 0 || iType > 3) {
    ReportUnknownType();
    return;
  }
  const bool bNormal = iType == 0 || iType == 1;
  ShowChild(pkShop, L"FRM_PAGE_BG", bNormal);
  // kNoList gives null but still hides all three list frames, so the result is not looked at.
  ShowListFrame(pkShop, bNormal ? kGoodsList : kNoList);
  for (const wchar_t* pcId : {L"FRM_LIST_BG", L"FRM_RANK"}) ShowChild(pkShop, pcId, false);
  for (const wchar_t* pcId : {L"FRM_BEST", L"CBTN_LEFT_TAB1", L"CBTN_LEFT_TAB0", L"SFRM_BG", L"IMG_BG_TOP"}) {
    ShowChild(pkShop, pcId, bNormal);
  }
  // The bar stays hidden until a list fill calls SetPageBar, which knows whether there are pages
  // to turn.
  ShowChild(pkShop, L"FRM_PAGE", false);
  ForEachBuiltControl(pkShop, L"BLD_CBTN_TAB", L"CBTN_TAB", [bNormal](int32_t n, XUI::CXUI_Wnd& kTab) {
    auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(&kTab);
    // The gift box tab is left as it is in either layout.
    if (n == lwCashShop::kGiftBoxTab || pkCheck == nullptr) return;
    pkCheck->VVisible(bNormal);
    if (n != 0 || !bNormal) return;
    // The tab is marked as chosen before its click script runs, so the script finds it in the
    // state a user's click would leave.
    pkCheck->SetCheckState(true);
    pkCheck->SetClickLock(true);
    CallScript("UI_Click_CashShop_Tab", lwUIWnd(pkCheck));
  });
  ForEachBuiltControl(pkShop, L"BLD_CBTN_SECOND_TAB", L"CBTN_SECOND_TAB",
                      [bNormal](int32_t, XUI::CXUI_Wnd& kTab) { kTab.VVisible(bNormal); });
  ShowChild(pkShop, L"SFRM_CASH_GACHA", iType == 2);
  ShowChild(pkShop, L"SFRM_COSTUME_MIX", iType == 3);
}

// The layout runs while the previous type is held, so the list kind it sets
// takes only when leaving the cash shop or the mileage mall; coming back,
// the first tab's click refills the list.
bool lwCashShop::SetShopType(int32_t iType) {
  QdCashShop& kShop = QdCashShop::Instance();
  const bool bNormal = iType == 0 || iType == 1;
  ApplyShopTypeLayout(iType);
  // For types 0 and 1 the shop type doubles as the buy type, 0 being cash. Types 2 and 3 keep the
  // buy type set before.
  if (bNormal) kShop.SetBuyType(iType);
  if (iType < 0 || iType > 3) {
    ReportUnknownType();
    return false;
  }
  kShop.SetShopType(iType);
  if (!bNormal) return true;
  XUI::CXUI_Wnd* pkShop = FindActiveWindow(kShopWindow);
  // True means the type was accepted; with the window missing or closed there are just no tabs to
  // reset.
  if (pkShop == nullptr || pkShop->IsClosed()) return true;
  if (XUI::CXUI_Wnd* pkInfo = FindChild(pkShop, L"SFRM_INFO")) {
    // Slot choices and title tabs from the previous type are reset before the tab scripts run.
    ClearSlotSelectButtons(*pkInfo);
    ResetTitleTabs(*pkInfo);
  }
  if (XUI::CXUI_Wnd* pkTab = RefreshTopTabs(pkShop)) {
    CallScript("OnCall_CashShopTopCbtn", lwUIWnd(pkTab));
    CallScript("UI_Click_CashShop_Tab", lwUIWnd(pkTab));
  }
  return true;
}

void lwCashShop::ResetTitleTabs(XUI::CXUI_Wnd& kInfo) {
  XUI::CXUI_Wnd* pkTitle = FindChild(&kInfo, L"SFRM_CASH_TITLE");
  if (pkTitle == nullptr) return;
  XUI::CXUI_CheckButton* pkFirst = FindCheckButton(pkTitle, L"BTN_TITLE_TAB0");
  // Called even when the first tab was not found, so the script has to cope with a wrapper around
  // no window.
  CallScript("SelectCashInvType", lwUIWnd(pkFirst), 0);
  if (pkFirst != nullptr) pkFirst->SetCheckState(true);
  if (XUI::CXUI_CheckButton* pkSecond = FindCheckButton(pkTitle, L"BTN_TITLE_TAB1")) pkSecond->SetCheckState(false);
}

void lwCashShop::ClearSlotSelectButtons(XUI::CXUI_Wnd& kInfo) {
  // Slots the window lacks are skipped, so a smaller basket layout works too.
  for (int32_t i = 0; i < kBasketSlots; ++i) {
    if (XUI::CXUI_CheckButton* pkSlot = FindCheckButton(&kInfo, L"BTN_SLOT_SELECT" + std::to_wstring(i))) {
      pkSlot->SetCheckState(false);
    }
  }
}

// Null can mean a missing frame, a refused view mode, an unknown kind or kNoList, so callers can
// take it only as "no list to fill".
XUI::CXUI_Wnd* lwCashShop::ShowListFrame(XUI::CXUI_Wnd* pkShop, int32_t iListKind) {
  XUI::CXUI_Wnd* pkGoods = FindChild(pkShop, L"FRM_GOODS");
  XUI::CXUI_Wnd* pkGifts = FindChild(pkShop, L"FRM_GIFT");
  XUI::CXUI_Wnd* pkLimited = FindChild(pkShop, L"FRM_LIMITED");
  if (pkGoods == nullptr || pkGifts == nullptr || pkLimited == nullptr) return nullptr;
  // Comes before any frame is shown or hidden, so a refused mode leaves the old list on view.
  if (!QdCashShop::Instance().SetViewMode(iListKind)) return nullptr;
  if (iListKind != kGoodsList && iListKind != kGiftList && iListKind != kLimitedList && iListKind != kNoList) {
    return nullptr;
  }
  pkGoods->VVisible(iListKind == kGoodsList);
  pkGifts->VVisible(iListKind == kGiftList);
  pkLimited->VVisible(iListKind == kLimitedList);
  switch (iListKind) {
    case kGoodsList: return pkGoods;
    case kGiftList: return pkGifts;
    case kLimitedList: return pkLimited;
    default: return nullptr;
  }
}

void lwCashShop::SetPageBar(XUI::CXUI_Wnd& kPageBar, int32_t iCount, int32_t iListKind) {
  for (const wchar_t* pcId : kNavigationButtons) {
    if (FindChild(&kPageBar, pcId) == nullptr) return;
  }
  kPageBar.VVisible(true);
  if (iCount <= 0) {
    kPageBar.VVisible(false);
    return;
  }
  const int32_t iPerPage = PerPage(iListKind);
  // Rounds up without adding to iCount first, which could overflow: 9 sales at 4 a page make 3
  // pages, 8 make 2.
  const int32_t iPages = iCount / iPerPage + (iCount % iPerPage != 0 ? 1 : 0);
  // A single page hides the bar but carries on, so the buttons under it are still numbered
  // correctly.
  if (iPages <= 1) kPageBar.VVisible(false);
  // The arrows appear only when there are more pages than number buttons.
  for (const wchar_t* pcId : kNavigationButtons) ShowChild(&kPageBar, pcId, iPages > kNumberButtons);
  for (const wchar_t* pcId : {L"BTN_PREV", L"BTN_NEXT"}) SetPageStart(FindChild(&kPageBar, pcId), 0);
  SetPageNumberButtons(kPageBar, std::min(kNumberButtons, iPages), 0, true);
}

// iFirst is the zero-based page of the first button and iEnd is one past the last page to show.
// With iFirst 10 and iEnd 12 the first two buttons read 11 and 12 and the rest are hidden.
void lwCashShop::SetPageNumberButtons(XUI::CXUI_Wnd& kPageBar, int32_t iEnd, int32_t iFirst, bool bSelectFirst) {
  XUI::CXUI_Wnd* pkPrev = FindChild(&kPageBar, L"BTN_PREV");
  XUI::CXUI_Wnd* pkNext = FindChild(&kPageBar, L"BTN_NEXT");
  if (pkPrev == nullptr || pkNext == nullptr) return;
  // Both arrows carry the first page now numbered, so whoever handles their click can count on
  // from it.
  SetPageStart(pkPrev, iFirst);
  SetPageStart(pkNext, iFirst);
  for (int32_t i = 0; i < kNumberButtons; ++i) {
    XUI::CXUI_Wnd* pkNumber = FindChild(&kPageBar, L"CBTN_NUM" + std::to_wstring(i));
    if (pkNumber == nullptr) continue;
    pkNumber->VVisible(true);
    // Added in 64 bits so that a first page near the integer limit cannot wrap round and pass the
    // test.
    if (int64_t{iFirst} + i >= iEnd) {
      pkNumber->VVisible(false);
      continue;
    }
    pkNumber->VSetText(std::to_wstring(int64_t{iFirst} + i + 1));
    auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkNumber);
    if (pkCheck == nullptr) continue;
    const bool bSelect = i == 0 && bSelectFirst;
    // Lock and check are set on each shown button, chosen or not, which also releases the one
    // chosen before.
    pkCheck->SetClickLock(bSelect);
    pkCheck->SetCheckState(bSelect);
  }
}
