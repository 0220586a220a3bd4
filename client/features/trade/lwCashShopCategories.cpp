// The cash shop's tabs: the top tabs of the shop type's categories and the
// gift box, the second tabs of a category's sub-categories or of the gift
// lists, and the page bar's buttons that turn the list on screen.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopCategory.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kTopTabs = 7;
constexpr int32_t kCategoryTabs = 12;
constexpr int32_t kGiftTabs = 11;
constexpr int32_t kReceivedTabText = 1890;
constexpr int32_t kSentTabText = 1891;
constexpr int32_t kTabY = 77;
constexpr int32_t kFirstTabX = 52;
constexpr int32_t kTabGap = 13;
constexpr int32_t kTabHeight = 20;
// Where an unused second tab waits, out of sight.
constexpr int32_t kUnusedTabX = 666;

// The page bar's state between clicks: the top tab and the second tab.
struct PageFields {
  int32_t iTop = 0;
  int32_t iSecond = 0;
};

struct SecondTab {
  std::wstring kText;
  bool bEnabled = true;
};

void SetPageFields(XUI::CXUI_Wnd* pkPageBar, const PageFields& kFields) {
  if (pkPageBar == nullptr) return;
  pkPageBar->ClearCustomData();
  pkPageBar->SetCustomData(&kFields, sizeof kFields);
}

int32_t GiftCount(bool bReceived) {
  const QdCashShop& kShop = QdCashShop::Instance();
  return static_cast<int32_t>((bReceived ? kShop.GetReceivedGifts() : kShop.GetSentGifts()).size());
}

int32_t PageCount(size_t uiCount, int32_t iPerPage) {
  return static_cast<int32_t>(std::min<size_t>((uiCount + iPerPage - 1) / iPerPage, INT32_MAX));
}

// The second tabs take the texts in order, side by side from the left; the
// first enabled one is chosen. The rest wait closed out of sight; the gift
// box also enables them. The chosen entry, or -1.
int32_t LayOutSecondTabs(XUI::CXUI_Wnd* pkShop, int32_t iTabs, const std::vector<SecondTab>& kTabs, bool bEnableAll) {
  int32_t iSelected = -1;
  size_t uiNext = 0;
  int32_t iNextX = kFirstTabX;
  for (int32_t n = 0; n < iTabs; ++n) {
    XUI::CXUI_Wnd* pkTab = FindChild(pkShop, L"CBTN_SECOND_TAB" + std::to_wstring(n));
    if (pkTab == nullptr) continue;
    POINT2 kSize(1, kTabHeight);
    POINT2 kPlace(kUnusedTabX, kTabY);
    bool bClosed = true;
    auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkTab);
    if (pkCheck != nullptr) {
      if (bEnableAll) pkCheck->VDisable(false);
      pkCheck->SetCheckState(false);
    }
    if (uiNext < kTabs.size() && static_cast<size_t>(n) < kTabs.size()) {
      const SecondTab& kEntry = kTabs[uiNext];
      bClosed = false;
      pkTab->VSetSize(POINT2(200, kTabHeight), false);
      pkTab->VSetText(kEntry.kText);
      kSize.x = pkTab->StyleTextSize().x + 1;
      if (auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(pkTab)) pkButton->VDisable(!kEntry.bEnabled);
      kPlace.x = iNextX;
      iNextX += kSize.x + kTabGap;
      if (kEntry.bEnabled && iSelected < 0) {
        if (pkCheck != nullptr) {
          pkCheck->SetClickLock(true);
          pkCheck->SetCheckState(true);
        }
        iSelected = static_cast<int32_t>(uiNext);
      }
      ++uiNext;
    } else {
      pkTab->VSetText(L"");
    }
    pkTab->VSetSize(kSize, false);
    pkTab->VSetLocation(kPlace, true);
    pkTab->SetClosed(bClosed);
  }
  return iSelected;
}

