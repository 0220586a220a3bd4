// The cash shop's basket on screen: its icons on the info panel's basket
// tab, the entries the player checks there and their total.
#include <cstdint>
#include <string>
#include <vector>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// The basket's icons draw smaller than the goods cells'; an empty one at
// its own size.
constexpr float kBasketScale = 0.571428f;
// Goods drawn at 70 pixels times 0.571428 come to almost exactly 40, so filled and empty cells
// look the same size.
constexpr int32_t kEmptyIconSize = 40;

std::wstring Numbered(const wchar_t* pcStem, int32_t n) { return pcStem + std::to_wstring(n); }

// A missing icon builder gives 0 cells, which makes the loops over the cells end at once.
int32_t CellCount(XUI::CXUI_Wnd* pkInfo) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(FindChild(pkInfo, L"BLD_ICON2"));
  return pkBuilder != nullptr ? pkBuilder->CountX() * pkBuilder->CountY() : 0;
}

XUI::CXUI_Wnd* BasketPanel() { return FindChild(FindActiveWindow(lwCashShop::kShopWindow), L"SFRM_INFO"); }

// The slots whose cell is checked and still shows the slot's goods.
std::vector<size_t> CheckedSlots() {
  std::vector<size_t> kSlots;
  XUI::CXUI_Wnd* pkInfo = BasketPanel();
  const std::vector<tagCashShopGoods>& kBasket = QdCashShop::Instance().Basket();
  const int32_t iCells = CellCount(pkInfo);
  for (int32_t n = 0; n < iCells && static_cast<size_t>(n) < kBasket.size(); ++n) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkInfo, Numbered(L"FRM_BASKET_ICON", n));
    XUI::CXUI_CheckButton* pkCheck = FindCheckButton(pkInfo, Numbered(L"BTN_SLOT_SELECT", n));
    int32_t iGoodsNo = 0;
    if (pkCell == nullptr || pkCheck == nullptr || !pkCheck->GetCheckState()) continue;
    // The number kept on the cell must still match the basket's entry. If the basket changed after
    // the icons were drawn, the check mark belongs to other goods and the slot is left out.
    if (!pkCell->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo) || iGoodsNo != kBasket[n].iGoodsNo) continue;
    kSlots.push_back(static_cast<size_t>(n));
  }
  return kSlots;
}

}  // namespace

// Slots and goods are appended in step, so entry i of one list belongs to entry i of the other.
// Neither list is cleared first; callers pass empty ones, or the result would also count what was
// in them.
bool lwCashShop::GetCheckedBasketGoods(std::vector<int32_t>& kSlots, std::vector<tagCashShopGoods>& kGoods) {
  const std::vector<tagCashShopGoods>& kBasket = QdCashShop::Instance().Basket();
  for (size_t uiSlot : CheckedSlots()) {
    if (kBasket[uiSlot].iGoodsNo == 0) continue;
    kSlots.push_back(static_cast<int32_t>(uiSlot));
    kGoods.push_back(kBasket[uiSlot]);
  }
  return !kGoods.empty();
}

int64_t lwCashShop::GetCheckedBasketTotal() {
  std::vector<int32_t> kSlots;
  std::vector<tagCashShopGoods> kGoods;
  GetCheckedBasketGoods(kSlots, kGoods);
  QdCashShop& kShop = QdCashShop::Instance();
  return kShop.PaidTotal(kGoods, kShop.GetBonusMileage());
}

void lwCashShop::DeleteSelectBasketItem(bool bAll) {
  QdCashShop& kShop = QdCashShop::Instance();
  if (bAll) {
    kShop.ClearBasket();
  } else {
    // The checked slots are gathered once, before the first removal, so the loop counts on a
    // removal leaving the other entries at their index.
    for (size_t uiSlot : CheckedSlots()) kShop.RemoveFromBasket(uiSlot, kShop.Basket()[uiSlot].iGoodsNo);
  }
  RefreshBasketView();
}

void lwCashShop::RefreshBasketView() {
  XUI::CXUI_Wnd* pkInfo = BasketPanel();
  XUI::CXUI_CheckButton* pkTab = FindCheckButton(FindChild(pkInfo, L"SFRM_CASH_TITLE"), L"BTN_TITLE_TAB2");
  if (pkTab != nullptr && pkTab->GetCheckState()) RefreshBasketIcons(pkInfo);
}

void lwCashShop::RefreshBasketIcons(XUI::CXUI_Wnd* pkInfo) {
  const std::vector<tagCashShopGoods> kBasket = QdCashShop::Instance().Basket();
  const int32_t iCells = CellCount(pkInfo);
  for (int32_t n = 0; n < iCells; ++n) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkInfo, Numbered(L"FRM_BASKET_ICON", n));
    if (pkCell == nullptr) continue;
    if (static_cast<size_t>(n) < kBasket.size() && kBasket[n].iGoodsNo != 0) {
      // Goods without a picture keep their cell and number: they can still
      // be checked and taken out.
      DrawGoodsIcon(pkCell, kBasket[n], kBasketScale, kGoodsIconSize);
      // Drawing hides a cell whose goods have no picture, so it must be shown again after the
      // draw, not before.
      pkCell->VVisible(true);
      pkCell->ClearCustomData();
      pkCell->SetCustomData(&kBasket[n].iGoodsNo, sizeof kBasket[n].iGoodsNo);
    } else {
      // Vacant slots, whose goods number is 0, and cells past the basket's end both come here and
      // are drawn from an empty goods.
      DrawGoodsIcon(pkCell, tagCashShopGoods(), 1.0f, kEmptyIconSize);
    }
  }
}
