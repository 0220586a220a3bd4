#pragma once
// The upgrade of a pet item to the next class of its line (19111): the pet
// item's position, then the client's server time. A pet item of the bags
// whose class is of step 0 or 1 (the class number's last digit) becomes
// the next class at the same level, told by an item change of its place
// (12348); a place without a pet item, or a pet at a later step, is
// refused with a log line and nothing sent. The demo's pets upgrade free:
// their class definitions carry the no-cost ability.
#include <cstdint>

#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PetUpgrade {
 public:
  static constexpr int32_t kLastUpgradableStep = 1;

  explicit PetUpgrade(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnUpgrade(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
};

}  // namespace testserver
