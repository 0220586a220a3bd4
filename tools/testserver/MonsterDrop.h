#pragma once
// The drop boxes of the demo map. When a session's monster dies, a box
// holding the monster's item lies beside its body, on the side of the
// player who struck it down, the player's alone (the add-unit notice 60
// with the box's record): out of the body of the monster that stands there
// again, within the pick-up key's reach of the striker but not under his
// feet. The player's pick-up request (12368: the looter's GUID, the box's
// GUID, nothing more) for a box lying there is answered with the pick-up
// answer (12369: the box opens, the looter recorded), the item change that
// puts the item into the player's bag of other items (12348, see
// PlayerBags) and, once the box has opened, its removal (12336). A request
// for another GUID than the player's, for a box of another session, for
// one that was taken or never lay there, or while the bag has no free slot
// (the box stays), is refused with its reason and answered with nothing.
// Nothing is kept when a session leaves.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

// How long the box's opening plays before the box is taken away.
constexpr uint32_t kBoxOpenMs = 1000;

class MonsterDrop {
 public:
  MonsterDrop(int32_t item, PlayerBags& bags) : m_iItem(item), m_kBags(bags) {}

  void Register(WorldPacketTable& table);
  // The session's monster fell on its place, struck from the striker's:
  // its box lies beside it (BoxPlace).
  void Drop(WorldStep& step, const POINT3& fell, const POINT3& striker);
  // Where the box lies: kBoxAside from where the monster fell, across the
  // ground (its height kept), along the way to the striker turned
  // clockwise by the angle whose cosine is 0.6 and sine 0.8 (53 degrees);
  // along x when the striker stands on the place.
  static POINT3 BoxPlace(const POINT3& fell, const POINT3& striker);
  // The monster's body is 25 across its middle, the box 10 about its own:
  // 50 leaves them apart. Turned so, the box lies 40 to 65 from a striker
  // 35 to 80 away (the strike's reach): out of the 30 the player picks up
  // by walking, within the pick-up key's 70.
  static constexpr double kBoxAside = 50.0;

 private:
  WorldAnswer OnPickUp(WorldStep& step, Kt::Stream& body);
  // Why the pick-up is refused; empty when it is not.
  std::string Refusal(const WorldStep& step, const Kt::GUID& looter, const Kt::GUID& box) const;
  // Tells the player of the item put at the slot.
  void GiveItem(WorldStep& step, const QdBase_Item& item, const SItemPos& slot);

  const int32_t m_iItem;
  PlayerBags& m_kBags;
  std::map<Kt::GUID, std::map<Kt::GUID, QdBase_Item>> m_kLying;  // by session GUID, the boxes lying and their items
};

}  // namespace testserver
