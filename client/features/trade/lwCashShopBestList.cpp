// The cash shop's best list: five goods of the best group with their price.
#include <cstdint>
#include <iterator>
#include <list>
#include <string>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kBestCells = 5;
constexpr uint8_t kBestGroup = 6;
constexpr int32_t kBestNameMargin = 4;
// The best cells show the goods' picture at four sevenths.
constexpr float kBestScale = 0.571428f;

}  // namespace

void lwCashShop::FillBestList(XUI::CXUI_Wnd* pkShop) {
  std::list<tagCashShopGoods> kBest;
  if (QdCashShop::Instance().GetDisplayGroupGoods(kBest, kBestGroup) == 0) return;
  XUI::CXUI_Wnd* pkList = FindChild(pkShop, L"FRM_BEST");
  if (pkList == nullptr) return;
  auto kNext = kBest.begin();
  for (int32_t n = 0; n < kBestCells; ++n) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkList, L"FRM_BEST_ELE" + std::to_wstring(n));
    if (pkCell == nullptr) break;
    ShowChild(pkCell, L"IMG_ICON", false);
    std::wstring kName;
    std::wstring kCash;
    if (kNext != kBest.end()) {
      // Goods without a price leave their cell empty.
      if (!kNext->kArticles.empty()) {
        kName = kNext->kName;
        kCash = std::to_wstring(kNext->kArticles.begin()->second.BuyPrice()) + TTW(403062);
        DrawGoodsIconAndGold(pkCell, *kNext, kBestScale, kGoodsIconSize);
      }
      ++kNext;
    }
    if (XUI::CXUI_Wnd* pkName = FindChild(pkCell, L"FRM_NAME_TEXT")) {
      SetFitTextToWnd(pkName, kName, L"...", pkName->Width() - kBestNameMargin);
    }
    SetChildText(pkCell, L"FRM_CASH_TEXT", kCash);
  }
}
