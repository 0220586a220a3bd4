#pragma once
// A category of the cash shop: where it hangs in the tree, whether its tab
// can be chosen and, once the catalogue is built, the goods sold in it and
// its sub-categories.
#include <cstdint>
#include <map>
#include <string>

#include "client/features/trade/tagCashShopGoods.h"

struct SCashShopRecord1;

struct tagCashShopCategory {
  static tagCashShopCategory FromRecord(const SCashShopRecord1& kRecord);

  uint8_t byLevel = 0;  // 0 top, 1 sub, 2 sub-sub
  uint8_t byOrder = 0;  // a top category's place among the tabs
  int32_t iTopParent = 0;
  int32_t iSubParent = 0;
  uint8_t byFlag = 0;  // non-zero: its tab can be chosen
  std::wstring kName;
  std::map<int32_t, tagCashShopGoods> kArticles;
  std::map<int32_t, tagCashShopCategory> kChildren;  // in display order
};
