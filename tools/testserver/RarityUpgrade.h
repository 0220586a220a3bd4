#pragma once
// The rarity upgrade of an item in the bags (12999): the NPC's GUID, the
// element, the target's position, then the insurance's and the grade
// material's positions, each after its 0/1 flag. The target gains a rarity
// option on its first free option line and its rarity value grows; the
// answer is success (13000 code 0) and the item change of the upgrade's
// cause, which the client's upgrade window takes the item in again by. An
// empty target, or one whose four option lines are taken, is refused with a
// log line and its code. The demo's upgrades take no stones nor money on
// the server.
#include <cstdint>

#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class RarityUpgrade {
 public:
  static constexpr int32_t kUpgraded = 0;
  // 13000's refusals: nothing to upgrade, no option line left.
  static constexpr int32_t kNotUpgradable = 1;
  static constexpr int32_t kNoLineLeft = 9;
  // The cause of the item change, one of those the upgrade windows take.
  static constexpr uint32_t kRarityUpgradeCause = 54;
  // What a new line holds: the demo's power option at its first level.
  static constexpr uint32_t kOptionKind = 5;
  static constexpr uint32_t kOptionLevel = 1;
  // What an upgrade adds to the rarity value, below the field's 10 bits.
  static constexpr uint32_t kRarityStep = 50;
  static constexpr uint32_t kMaxRarity = 1023;

  explicit RarityUpgrade(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnUpgrade(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
};

}  // namespace testserver
