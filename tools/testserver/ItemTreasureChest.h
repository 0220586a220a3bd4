#pragma once
// The demo's treasure chest: the ask for the chest table (20806, the
// server time) is answered with the one chest and its key (20805), and
// the opening (20804: the chest's position, the key's, the server time)
// uses both up and puts the chest's reward, the demo's ruby, onto a stack
// with room or into a free slot of the other items, told in one item
// change; the answer (20803) is the success code and the reward's number.
// A place holding nothing, a chest or key not of the table, or no room for
// the reward is refused with a log line and the failure's code.
#include <cstdint>
#include <vector>

#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemTreasureChest {
 public:
  static constexpr int32_t kDone = 0;
  // The refusals: a key not of the chest, a chest not of the table, an
  // empty place, no room for the reward.
  static constexpr int32_t kWrongKey = static_cast<int32_t>(0x80004CC1);
  static constexpr int32_t kWrongChest = static_cast<int32_t>(0x80004CC2);
  static constexpr int32_t kNothingThere = static_cast<int32_t>(0x80004CC3);
  static constexpr int32_t kNoRoom = static_cast<int32_t>(0x80004CC4);
  // The demo's chest, its key and its reward (demo/tables/item.txt).
  static constexpr int32_t kChest = 30919;
  static constexpr int32_t kKey = 30920;
  static constexpr int32_t kReward = 30917;

  ItemTreasureChest(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnTableAsked(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnOpen(WorldStep& step, Kt::Stream& body);
  // The refusal's code for the pair at the places, 0 when they open.
  int32_t Refusal(WorldStep& step, const SItemPos& chestPos, const SItemPos& keyPos) const;
  static void SendResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
