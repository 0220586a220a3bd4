// The cash shop's limited-sale list: four sale cells a page with their
// counts, periods, prices, dates and sale states.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/TimeStamp.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Builds one page of four sale cells and later brings the same cells up to date. FillLimitedList
// gathers the goods that have sale dates and a row of counts, sizes the page bar, and writes each
// cell through SetLimitedElement, which stores the goods number in the cell as custom data.
// RefreshLimitedList reads that number back to find the goods again, so it needs no page number.
// ClearLimitedElement removes the number, which makes a refresh pass the empty cell over.
constexpr int32_t kSalesPerPage = 4;
constexpr int32_t kNameWidth = 145;
constexpr uint8_t kUnitDays = 2;
constexpr uint8_t kUnitUnlimited = 3;
constexpr uint8_t kUnitCount = 4;
// The text children that ClearLimitedElement blanks and hides; FRM_LIMITTIME is only hidden there,
// as the next fill writes its text anew.
const wchar_t* const kSaleTexts[] = {L"FRM_STATETITLE", L"FRM_REMAIN",   L"FRM_LIMITEDTYPE",
                                     L"FRM_PRICE",      L"FRM_BEGINDAY", L"FRM_ENDDAY"};

// Copies the stored bits straight into the time object, so PackedTime has to stay trivially
// copyable and no larger than four bytes.
Kt::PackedTime Packed(uint32_t dwBits) {
  Kt::PackedTime kTime;
  std::memcpy(static_cast<void*>(&kTime), &dwBits, sizeof kTime);
  return kTime;
}

// Shows the child as well as writing it, because ClearLimitedElement may have hidden it when the
// cell was last empty.
void ShowText(XUI::CXUI_Wnd* pkCell, const wchar_t* pcId, const std::wstring& kText) {
  SetChildText(pkCell, pcId, kText);
  ShowChild(pkCell, pcId, true);
}

// "3 days", "unlimited" or "5 times" of the article's period.
std::wstring PeriodText(const tagCashShopArticle& kArticle) {
  if (kArticle.byTimeUnit == kUnitDays && kArticle.iPeriod != 0) {
    return std::to_wstring(kArticle.iPeriod) + TTW(700591);
  }
  // A day period of zero falls through to here and reads as unlimited: unit 2 with 30 gives "30"
  // and the day text, unit 2 with 0 gives text 178. A count of zero or another unit gives empty
  // text.
  if (kArticle.byTimeUnit == kUnitDays || kArticle.byTimeUnit == kUnitUnlimited) return TTW(178);
  if (kArticle.byTimeUnit == kUnitCount && kArticle.iPeriod != 0) return std::to_wstring(kArticle.iPeriod) + TTW(1709);
  return {};
}

}  // namespace

// iPage counts from zero, and sales keep the key order of kGoods, so a sale stays on its page
// while the map is unchanged. kSales holds pointers into that map and must not outlive this call.
void lwCashShop::FillLimitedList(XUI::CXUI_Wnd* pkShop, const std::map<int32_t, tagCashShopGoods>& kGoods,
                                 const CONT_CASHSHOP_TABLE3& kLimited, int32_t iPage) {
  std::vector<const tagCashShopGoods*> kSales;
  for (const auto& [iKey, kEntry] : kGoods) {
    // A sale without counts is dropped here rather than in the cell loop, so the total given to
    // the page bar matches what the cells can show.
    if (kEntry.dwSaleStart != 0 && kEntry.dwSaleEnd != 0 && kLimited.count(kEntry.iGoodsNo) != 0)
      kSales.push_back(&kEntry);
  }
  if (XUI::CXUI_Wnd* pkPageBar = FindChild(pkShop, L"FRM_PAGE")) {
    SetPageBar(*pkPageBar, static_cast<int32_t>(kSales.size()), kLimitedList);
  }
  XUI::CXUI_Wnd* pkList = ShowListFrame(pkShop, kLimitedList);
  // ShowListFrame also gives null when the view mode is refused, and the cells are then left
  // alone.
  if (pkList == nullptr || iPage < 0) return;
  // A page past the end leaves the cells as they were.
  const uint64_t uiFirst = static_cast<uint64_t>(iPage) * kSalesPerPage;
  // The product is taken in 64 bits so a large page cannot overflow. Equality is let through so
  // that an empty list on page 0 still clears its cells; with 8 sales, page 2 starts at 8 and
  // clears all four, while page 3 starts at 12 and returns.
  if (uiFirst > kSales.size()) return;
  size_t uiNext = static_cast<size_t>(uiFirst);
  QdCashShop& kShop = QdCashShop::Instance();
  // DoActionCashItem looks a goods number up among the shown goods first, so they are emptied here
  // and rebuilt along with the cells.
  kShop.ClearShownGoods();
  for (int32_t n = 0; n < kSalesPerPage; ++n) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkList, L"FRM_LIMITED_ELE" + std::to_wstring(n));
    // A missing cell uses up no sale: uiNext moves on only once a cell is there to take it.
    if (pkCell == nullptr) continue;
    if (uiNext >= kSales.size()) {
      ClearLimitedElement(pkCell);
      continue;
    }
    const tagCashShopGoods& kSale = *kSales[uiNext++];
    const auto kCounts = kLimited.find(kSale.iGoodsNo);
    if (kCounts == kLimited.end()) continue;
    SetLimitedElement(pkCell, kSale, kCounts->second);
    kShop.AddShownGoods(kSale);
  }
}

