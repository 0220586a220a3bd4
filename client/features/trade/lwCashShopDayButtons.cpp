// The cash shop's period buttons: a goods cell's buttons of its articles'
// periods, the one chosen with its price, and the texts of a period and a
// price.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Fills the period buttons of a goods, in a list cell or in a dialog, and answers clicks on them.
// SetDayButtons hands the articles out to the buttons and hangs each article's bytes on its button
// as custom data. DayBtnOnClick reads those bytes back, finds the goods through the number on the
// surrounding window, and passes the article's price on to labels, the buy button and QdCashShop.
// The custom data is thus the link between filling and clicking, and its size must match on both
// sides.
constexpr int32_t kDayButtons = 3;
// The frames run from FRM_INPUT0 to FRM_INPUT3, and the number is the count of articles the frame
// is laid out for, not a position.
constexpr int32_t kCellInputs = 4;
// The third button is kept for the unlimited article, except of this kind.
constexpr uint8_t kNoUnlimitedKind = 2;
// Shared by the kind SetDayButtons gets and the click kind 3 of DayBtnOnClick, which goes to
// PriceInForce unchanged.
constexpr int32_t kRenewKind = 3;

// Check and lock go together: whoever releases a button has to undo both, as DayBtnOnClick and
// ResetDayButtons do.
void ChooseButton(XUI::CXUI_CheckButton& kButton) {
  kButton.SetCheckState(true);
  kButton.SetClickLock(true);
}

}  // namespace

// A period of 0 means unlimited and has a text of its own, so the unit is not looked at. Otherwise
// number and unit are joined without a space: period 30 with unit 2 gives "30" followed by text
// 174, the one the gift box puts after its days. An unlisted unit, such as 3, leaves the bare
// number.
std::wstring lwCashShop::MakeDayText(const tagCashShopArticle& kArticle) {
  if (kArticle.iPeriod == 0) return TTW(178);
  std::wstring kUnit;
  switch (kArticle.byTimeUnit) {
    case 0: kUnit = TTW(176); break;
    case 1: kUnit = TTW(90004); break;
    case 2: kUnit = TTW(174); break;
    case 4: kUnit = TTW(50413); break;
    default: break;
  }
  return std::to_wstring(kArticle.iPeriod) + kUnit;
}

// Kind 3 alone takes the renewal price; any other number means the buying price. A caller with
// another renewal kind must map it first, as DayBtnOnClick does with 17.
int64_t lwCashShop::PriceInForce(const tagCashShopArticle& kArticle, int32_t iKind) {
  return iKind == kRenewKind ? kArticle.RenewPrice() : kArticle.BuyPrice();
}

// The currency follows the shop type here, while MakeDayPriceText goes by the buy type. A shop
// type other than 0 or 1 leaves the price with its trailing space and no currency.
std::wstring lwCashShop::MakePriceText(const tagCashShopArticle& kArticle, int32_t iKind) {
  const int32_t iShopType = QdCashShop::Instance().GetShopType();
  std::wstring kCurrency;
  if (iShopType == 0) kCurrency = TTW(403062);
  if (iShopType == 1) kCurrency = TTW(1819);
  return std::to_wstring(PriceInForce(kArticle, iKind)) + L" " + kCurrency;
}

// Joins period and price on one line for a dialog's label: the period text, " / ", the price, a
// space and the currency. Buy type 0 takes text 403062, any other 1819.
std::wstring lwCashShop::MakeDayPriceText(const tagCashShopArticle& kArticle, int32_t iKind) {
  const std::wstring kCurrency = TTW(QdCashShop::Instance().GetBuyType() == 0 ? 403062 : 1819);
  return MakeDayText(kArticle) + L" / " + std::to_wstring(PriceInForce(kArticle, iKind)) + L" " + kCurrency;
}

