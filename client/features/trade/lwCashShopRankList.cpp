// The cash shop's ranking: the ten who spent most, with what they spent.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopRank.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Writes names and amounts into the ranking's cells in the order the list arrives, without sorting
// it.
constexpr size_t kRankCells = 10;
constexpr int32_t kCashText = 403062;

}  // namespace

void lwCashShop::FillRankList(XUI::CXUI_Wnd* pkShop, const std::vector<tagCashShopRank>& kRanks) {
  XUI::CXUI_Wnd* pkList = FindChild(pkShop, L"FRM_RANK");
  // An empty list leaves the cells as they were.
  if (kRanks.empty() || pkList == nullptr) return;
  for (size_t n = 0; n < std::min(kRanks.size(), kRankCells); ++n) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkList, L"FRM_RANK_ELE" + std::to_wstring(n));
    // n counts both ranks and cells, so a missing cell drops its own rank and the others keep
    // their places.
    if (pkCell == nullptr) continue;
    pkCell->VSetText(kRanks[n].kName);
    SetChildText(pkCell, L"FRM_CASH_TEXT", std::to_wstring(kRanks[n].i64Amount) + L" " + TTW(kCashText));
  }
}
