#pragma once
// The player's item moves between the four bags (inventories 1 to 4) and
// the worn equipment (inventory 7). A move request (12347: the source and
// target positions, the client's time, the GUID of the safe's NPC) is
// answered with the item change (12348) that empties or swaps the source
// and fills the target; a worn position's event is told as equipping or
// taking off, which the client's model follows. An item put onto a worn
// slot must be equipment of that slot whose level, class and gender limits
// the player meets. A move out of or into another inventory, onto its own
// slot, from an empty slot or onto a worn slot the item does not fit is
// refused with its reason and answered with nothing.
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemMoves {
 public:
  static constexpr uint8_t kWornKind = 7;

  ItemMoves(PlayerBags& bags, const DemoItemAmounts& items) : m_kBags(bags), m_kItems(items) {}

  void Register(WorldPacketTable& table);
  // Whether the character's bags keep its worn weapon (from its first move
  // on, in whichever session): then they hold all it wears.
  bool Seated(const Kt::GUID& character) const { return m_kSeated.count(character) != 0; }

 private:
  WorldAnswer OnMove(WorldStep& step, Kt::Stream& body);
  // The weapon the character first enters the map wearing, kept with the
  // bags from its first move on.
  void SeatWornWeapon(const WorldStep& step);
  // Why the move is refused; empty when it is not.
  std::string Refusal(const WorldStep& step, const SItemPos& source, const SItemPos& target) const;
  // Why the item may not lie at the worn position; empty when it may.
  std::string WearRefusal(const WorldStep& step, const QdBase_Item& item, const SItemPos& pos) const;

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kItems;
  std::set<Kt::GUID> m_kSeated;  // the characters whose worn weapon the bags keep
};

}  // namespace testserver
