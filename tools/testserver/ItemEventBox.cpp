/*
 * Handles an item-use request only when the named position holds the festival box, and hands the
 * use of another item back as NotTaken with nothing sent. Room for the draw is tested before the
 * bags change, so a refusal costs the player nothing. On success the result goes out first, then
 * the box is used up, and the draw's item change comes last.
 */
#include "tools/testserver/ItemEventBox.h"

#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

void ItemEventBox::Register(WorldPacketTable& table) {
  table.Add(kItemUse, [this](WorldStep& step, Kt::Stream& body) { return OnUse(step, body); });
}

WorldAnswer ItemEventBox::OnUse(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  if (!ReadItemUse(body, place)) return WorldAnswer::Malformed;
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item box = m_kBags.At(session, place);
  if (box.ItemNo() != kFestivalBox) return WorldAnswer::NotTaken;
  Kt::Stream result(kEventBoxResult);
  // The box still lies in its slot during this test, so a slot that its use would free does not
  // count as room.
  if (!RoomFor(session, m_kBags, kDraw, 1, m_kAmounts.MaxAmount(kDraw))) {
    step.Log("item use of event box " + std::to_string(kFestivalBox) + " at " + PosText(place) +
             " refused: no room for item " + std::to_string(kDraw));
    // A refusal carries the code alone; the box and draw numbers follow only a success.
    result.Push(kRefused);
    step.Send(std::move(result));
    return WorldAnswer::Taken;
  }
  step.Log("item use of event box " + std::to_string(kFestivalBox) + " at " + PosText(place) + ": draws item " +
           std::to_string(kDraw) + " (17743, 12348)");
  result.Push(kDrawn);
  result.Push(kFestivalBox);
  result.Push(kDraw);
  step.Send(std::move(result));
  TakeUsedItem(m_kBags, step, place, box);
  std::vector<QdItemChangeEvent> events;
  GiveHeld(session, m_kBags, kDraw, 1, m_kAmounts.MaxAmount(kDraw), events);
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

}  // namespace testserver
