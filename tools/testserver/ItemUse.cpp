/*
 * Reads an item-use body to its very end, and clears a bag place while telling the client.
 */
#include "tools/testserver/ItemUse.h"

#include <cstdint>

#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

bool ReadItemUse(Kt::Stream& body, SItemPos& place) {
  uint32_t serverTime = 0;
  return ReadClientValue(body, place) && ReadClientValue(body, serverTime) && AtBodyEnd(body);
}

void TakeUsedItem(PlayerBags& bags, WorldStep& step, const SItemPos& place, const QdBase_Item& before) {
  // The place is overwritten with an empty item, so a whole stack goes, not one piece.
  bags.Place(step.key.SessionGuid, place, QdBase_Item());
  step.Send(MakeItemChange(step.character.guid, {PositionChange(place, before, QdBase_Item())}));
}

}  // namespace testserver
