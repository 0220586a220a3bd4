#pragma once
// The use (12422) of one of the demo's two bag extensions, the small and
// the large one (demo/tables/item.txt), which the client's item selector
// sends once the player chose one: it is logged with the bag and the slots
// the item adds, and answered with the item change that takes the used
// item away. The bag's new size itself is not played: the demo's bags keep
// their slots.
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class BagExtension {
 public:
  explicit BagExtension(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnUse(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
};

}  // namespace testserver
