#pragma once
// The opening of a jewel box with its key (17141): the box's position,
// then the key's. One box and one key are used up and the box's jewel,
// the demo's ruby, goes into a stack with room or a free slot of the
// other items, told in one item change; the answer (17142) is the success
// code, the result kind and the jewel's item number. No box or no key at
// its place, or no room for the jewel, is refused with a log line and the
// failure's code.
#include <cstdint>
#include <vector>

#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemJewelBox {
 public:
  static constexpr int32_t kOpened = 0;
  // The refusals: no box, no key, no room for the jewel.
  static constexpr int32_t kNoBox = static_cast<int32_t>(0x8000441F);
  static constexpr int32_t kNoKey = static_cast<int32_t>(0x80004420);
  static constexpr int32_t kNoRoom = static_cast<int32_t>(0x80004422);
  // What every demo box holds, and the result kind of an item given.
  static constexpr int32_t kJewel = 30917;
  static constexpr int32_t kItemGiven = 1;

  ItemJewelBox(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnOpen(WorldStep& step, Kt::Stream& body);
  static void SendRefusal(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
