#pragma once
// The items an entry mode of a special ground shows for one class.
#include <cstdint>
#include <vector>

struct SEntryClassItem {
  int32_t iClassNo = 0;
  std::vector<int32_t> kItems;
};