namespace {

std::wstring DayControlId(const wchar_t* pcStem, int32_t i) { return pcStem + std::to_wstring(i); }

void MoveDayControl(XUI::CXUI_Wnd* pkWnd, POINT3INT kAt) { pkWnd->VSetLocation3(kAt, true); }

// A dialog comes back as it was left: the rows an earlier goods moved are
// put back in order, top to bottom, before this goods' rows are laid out.
void RestoreDayRows(XUI::CXUI_Wnd& kDialog) {
  // Buttons and their labels are two separate sets of three, so each set is sorted and put back by
  // itself.
  for (const wchar_t* pcStem : {L"CBTN_DAY", L"FRM_DAY"}) {
    // All three places are read before the first control moves; moving while reading would lose a
    // place that is still to be given out.
    std::array<POINT3INT, kDayButtons> akAt;
    for (int32_t i = 0; i < kDayButtons; ++i) akAt[i] = FindChild(&kDialog, DayControlId(pcStem, i))->Location();
    // PlaceUnlimitedRow only swaps evenly spaced rows, so sorting by height recovers the order. If
    // buttons 2, 0 and 1 were left at y 100, 130 and 160, button 0 gets 100 again, button 1 130
    // and button 2 160.
    std::sort(akAt.begin(), akAt.end(), [](const POINT3INT& kA, const POINT3INT& kB) {
      return kA.y != kB.y ? kA.y < kB.y : kA.x < kB.x;
    });
    for (int32_t i = 0; i < kDayButtons; ++i) MoveDayControl(FindChild(&kDialog, DayControlId(pcStem, i)), akAt[i]);
  }
}

// A goods of one or two articles, one of them unlimited, shows the
// unlimited one's third button in the row after the others.
void PlaceUnlimitedRow(XUI::CXUI_Wnd& kDialog, const tagCashShopGoods& kGoods) {
  const size_t uiCount = kGoods.kArticles.size();
  // With three articles the unlimited one's button already stands in the last row, so nothing has
  // to move.
  if (kGoods.byKind == kNoUnlimitedKind || uiCount == 0 || uiCount > 2) return;
  bool bUnlimited = false;
  for (const auto& [kKey, kArticle] : kGoods.kArticles) bUnlimited = bUnlimited || kArticle.iPeriod == 0;
  if (!bUnlimited) return;
  for (const wchar_t* pcStem : {L"CBTN_DAY", L"FRM_DAY"}) {
    XUI::CXUI_Wnd* apk[kDayButtons];
    for (int32_t i = 0; i < kDayButtons; ++i) apk[i] = FindChild(&kDialog, DayControlId(pcStem, i));
    const POINT3INT kFirst = apk[0]->Location();
    const POINT3INT kSecond = apk[1]->Location();
    // The third row is worked out from the distance of the first two: rows at y 100 and 130 put it
    // at 160. This counts on RestoreDayRows having run before, so that buttons 0 and 1 really
    // stand in the first two rows.
    POINT3INT kBelow = kSecond;
    kBelow.y += kSecond.y - kFirst.y;
    // A lone unlimited article moves button 2 to the top and the two unused buttons below it. With
    // two articles button 0 keeps the top row, button 2 takes the second and the unused button 1
    // goes last.
    if (uiCount == 1) {
      MoveDayControl(apk[2], kFirst);
      MoveDayControl(apk[0], kSecond);
    } else {
      MoveDayControl(apk[2], kSecond);
    }
    MoveDayControl(apk[1], kBelow);
  }
}

// The row functions and the label code in SetDayButtons use these six controls without a null
// check, so a dialog has to pass this test first.
bool HasDayControls(XUI::CXUI_Wnd* pkDialog) {
  for (int32_t i = 0; i < kDayButtons; ++i) {
    if (FindChild(pkDialog, DayControlId(L"CBTN_DAY", i)) == nullptr || FindChild(pkDialog, DayControlId(L"FRM_DAY", i)) == nullptr) {
      return false;
    }
  }
  return true;
}

// The label carries the bytes of the article it describes, so text and custom data are replaced
// together.
void SetDayLabel(XUI::CXUI_Wnd* pkLabel, const std::wstring& kText, const std::array<uint8_t, tagCashShopArticle::kBytes>& kBytes) {
  pkLabel->VSetText(kText);
  pkLabel->ClearCustomData();
  pkLabel->SetCustomData(kBytes.data(), kBytes.size());
}

}  // namespace

