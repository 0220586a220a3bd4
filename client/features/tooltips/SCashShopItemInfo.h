#pragma once
// What the cash-shop tooltip shows of an offer: its name, description,
// display kind and the items it delivers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SCashShopItemInfo {
  // Packages of this kind list each item's own price beside it.
  static constexpr int32_t kPricedPackage = 3;

  std::wstring name;
  std::wstring description;
  int32_t displayKind = 0;
  std::vector<std::pair<int32_t, int32_t>> package;  // item number, count
};
