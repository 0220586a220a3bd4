#pragma once
// Which ranking list: realm, ranking type and class filter name a list; the
// page rides along for the window, which keeps the whole key as its 16-byte
// custom data.
#include <cstdint>
#include <tuple>

#pragma pack(push, 1)
struct SRankingKey {
  int32_t iRealm = 0;
  int32_t iType = 0;
  int32_t iClass = 0;
  int32_t iPage = 0;

  // Lists are told apart by realm, type and class only.
  bool operator<(const SRankingKey& kOther) const {
    return std::tie(iRealm, iType, iClass) < std::tie(kOther.iRealm, kOther.iType, kOther.iClass);
  }
};
#pragma pack(pop)
static_assert(sizeof(SRankingKey) == 16, "the window's custom data");