// Works in two modes. A negative price means a list cell, where the frame for the article count is
// shown and a first choice is made. A price of 0 or more means a dialog, where the button whose
// price equals it is checked. In a cell, buttons are checked but not unchecked here, so
// ResetDayButtons has to run before, as ClearGoodsElement sees to.
void lwCashShop::SetDayButtons(XUI::CXUI_Wnd* pkWnd, const tagCashShopGoods& kGoods, int64_t i64Price, int32_t iKind) {
  if (pkWnd == nullptr) return;
  const bool bCell = i64Price < 0;
  XUI::CXUI_Wnd* pkButtons = pkWnd;
  if (bCell) {
    for (int32_t n = 0; n < kCellInputs; ++n) ShowChild(pkWnd, L"FRM_INPUT" + std::to_wstring(n), false);
    // Two articles show FRM_INPUT2, for example. If the frame is not there, a warning is logged
    // and the cell stays with its inputs hidden.
    pkButtons = FindChild(pkWnd, L"FRM_INPUT" + std::to_wstring(kGoods.kArticles.size()));
    if (pkButtons == nullptr) {
      UIScriptServices().AddWarnData(L"CAN'T CashShop FRM_INPUT", 1, 0);
      return;
    }
    pkButtons->VVisible(true);
  } else {
    if (!HasDayControls(pkWnd)) return;
    RestoreDayRows(*pkWnd);
    PlaceUnlimitedRow(*pkWnd, kGoods);
  }
  // The article iterator moves apart from the button number, because articles without a renewal
  // price are passed over and the unlimited one does not use up the current button.
  auto kNext = kGoods.kArticles.begin();
  int32_t iButtons = kDayButtons;
  for (int32_t i = 0; i < iButtons; ++i) {
    XUI::CXUI_CheckButton* pkButton = FindCheckButton(pkButtons, DayControlId(L"CBTN_DAY", i));
    if (pkButton == nullptr) continue;
    while (kNext != kGoods.kArticles.end() && iKind == kRenewKind && !kNext->second.HasRenewPrice()) ++kNext;
    // No article is left for this button, so it is hidden, in a dialog together with its label.
    if (kNext == kGoods.kArticles.end()) {
      pkButton->VVisible(false);
      pkButton->VSetText(L"");
      if (!bCell) ShowChild(pkWnd, DayControlId(L"FRM_DAY", i), false);
      continue;
    }
    const tagCashShopArticle& kArticle = kNext->second;
    ++kNext;
    XUI::CXUI_CheckButton* pkTarget = pkButton;
    int32_t iPlace = i;
    if (kGoods.byKind != kNoUnlimitedKind && kArticle.iPeriod == 0) {
      // The unlimited article takes the last button; this button waits for
      // the next article.
      iPlace = kDayButtons - 1;
      pkTarget = FindCheckButton(pkButtons, DayControlId(L"CBTN_DAY", iPlace));
      // The last button is now taken, so the loop ends one earlier, and stepping i back repeats
      // the current button. With a 30-day article and an unlimited one, button 0 gets the 30 days,
      // button 2 the unlimited, and button 1 comes round again, finds no article and is hidden.
      --iButtons;
      --i;
      if (pkTarget == nullptr) continue;
    }
    pkTarget->VVisible(true);
    const auto kBytes = kArticle.ToBytes();
    pkTarget->ClearCustomData();
    pkTarget->SetCustomData(kBytes.data(), kBytes.size());
    if (!bCell) {
      XUI::CXUI_Wnd* pkLabel = FindChild(pkWnd, DayControlId(L"FRM_DAY", iPlace));
      pkLabel->VVisible(true);
      SetDayLabel(pkLabel, MakeDayPriceText(kArticle, iKind), kBytes);
      // The chosen article is recognised by its price in force, so the caller must pass a price of
      // the same kind as iKind.
      const bool bChosen = PriceInForce(kArticle, iKind) == i64Price;
      pkTarget->SetCheckState(bChosen);
      pkTarget->SetClickLock(bChosen);
      continue;
    }
    pkTarget->VSetText(MakeDayText(kArticle));
    // Only the first button is chosen, whichever button the unlimited
    // article took.
    if (iPlace != 0 && kGoods.kArticles.size() != 1) continue;
    // A goods with a single article gets it chosen even on the last button. The cell's one FRM_DAY
    // label then shows the price of the chosen article.
    ChooseButton(*pkTarget);
    if (XUI::CXUI_Wnd* pkDay = FindChild(pkWnd, L"FRM_DAY")) SetDayLabel(pkDay, MakePriceText(kArticle, iKind), kBytes);
  }
}

