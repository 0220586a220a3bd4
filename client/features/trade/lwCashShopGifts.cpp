// The cash shop's gift box: its two tabs, its pages and its cells.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kGiftsPerPage = 5;
constexpr int32_t kGiftTabs = 11;
constexpr int32_t kReceivedTabText = 1890;
constexpr int32_t kSentTabText = 1891;
constexpr int32_t kNumberButtons = 5;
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

void SetPageFields(XUI::CXUI_Wnd* pkPageBar, const PageFields& kFields) {
  if (pkPageBar == nullptr) return;
  pkPageBar->ClearCustomData();
  pkPageBar->SetCustomData(&kFields, sizeof kFields);
}

int32_t GiftCount(bool bReceived) {
  const QdCashShop& kShop = QdCashShop::Instance();
  return static_cast<int32_t>((bReceived ? kShop.GetReceivedGifts() : kShop.GetSentGifts()).size());
}

// The five gifts from page x 5 on; none past the end.
std::vector<tagCashShopGift> GiftPage(bool bReceived, int32_t iPage) {
  const QdCashShop& kShop = QdCashShop::Instance();
  const std::vector<tagCashShopGift>& kGifts = bReceived ? kShop.GetReceivedGifts() : kShop.GetSentGifts();
  if (iPage < 0 || static_cast<size_t>(iPage) * kGiftsPerPage >= kGifts.size()) return {};
  const auto kFirst = kGifts.begin() + static_cast<ptrdiff_t>(iPage) * kGiftsPerPage;
  return {kFirst, kFirst + std::min<ptrdiff_t>(kGiftsPerPage, kGifts.end() - kFirst)};
}

// "2023y 1m 5d 13h 7min" in the texts' units; empty for no time.
std::wstring SendTimeText(const Kt::TimeStamp& kTime) {
  if (kTime.IsNull()) return {};
  return std::to_wstring(kTime.year) + TTW(172) + L" " + std::to_wstring(kTime.month) + TTW(173) + L" " +
         std::to_wstring(kTime.day) + TTW(174) + L" " + std::to_wstring(kTime.hour) + TTW(175) + L" " +
         std::to_wstring(kTime.minute) + TTW(176);
}

void ShowGiftPage(XUI::CXUI_Wnd* pkShop, bool bReceived, int32_t iPage) {
  lwCashShop::FillGiftList(pkShop, GiftPage(bReceived, iPage), bReceived);
}

// The page bar for the gifts and their first page.
void ShowFirstGiftPage(XUI::CXUI_Wnd* pkShop, XUI::CXUI_Wnd* pkPageBar, bool bReceived) {
  if (pkPageBar != nullptr) lwCashShop::SetPageBar(*pkPageBar, GiftCount(bReceived), lwCashShop::kGiftList);
  ShowGiftPage(pkShop, bReceived, 0);
}

// The received and sent tabs where the category tabs stood, the received
// one chosen.
void LayOutGiftTabs(XUI::CXUI_Wnd* pkShop) {
  int32_t iNextX = kFirstTabX;
  for (int32_t n = 0; n < kGiftTabs; ++n) {
    XUI::CXUI_Wnd* pkTab = FindChild(pkShop, L"CBTN_SECOND_TAB" + std::to_wstring(n));
    if (pkTab == nullptr) continue;
    POINT2 kSize(1, kTabHeight);
    POINT2 kPlace(kUnusedTabX, kTabY);
    bool bClosed = true;
    auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkTab);
    if (pkCheck != nullptr) {
      pkCheck->VDisable(false);
      pkCheck->SetCheckState(false);
    }
    if (n < 2) {
      bClosed = false;
      pkTab->VSetSize(POINT2(200, kTabHeight), false);
      pkTab->VSetText(TTW(kReceivedTabText + n));
      kSize.x = pkTab->StyleTextSize().x + 1;
      kPlace.x = iNextX;
      iNextX += kSize.x + kTabGap;
      if (n == 0 && pkCheck != nullptr) {
        pkCheck->SetCheckState(true);
        pkCheck->SetClickLock(true);
      }
    } else {
      pkTab->VSetText(L"");
    }
    pkTab->VSetSize(kSize, false);
    pkTab->VSetLocation(kPlace, true);
    pkTab->SetClosed(bClosed);
  }
}