// The page bar for the goods and the page of them.
void ShowFirstGoodsPage(XUI::CXUI_Wnd* pkShop, XUI::CXUI_Wnd* pkPageBar, const tagCashShopCategory& kCategory) {
  if (pkPageBar != nullptr) {
    lwCashShop::SetPageBar(*pkPageBar, static_cast<int32_t>(std::min<size_t>(kCategory.kArticles.size(), INT32_MAX)),
                           lwCashShop::kGoodsList);
  }
  lwCashShop::FillGoodsList(pkShop, kCategory.kArticles, 0);
}

// A limited sale's category lists its sales, another its goods.
void ShowFirstPageOf(XUI::CXUI_Wnd* pkShop, XUI::CXUI_Wnd* pkPageBar, const tagCashShopCategory& kCategory) {
  if (!lwCashShop::IsLimitedCategory(kCategory)) {
    ShowFirstGoodsPage(pkShop, pkPageBar, kCategory);
    return;
  }
  const CONT_CASHSHOP_TABLE3 kLimited = QdCashShop::Instance().GetLimitedTable();
  if (!kLimited.empty()) lwCashShop::FillLimitedList(pkShop, kCategory.kArticles, kLimited, 0);
}

// The page bar for the gifts and their first page.
void ShowFirstGiftPage(XUI::CXUI_Wnd* pkShop, XUI::CXUI_Wnd* pkPageBar, bool bReceived) {
  if (pkPageBar != nullptr) lwCashShop::SetPageBar(*pkPageBar, GiftCount(bReceived), lwCashShop::kGiftList);
  lwCashShop::ShowGiftPage(pkShop, bReceived, 0);
}

// The category's sub-categories on the second tabs and the first page of
// the one chosen; a category without any shows its own goods. Nothing is
// listed when every sub-category is disabled.
void ShowCategory(XUI::CXUI_Wnd* pkShop, int32_t iIndex, const tagCashShopCategory& kCategory) {
  std::vector<SecondTab> kTabs;
  for (const auto& [iKey, kSub] : kCategory.kChildren) kTabs.push_back({kSub.kName, kSub.byFlag != 0});
  const int32_t iSelected = LayOutSecondTabs(pkShop, kCategoryTabs, kTabs, false);
  if (iSelected < 0 && !kTabs.empty()) return;
  XUI::CXUI_Wnd* pkPageBar = FindChild(pkShop, L"FRM_PAGE");
  SetPageFields(pkPageBar, {iIndex, std::max(iSelected, 0)});
  if (kTabs.empty()) {
    ShowFirstGoodsPage(pkShop, pkPageBar, kCategory);
    return;
  }
  ShowFirstPageOf(pkShop, pkPageBar, std::next(kCategory.kChildren.begin(), iSelected)->second);
}

void ShowGiftBox(XUI::CXUI_Wnd* pkShop) {
  lwCashShop::ShowListFrame(pkShop, lwCashShop::kGiftList);
  LayOutSecondTabs(pkShop, kGiftTabs, {{TTW(kReceivedTabText)}, {TTW(kSentTabText)}}, true);
  XUI::CXUI_Wnd* pkPageBar = FindChild(pkShop, L"FRM_PAGE");
  SetPageFields(pkPageBar, {lwCashShop::kGiftBoxTab, 0});
  ShowFirstGiftPage(pkShop, pkPageBar, true);
}

// The category whose goods the page bar turns: the sub-category of the
// second tab, or the top category itself when it has none.
bool PagedCategory(const PageFields& kFields, tagCashShopCategory& kOut) {
  QdCashShop& kShop = QdCashShop::Instance();
  tagCashShopCategory kTop;
  if (kShop.GetTopCategory(kFields.iTop, kTop) && kTop.kChildren.empty()) {
    kOut = std::move(kTop);
    return true;
  }
  return kShop.GetSubCategory(kFields.iSecond, kOut);
}

