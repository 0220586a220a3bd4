// The cash shop's goods list: ten goods cells a page.
#include <cstdint>
#include <iterator>
#include <string>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/ui/FitTextToWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Shows one page of the goods map in ten reused cells and notes in QdCashShop which goods are on
// show. A cell is cleared before it is filled, because the button and mark code of the other files
// relies on a blank cell. The goods number left on the cell and the noted goods are what a later
// click on a period button is resolved with.
constexpr int32_t kGoodsPerPage = 10;
// The name leaves room for the cell's price and buttons.
constexpr int32_t kNameMargin = 102;
constexpr int32_t kBuyKind = 1;
constexpr int32_t kGoodsInputs = 4;

}  // namespace

void lwCashShop::FillGoodsList(XUI::CXUI_Wnd* pkShop, const std::map<int32_t, tagCashShopGoods>& kGoods,
                               int32_t iPage) {
  if (iPage < 0) return;
  XUI::CXUI_Wnd* pkList = ShowListFrame(pkShop, kGoodsList);
  if (pkList == nullptr) return;
  auto kNext = kGoods.begin();
  // Pages count from 0, and the product is taken in 64 bits so a large page number cannot
  // overflow. With 23 goods, page 2 skips 20, fills three cells and clears seven.
  const uint64_t uiSkip = static_cast<uint64_t>(iPage) * kGoodsPerPage;
  // Moving the iterator past the end is not allowed, so a page beyond the last goods starts at the
  // end and clears the cells.
  kNext = uiSkip >= kGoods.size() ? kGoods.end() : std::next(kNext, static_cast<ptrdiff_t>(uiSkip));
  QdCashShop& kShop = QdCashShop::Instance();
  kShop.ClearShownGoods();
  for (int32_t n = 0; n < kGoodsPerPage; ++n) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkList, L"FRM_GOODS_ELE" + std::to_wstring(n));
    if (pkCell == nullptr) continue;
    if (kNext != kGoods.end()) {
      SetGoodsElement(pkCell, kNext->second);
      kShop.AddShownGoods(kNext->second);
      ++kNext;
    } else {
      ClearGoodsElement(pkCell);
    }
  }
}

void lwCashShop::SetGoodsElement(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods) {
  ClearGoodsElement(pkCell);
  SetFitTextToWnd(pkCell, kGoods.kName, L"...", pkCell->Width() - kNameMargin);
  pkCell->SetCustomData(&kGoods.iGoodsNo, sizeof kGoods.iGoodsNo);
  // The price of -1 selects the cell mode of SetDayButtons.
  SetDayButtons(pkCell, kGoods, -1, kBuyKind);
  SetGoodsMark(pkCell, kGoods);
  DrawPartsImage(pkCell, kGoods);
  DrawGoodsIconAndGold(pkCell, kGoods, 1.0f, kGoodsIconSize);
  EquipTest(pkCell, 0, kGoods, true);
}

void lwCashShop::ClearGoodsElement(XUI::CXUI_Wnd* pkCell) {
  pkCell->VSetText(L"");
  pkCell->ClearCustomData();
  for (const wchar_t* pcId : {L"IMG_NEW", L"IMG_COOL", L"IMG_MARK", L"IMG_MARK2", L"IMG_ICON", L"IMG_PARTS"}) {
    ShowChild(pkCell, pcId, false);
  }
  if (XUI::CXUI_Wnd* pkDay = FindChild(pkCell, L"FRM_DAY")) {
    pkDay->VSetText(L"");
    pkDay->ClearCustomData();
  }
  // All four inputs are reset, since the next goods may have another number of articles and so
  // show another frame.
  for (int32_t n = 0; n < kGoodsInputs; ++n) {
    if (XUI::CXUI_Wnd* pkInput = FindChild(pkCell, L"FRM_INPUT" + std::to_wstring(n))) ResetDayButtons(pkInput);
  }
}
