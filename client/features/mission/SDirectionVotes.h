#pragma once
// The party's direction votes between two defence stages: each member's
// direction (1 left, 2 right), whether an item decided them and whether
// the master decides alone.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SDirectionVotes {
  static constexpr uint8_t kLeft = 1;
  static constexpr uint8_t kRight = 2;

  // False, the votes left as they were, for a body that ends early or a
  // count its bytes cannot hold.
  bool ReadFromPacket(Kt::Stream& kPacket);
  int32_t CountOf(uint8_t byDirection) const;

  std::map<Kt::GUID, uint8_t> kVotes;
  uint8_t byItemUsed = 0;
  uint8_t byMasterDecides = 0;
};
