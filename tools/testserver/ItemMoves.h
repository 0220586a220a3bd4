#pragma once
// The player's item moves in the bag of other items. A move request
// (12347: the source and target positions, the client's time, the GUID of
// the safe's NPC) is answered with the item change (12348) that empties or
// swaps the source and fills the target. A move out of or into another
// inventory, onto its own slot or from an empty slot is refused with its
// reason and answered with nothing.
#include <string>

#include "rules/items/SItemPos.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemMoves {
 public:
  explicit ItemMoves(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnMove(WorldStep& step, Kt::Stream& body);
  // Why the move is refused; empty when it is not.
  std::string Refusal(const WorldStep& step, const SItemPos& source, const SItemPos& target) const;

  PlayerBags& m_kBags;
};

}  // namespace testserver