// Brings the buttons back to blank, free and hidden, so that a reused cell does not keep the
// choice of the goods it showed before.
void lwCashShop::ResetDayButtons(XUI::CXUI_Wnd* pkInput) {
  for (int32_t i = 0; i < kDayButtons; ++i) {
    XUI::CXUI_CheckButton* pkButton = FindCheckButton(pkInput, L"CBTN_DAY" + std::to_wstring(i));
    if (pkButton == nullptr) continue;
    pkButton->VSetText(L"");
    pkButton->SetClickLock(false);
    pkButton->SetCheckState(false);
    pkButton->VVisible(false);
  }
}

namespace {

// These name some of the click kinds DayBtnOnClick is called with; the kind decides which window
// holds the goods number and where the price goes.
constexpr int32_t kCellClick = 0;
constexpr int32_t kPreviewRowClick = 9;
constexpr int32_t kBasketRowClick = 11;
constexpr int32_t kCheckedRowClick = 13;

// The goods and slot a clicked period belongs to: a basket row holds both,
// other windows the goods number alone.
bool ClickedGoods(XUI::CXUI_Wnd& kWindow, bool bRow, int32_t& iSlot, tagCashShopGoods& kGoods) {
  std::array<int32_t, 2> kSlotGoods{-1, 0};
  // The size has to match exactly: eight bytes of slot and goods number for a row, four bytes of
  // goods number otherwise. Without a row the slot stays -1.
  const bool bRead = bRow ? kWindow.GetCustomDataSize() == sizeof kSlotGoods &&
                                kWindow.CopyCustomDataTo(kSlotGoods.data(), sizeof kSlotGoods)
                          : kWindow.GetCustomDataSize() == sizeof(int32_t) &&
                                kWindow.CopyCustomDataTo(&kSlotGoods[1], sizeof(int32_t));
  if (!bRead) return false;
  iSlot = kSlotGoods[0];
  const QdCashShop& kShop = QdCashShop::Instance();
  // The goods on the list's current page are looked through first, the shop's other goods only if
  // that finds nothing.
  return kShop.FindShownGoods(kSlotGoods[1], kGoods) || kShop.FindGoods(kSlotGoods[1], kGoods);
}

XUI::CXUI_Wnd* TwoUp(XUI::CXUI_Wnd* pkWnd) {
  return pkWnd != nullptr && pkWnd->Parent() != nullptr ? pkWnd->Parent()->Parent() : nullptr;
}

}  // namespace

