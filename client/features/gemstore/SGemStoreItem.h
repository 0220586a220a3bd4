#pragma once
// A gem-store or event-store product: its CP cost (0: none) and the jewels
// it costs by item number.
#include <cstdint>
#include <map>

namespace Kt {
class Stream;
}

struct SGemStoreItem {
  int32_t iCP = 0;
  std::map<int32_t, int16_t> kJewels;

  // The product map of 17122 by item number, a repeated key keeping its
  // first value; false when the bytes do not hold it whole.
  static bool ReadMap(Kt::Stream& kPacket, std::map<int32_t, SGemStoreItem>& kOut);
};
