#pragma once
// The cash-shop gacha's operations the costume mix shares: the item-list
// request, the messages of the server's results and the earned-item notice.
#include <cstdint>

class QdBase_Item;

class QdCSGachaMgr {
 public:
  static constexpr uint16_t kItemListRequest = 17504;

  static void RequestItemList();
  // Codes without a text show nothing.
  static void ShowResultError(uint32_t uiResult);
  static void NotifyEarnItem(const QdBase_Item& kItem);
};