void lwCashShop::RefreshLimitedList(XUI::CXUI_Wnd* pkList) {
  const QdCashShop& kShop = QdCashShop::Instance();
  // Taken once, so all four cells are written from the same set of counts.
  const CONT_CASHSHOP_TABLE3 kLimited = kShop.GetLimitedTable();
  if (pkList == nullptr || kLimited.empty()) return;
  for (int32_t n = 0; n < kSalesPerPage; ++n) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkList, L"FRM_LIMITED_ELE" + std::to_wstring(n));
    int32_t iGoodsNo = 0;
    // Cells without a stored number, such as those ClearLimitedElement emptied, are passed over.
    if (pkCell == nullptr || !pkCell->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo) || iGoodsNo == 0) continue;
    tagCashShopGoods kGoods;
    const auto kCounts = kLimited.find(iGoodsNo);
    // Goods that have left either table keep what their cell shows until the next fill.
    if (kCounts != kLimited.end() && kShop.FindGoods(iGoodsNo, kGoods)) {
      SetLimitedElement(pkCell, kGoods, kCounts->second);
    }
  }
}

void lwCashShop::SetLimitedElement(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods,
                                   const SCashShopRecord3& kCounts) {
  const int32_t iTotal = kCounts.iValue1;
  const int32_t iRemaining = kCounts.iValue2;
  pkCell->ClearCustomData();
  // RefreshLimitedList reads this back as a four-byte integer, so size and type must match on both
  // sides.
  pkCell->SetCustomData(&kGoods.iGoodsNo, sizeof kGoods.iGoodsNo);
  SetFitTextToWnd(pkCell, kGoods.kName, L"...", kNameWidth);
  UpdateLimitedSaleState(pkCell, kGoods, kCounts);
  // Both counts are needed: a total of 0 means no limit, and with none left the sale state tells
  // the rest. 12 left of 50 reads as text 3540, a space, 12, text 403262 and 50.
  if (iRemaining != 0 && iTotal != 0) {
    ShowText(pkCell, L"FRM_REMAIN",
             TTW(3540) + L" " + std::to_wstring(iRemaining) + TTW(403262) + std::to_wstring(iTotal));
  } else {
    ShowChild(pkCell, L"FRM_REMAIN", false);
  }
  const bool bPriced = !kGoods.kArticles.empty();
  // Only the first article in key order is shown. Goods without articles get blank period and
  // price texts, which also wipes those of the goods the cell held before.
  const tagCashShopArticle kArticle = bPriced ? kGoods.kArticles.begin()->second : tagCashShopArticle();
  ShowText(pkCell, L"FRM_LIMITEDTYPE", bPriced ? PeriodText(kArticle) : std::wstring());
  ShowText(pkCell, L"FRM_PRICE", bPriced ? MakePriceText(kArticle, 1) : std::wstring());
  ShowText(pkCell, L"FRM_BEGINDAY", FormatSaleDate(Packed(kGoods.dwSaleStart)) + L"~");
  ShowText(pkCell, L"FRM_ENDDAY", FormatSaleDate(Packed(kGoods.dwSaleEnd)));
  ShowText(pkCell, L"FRM_LIMITTIME", TTW(iTotal != 0 ? 3508 : 3507));
  DrawGoodsIcon(FindChild(pkCell, L"IMG_ICON"), kGoods, 1.0f, kGoodsIconSize);
}

void lwCashShop::ClearLimitedElement(XUI::CXUI_Wnd* pkCell) {
  pkCell->VSetText(L"");
  pkCell->ClearCustomData();
  // Must come before the loop: ShowSaleState leaves FRM_STATETITLE visible, and the loop then
  // hides it.
  ShowSaleState(pkCell, kSaleNone);
  for (const wchar_t* pcId : kSaleTexts) {
    SetChildText(pkCell, pcId, L"");
    ShowChild(pkCell, pcId, false);
  }
  ShowChild(pkCell, L"FRM_LIMITTIME", false);
  ShowChild(pkCell, L"IMG_ICON", false);
}

// Without the game clock's time no state is shown.
void lwCashShop::UpdateLimitedSaleState(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods,
                                        const SCashShopRecord3& kCounts) {
  Kt::TimeStamp kNow;
  if (!Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(kNow)) {
    ShowSaleState(pkCell, kSaleNone);
    return;
  }
  // The clock's time is packed into the same form as the two dates so that SaleStateAt can compare
  // all three directly.
  ShowSaleState(pkCell, SaleStateAt(Kt::PackedTime(kNow), Packed(kGoods.dwSaleStart), Packed(kGoods.dwSaleEnd),
                                    kCounts.iValue1, kCounts.iValue2));
}
