#pragma once
// A def-store product's key: item number, store type, order index.
#include <cstdint>
#include <tuple>

struct SDefGemStoreKey {
  int32_t iItemNo = 0;
  int32_t iStoreType = 0;
  int32_t iOrderIndex = 0;

  bool operator<(const SDefGemStoreKey& kOther) const {
    return std::tie(iItemNo, iStoreType, iOrderIndex) <
           std::tie(kOther.iItemNo, kOther.iStoreType, kOther.iOrderIndex);
  }
};