// Number button (page mod 5) checked and locked, the one checked before freed.
void MarkPage(XUI::CXUI_Wnd* pkPageBar, XUI::CXUI_CheckButton* pkChosen) {
  for (int32_t i = 0; i < lwCashShop::kNumberButtons; ++i) {
    XUI::CXUI_CheckButton* pkNumber = FindCheckButton(pkPageBar, L"CBTN_NUM" + std::to_wstring(i));
    if (pkNumber == nullptr || !pkNumber->GetCheckState()) continue;
    pkNumber->SetClickLock(false);
    pkNumber->SetCheckState(false);
    break;
  }
  if (pkChosen == nullptr) return;
  pkChosen->SetCheckState(true);
  pkChosen->SetClickLock(true);
}

// The page a number button names; -1 for no page.
int32_t PageNumberOf(const XUI::CXUI_Wnd& kButton) {
  try {
    const long long llNumber = std::stoll(kButton.Text());
    return llNumber >= 1 && llNumber <= INT32_MAX ? static_cast<int32_t>(llNumber - 1) : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

// A navigation button's page among the pages, its group on the number
// buttons; a number button's page stays.
int32_t NavigatedPage(XUI::CXUI_Wnd& kPageBar, XUI::CXUI_Wnd& kButton, int32_t iKind, int32_t iPage, int32_t iPages) {
  if (iKind == 0) return iPage;
  // Both come from window data: the sums are taken wide.
  int32_t iFirst = CustomInt(&kButton);
  const int32_t iCompanion = CustomInt(FindChild(&kPageBar, kButton.ID() + L"_BG"));
  if (iKind == 1) {
    const int64_t i64To = int64_t{iFirst} + int64_t{iCompanion} * lwCashShop::kNumberButtons;
    if (i64To >= 0 && i64To < iPages) iFirst = static_cast<int32_t>(i64To);
    iPage = iFirst;
  } else if (iCompanion != 0) {
    iFirst = iPage = 0;
  } else {
    iPage = iPages - 1;
    iFirst = (iPages - 1) / lwCashShop::kNumberButtons * lwCashShop::kNumberButtons;
  }
  const int64_t i64End = std::min<int64_t>(int64_t{iFirst} + lwCashShop::kNumberButtons, iPages);
  lwCashShop::SetPageNumberButtons(kPageBar, static_cast<int32_t>(i64End), iFirst, true);
  return iPage;
}

// The list on screen turned to the page the button asks for; the page, or
// the button's own when the list's category is gone.
int32_t TurnPage(XUI::CXUI_Wnd& kShop, XUI::CXUI_Wnd& kPageBar, XUI::CXUI_Wnd& kButton, int32_t iKind, int32_t iPage,
                 const PageFields& kFields) {
  const QdCashShop& kState = QdCashShop::Instance();
  const int32_t iListKind = kState.GetViewMode();
  if (iListKind == lwCashShop::kGiftList) {
    const bool bReceived = kFields.iSecond == 0;
    iPage = NavigatedPage(kPageBar, kButton, iKind, iPage,
                          PageCount(static_cast<size_t>(GiftCount(bReceived)), 5));
    lwCashShop::ShowGiftPage(&kShop, bReceived, iPage);
    return iPage;
  }
  if (iListKind != lwCashShop::kGoodsList && iListKind != lwCashShop::kLimitedList) return iPage;
  tagCashShopCategory kCategory;
  if (!PagedCategory(kFields, kCategory)) return iPage;
  if (iListKind == lwCashShop::kGoodsList) {
    iPage = NavigatedPage(kPageBar, kButton, iKind, iPage, PageCount(kCategory.kArticles.size(), 10));
    lwCashShop::FillGoodsList(&kShop, kCategory.kArticles, iPage);
    return iPage;
  }
  const CONT_CASHSHOP_TABLE3 kLimited = kState.GetLimitedTable();
  iPage = NavigatedPage(kPageBar, kButton, iKind, iPage, PageCount(kLimited.size(), 4));
  if (!kLimited.empty()) lwCashShop::FillLimitedList(&kShop, kCategory.kArticles, kLimited, iPage);
  return iPage;
}

}  // namespace

XUI::CXUI_Wnd* lwCashShop::RefreshTopTabs(XUI::CXUI_Wnd* pkShop) {
  QdCashShop& kShop = QdCashShop::Instance();
  tagCashShopCategory kCategory;
  XUI::CXUI_Wnd* pkSelected = nullptr;
  for (int32_t n = 0; n < kTopTabs; ++n) {
    XUI::CXUI_Wnd* pkTab = FindChild(pkShop, L"CBTN_TAB" + std::to_wstring(n));
    if (pkTab == nullptr) continue;
    const bool bFound = kShop.GetTopCategory(n, kCategory);
    pkTab->VVisible(bFound);
    if (bFound) pkTab->VSetText(kCategory.kName);
    if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkTab)) {
      // A failed lookup keeps the flag of the last category found.
      pkCheck->VDisable(kCategory.byFlag == 0);
      if (kCategory.byFlag != 0 && n == 0) {
        pkCheck->SetCheckState(true);
        pkSelected = pkTab;
      }
    }
    if (pkSelected == nullptr) pkSelected = pkTab;
  }
  return pkSelected;
}

