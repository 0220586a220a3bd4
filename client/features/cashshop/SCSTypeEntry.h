#pragma once
// One cash-shop type: the text number of its name and the item number of
// each of its keys.
#include <cstdint>
#include <map>

struct SCSTypeEntry {
  int32_t iTextNo = 0;
  std::map<int32_t, int32_t> kItems;
};
