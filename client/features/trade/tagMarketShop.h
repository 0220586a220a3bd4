#pragma once
// One market shop as the shop list and the search results carry it. Shops
// order by grade (high first), then points (high first), then sequence
// number (low first); shops equal in all three are one key.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct tagMarketShop {
  // Two empty texts, the GUID and three 32-bit numbers.
  static constexpr uint64_t kMinSize = 4 + 4 + 16 + 4 + 4 + 4;

  std::wstring kShopName;
  std::wstring kSecondText;
  Kt::GUID kOwnerGuid;
  int32_t iGrade = 0;
  int32_t iPoints = 0;
  uint32_t dwSequence = 0;

  bool ReadFromPacket(Kt::Stream& kPacket);
  bool operator<(const tagMarketShop& kOther) const;
};
