#pragma once
// A category of the catalogue: where it hangs in the tree and, once the
// catalogue is built, the articles sold in it and its sub-categories.
#include <cstdint>
#include <map>
#include <string>

#include "client/features/cashshop/SCashArticle.h"

struct SCashShopRecord1;

struct SCashCategory {
  static SCashCategory FromRecord(const SCashShopRecord1& kRecord);

  uint8_t byLevel = 0;  // 0 top, 1 sub, 2 sub-sub
  uint8_t byOrder = 0;  // a top category's place among the tabs
  int32_t iTopParent = 0;
  int32_t iSubParent = 0;
  uint8_t byFlag = 0;
  std::wstring kName;
  std::map<int32_t, SCashArticle> kArticles;
  std::map<int32_t, SCashCategory> kChildren;
};