bool lwCashShop::IsLimitedCategory(const tagCashShopCategory& kCategory) {
  if (kCategory.kArticles.empty()) return false;
  const tagCashShopGoods& kFirst = kCategory.kArticles.begin()->second;
  return kFirst.dwSaleStart != 0 && kFirst.dwSaleEnd != 0;
}

void lwCashShop::TopCategoryOnClick(lwUIWnd kShop, int32_t iIndex) {
  XUI::CXUI_Wnd* pkShop = kShop.GetWnd();
  if (pkShop == nullptr) return;
  tagCashShopCategory kCategory;
  if (QdCashShop::Instance().GetTopCategory(iIndex, kCategory)) ShowCategory(pkShop, iIndex, kCategory);
  if (iIndex == kGiftBoxTab) ShowGiftBox(pkShop);
}

void lwCashShop::SubCategoryOnClick(lwUIWnd kTab, int32_t iSub) {
  XUI::CXUI_Wnd* pkTab = kTab.GetWnd();
  XUI::CXUI_Wnd* pkShop = pkTab != nullptr ? pkTab->Parent() : nullptr;
  if (pkShop == nullptr) return;
  XUI::CXUI_Wnd* pkPageBar = FindChild(pkShop, L"FRM_PAGE");
  PageFields kFields;
  if (pkPageBar != nullptr) pkPageBar->CopyCustomDataTo(&kFields, sizeof kFields);
  kFields.iSecond = iSub;
  SetPageFields(pkPageBar, kFields);
  if (pkTab->Text() == TTW(kReceivedTabText) || pkTab->Text() == TTW(kSentTabText)) {
    ShowFirstGiftPage(pkShop, pkPageBar, pkTab->Text() == TTW(kReceivedTabText));
    return;
  }
  tagCashShopCategory kCategory;
  if (QdCashShop::Instance().GetSubCategory(iSub, kCategory)) ShowFirstPageOf(pkShop, pkPageBar, kCategory);
}

void lwCashShop::SetCategoryPageClick(lwUIWnd kButton, int32_t iKind) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  XUI::CXUI_Wnd* pkPageBar = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* pkShop = pkPageBar != nullptr ? pkPageBar->Parent() : nullptr;
  if (pkShop == nullptr) return;
  PageFields kFields;
  pkPageBar->CopyCustomDataTo(&kFields, sizeof kFields);
  const int32_t iPage = TurnPage(*pkShop, *pkPageBar, *pkButton, iKind, PageNumberOf(*pkButton), kFields);
  XUI::CXUI_Wnd* pkChosen = pkButton;
  if (iKind != 0)
    pkChosen = iPage >= 0 ? FindChild(pkPageBar, L"CBTN_NUM" + std::to_wstring(iPage % kNumberButtons)) : nullptr;
  MarkPage(pkPageBar, dynamic_cast<XUI::CXUI_CheckButton*>(pkChosen));
}
