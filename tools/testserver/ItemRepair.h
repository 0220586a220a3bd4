#pragma once
// The repair of the player's equipment (14401): the NPC's GUID, then the
// positions to repair, none asking for everything the equipment slots
// hold. Each item there that has lost durability gets it back up to its
// maximum (the definition's maximum amount less the item's durability
// loss), and the repaired items are told in one item change of the repair
// cause (81). A position that holds nothing or needs no repair is logged
// and left alone; the demo's repairs cost nothing on the server.
#include <cstdint>
#include <vector>

#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemRepair {
 public:
  // The cause of the item change that carries repaired items.
  static constexpr uint32_t kRepairCause = 81;
  // The equipment slots a request without positions repairs.
  static constexpr uint8_t kEquippedKind = 7;
  static constexpr uint8_t kEquippedSlots = 32;
  // More positions than the bags hold slots is a broken request.
  static constexpr int32_t kMaxPositions = 256;

  ItemRepair(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnRepair(WorldStep& step, Kt::Stream& body);
  // Adds the event of the item at the position brought back to full
  // durability; false when there is nothing to repair there.
  bool Repair(WorldStep& step, const SItemPos& pos, bool asked, std::vector<QdItemChangeEvent>& events);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