// Goes from the clicked button to its goods and article, moves the check mark, then stores the
// choice where the kind wants it and refreshes the cost. Both custom data reads come before any
// button changes, so a click whose data cannot be read leaves the buttons as they were.
void lwCashShop::DayBtnOnClick(lwUIWnd kButton, int32_t iKind) {
  auto* pkClicked = dynamic_cast<XUI::CXUI_CheckButton*>(kButton.GetWnd());
  if (pkClicked == nullptr || pkClicked->Parent() == nullptr) return;
  XUI::CXUI_Wnd* pkParent = pkClicked->Parent();
  XUI::CXUI_Wnd* pkGrand = pkParent->Parent() != nullptr ? pkParent->Parent() : pkParent;
  // Each row of a buy-all dialog names its own goods.
  const bool bRow = iKind == kBasketRowClick || iKind == kCheckedRowClick;
  // For a list cell the button sits in a FRM_INPUT frame, so the cell with the goods number is two
  // levels up. In preview and basket rows the direct parent carries it.
  XUI::CXUI_Wnd* pkWorking = bRow || iKind == kPreviewRowClick ? pkParent : pkGrand;
  int32_t iSlot = -1;
  tagCashShopGoods kGoods;
  std::array<uint8_t, tagCashShopArticle::kBytes> kBytes{};
  if (!ClickedGoods(*pkWorking, bRow, iSlot, kGoods)) return;
  if (pkClicked->GetCustomDataSize() != kBytes.size() || !pkClicked->CopyCustomDataTo(kBytes.data(), kBytes.size())) {
    return;
  }
  const tagCashShopArticle kArticle = tagCashShopArticle::FromBytes(kBytes);
  // The clicked button is released along with its neighbours, so it must be chosen after this
  // loop, not before.
  for (int32_t i = 0; i < kDayButtons; ++i) {
    if (XUI::CXUI_CheckButton* pkDay = FindCheckButton(pkParent, L"CBTN_DAY" + std::to_wstring(i))) {
      pkDay->SetCheckState(false);
      pkDay->SetClickLock(false);
    }
  }
  ChooseButton(*pkClicked);
  QdCashShop& kShop = QdCashShop::Instance();
  int64_t i64Price = 0;
  switch (iKind) {
    case kCellClick:
      // A cell only changes its price label; it has no total to refresh, hence the return.
      if (XUI::CXUI_Wnd* pkDay = FindChild(pkWorking, L"FRM_DAY")) SetDayLabel(pkDay, MakePriceText(kArticle, 1), kBytes);
      return;
    case 1: case 15: case 3: case 17:
      // 17 is turned into the renewal kind for the price, 3 already is that kind, and 1 and 15
      // give the buying price. The price is set even without a buy button, as the cost text below
      // needs it.
      i64Price = PriceInForce(kArticle, iKind == 17 ? kRenewKind : iKind);
      if (XUI::CXUI_Wnd* pkBuy = FindChild(pkWorking, L"BTN_BUY")) {
        kShop.SetCurPrice(i64Price);
        pkBuy->ClearCustomData();
        pkBuy->SetCustomData(kBytes.data(), kBytes.size());
        kShop.SetMileageGain(QdCashShop::CalcMileage(i64Price, kGoods.iMileagePercent) + kShop.CalcBonusMileage(i64Price));
      }
      break;
    case kPreviewRowClick:
      // The article is stored before the total is asked for, so that the total counts the new
      // period. The basket rows below keep the same order.
      kShop.SetPreviewArticle(kGoods.iGoodsNo, kArticle);
      i64Price = kShop.GetPreviewTotal();
      kShop.SetCurPrice(i64Price);
      pkWorking = TwoUp(pkWorking);
      break;
    case kBasketRowClick: case kCheckedRowClick:
      // A negative slot would turn into a huge index in the cast to size_t.
      if (iSlot < 0) return;
      kShop.SetBasketArticle(static_cast<size_t>(iSlot), kArticle);
      i64Price = iKind == kBasketRowClick ? kShop.GetBasketTotal() : GetCheckedBasketTotal();
      kShop.SetCurPrice(i64Price);
      // The row was needed for its goods; the cost text belongs to the window two levels above it,
      // which may be missing and is tested below.
      pkWorking = TwoUp(pkWorking);
      break;
    default:
      return;
  }
  if (pkWorking == nullptr) return;
  SetChildText(pkWorking, L"FRM_COST", std::to_wstring(i64Price));
  UpdateTotalCashExpression(lwUIWnd(pkWorking));
}