// Number button (page mod 5) checked and locked, the one checked before freed.
void MarkPage(XUI::CXUI_Wnd* pkPageBar, XUI::CXUI_CheckButton* pkChosen) {
  for (int32_t i = 0; i < kNumberButtons; ++i) {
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

int32_t CustomInt(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = 0;
  if (pkWnd != nullptr) pkWnd->CopyCustomDataTo(&iValue, sizeof iValue);
  return iValue;
}

// The gift page the button asks for, shown; a navigation button also moves
// the number buttons to its group.
int32_t TurnGiftPage(XUI::CXUI_Wnd& kShop, XUI::CXUI_Wnd& kPageBar, XUI::CXUI_Wnd& kButton, int32_t iKind,
                     int32_t iPage, bool bReceived) {
  const int32_t iPages = (GiftCount(bReceived) + kGiftsPerPage - 1) / kGiftsPerPage;
  if (iKind != 0) {
    // Both come from window data: the sums are taken wide.
    int32_t iFirst = CustomInt(&kButton);
    const int32_t iCompanion = CustomInt(FindChild(&kPageBar, kButton.ID() + L"_BG"));
    if (iKind == 1) {
      const int64_t i64To = int64_t{iFirst} + int64_t{iCompanion} * kNumberButtons;
      if (i64To >= 0 && i64To < iPages) iFirst = static_cast<int32_t>(i64To);
      iPage = iFirst;
    } else if (iCompanion != 0) {
      iFirst = iPage = 0;
    } else {
      iPage = iPages - 1;
      iFirst = (iPages - 1) / kNumberButtons * kNumberButtons;
    }
    const int64_t i64End = std::min<int64_t>(int64_t{iFirst} + kNumberButtons, iPages);
    lwCashShop::SetPageNumberButtons(kPageBar, static_cast<int32_t>(i64End), iFirst, true);
  }
  ShowGiftPage(&kShop, bReceived, iPage);
  return iPage;
}

}  // namespace

void lwCashShop::FillGiftList(XUI::CXUI_Wnd* pkShop, const std::vector<tagCashShopGift>& kGifts, bool bReceived) {
  XUI::CXUI_Wnd* pkList = FindChild(pkShop, L"FRM_GIFT");
  if (pkList == nullptr) return;
  for (int32_t n = 0; n < kGiftsPerPage; ++n) {
    const tagCashShopGift kGift = static_cast<size_t>(n) < kGifts.size() ? kGifts[n] : tagCashShopGift();
    SetGiftElement(FindChild(pkList, L"FRM_GIFT_ELE" + std::to_wstring(n)), kGift, bReceived);
  }
}

void lwCashShop::SetGiftElement(XUI::CXUI_Wnd* pkCell, const tagCashShopGift& kGift, bool bReceived) {
  if (pkCell == nullptr) return;
  SetFitTextToWnd(FindChild(pkCell, L"FRM_NAME"), kGift.kName, L"...", 0);
  SetChildText(pkCell, L"FRM_TIME_TEXT", SendTimeText(kGift.kSendTime));
  SetFitTextToWnd(FindChild(pkCell, L"FRM_TEXT"), kGift.kMessage, L"...", 0);
  pkCell->ClearCustomData();
  pkCell->SetCustomData(&kGift.kGiftGuid, sizeof kGift.kGiftGuid);
  if (XUI::CXUI_Wnd* pkTake = FindChild(pkCell, L"BTN_GET_GIFT")) {
    pkTake->VVisible(bReceived && !kGift.kSendTime.IsNull());
    Kt::Stream kBytes;
    kGift.WriteToPacket(kBytes);
    pkTake->SetCustomDataAsPacket(kBytes);
  }
  SetChildText(pkCell, L"IMG_ARROW1", TTW(bReceived ? 910 : 917));
  if (kGift.iGoodsNo < 1) ShowChild(pkCell, L"IMG_ICON", false);
}

void lwCashShop::TopCategoryOnClick(lwUIWnd kShop, int32_t iIndex) {
  XUI::CXUI_Wnd* pkShop = kShop.GetWnd();
  if (pkShop == nullptr || iIndex != lwCashShop::kGiftBoxTab) return;
  ShowListFrame(pkShop, kGiftList);
  LayOutGiftTabs(pkShop);
  XUI::CXUI_Wnd* pkPageBar = FindChild(pkShop, L"FRM_PAGE");
  SetPageFields(pkPageBar, {lwCashShop::kGiftBoxTab, 0});
  ShowFirstGiftPage(pkShop, pkPageBar, true);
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
  const bool bReceived = pkTab->Text() == TTW(kReceivedTabText);
  if (!bReceived && pkTab->Text() != TTW(kSentTabText)) return;
  ShowFirstGiftPage(pkShop, pkPageBar, bReceived);
}

void lwCashShop::SetCategoryPageClick(lwUIWnd kButton, int32_t iKind) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  XUI::CXUI_Wnd* pkPageBar = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* pkShop = pkPageBar != nullptr ? pkPageBar->Parent() : nullptr;
  if (pkShop == nullptr) return;
  int32_t iPage = PageNumberOf(*pkButton);
  PageFields kFields;
  pkPageBar->CopyCustomDataTo(&kFields, sizeof kFields);
  if (QdCashShop::Instance().GetViewMode() == kGiftList)
    iPage = TurnGiftPage(*pkShop, *pkPageBar, *pkButton, iKind, iPage, kFields.iSecond == 0);
  XUI::CXUI_Wnd* pkChosen = pkButton;
  if (iKind != 0)
    pkChosen = iPage >= 0 ? FindChild(pkPageBar, L"CBTN_NUM" + std::to_wstring(iPage % kNumberButtons)) : nullptr;
  MarkPage(pkPageBar, dynamic_cast<XUI::CXUI_CheckButton*>(pkChosen));
}
