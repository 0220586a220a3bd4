#pragma once
// The use (12422) of the demo's festival box, an event box: the box is
// used up and its draw, the demo's ruby, goes onto a stack with room or
// into a free slot of the other items, each told in an item change; the
// answer (17743) is the success code, the box's number and the item
// drawn. With no room for the ruby the use is refused with 0x80004429,
// and the box stays. The use of any other item is left to the other
// modules.
#include <cstdint>

#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemEventBox {
 public:
  static constexpr int32_t kDrawn = 0;
  static constexpr int32_t kRefused = static_cast<int32_t>(0x80004429);
  // The demo's event box and what it draws (demo/tables/item.txt).
  static constexpr int32_t kFestivalBox = 30918;
  static constexpr int32_t kDraw = 30917;

  ItemEventBox(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnUse(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
