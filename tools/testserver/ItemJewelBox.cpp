/*
 * Opens a box with a key, both named by position, and gives the jewel in exchange. The request
 * passes through the checks for box, key and room before the first change to the bags, and each
 * refusal sends its own code. The two uses and the gift then fill one event list in that order,
 * sent after the result.
 */
#include "tools/testserver/ItemJewelBox.h"

#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void ItemJewelBox::Register(WorldPacketTable& table) {
  table.Add(kJewelBoxOpen, [this](WorldStep& step, Kt::Stream& body) { return OnOpen(step, body); });
}

WorldAnswer ItemJewelBox::OnOpen(WorldStep& step, Kt::Stream& body) {
  SItemPos boxPos, keyPos;
  if (!ReadClientValue(body, boxPos) || !ReadClientValue(body, keyPos) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  // Both items are copied before they are used up, so the log line can still name their numbers.
  const QdBase_Item box = m_kBags.At(session, boxPos);
  const QdBase_Item key = m_kBags.At(session, keyPos);
  // One position named twice counts as a missing key, since a single item cannot serve as both. An
  // empty box position is reported first, even when the key is missing too.
  if (box.IsEmpty() || key.IsEmpty() || boxPos == keyPos) {
    step.Log("jewel box at " + PosText(boxPos) + " refused: " +
             (box.IsEmpty() ? "no box" : "no key at " + PosText(keyPos)));
    SendRefusal(step, box.IsEmpty() ? kNoBox : kNoKey);
    return WorldAnswer::Taken;
  }
  if (!RoomFor(session, m_kBags, kJewel, 1, m_kAmounts.MaxAmount(kJewel))) {
    step.Log("jewel box at " + PosText(boxPos) + " refused: no room for item " + std::to_string(kJewel));
    SendRefusal(step, kNoRoom);
    return WorldAnswer::Taken;
  }
  std::vector<QdItemChangeEvent> events;
  UseOneAt(session, m_kBags, boxPos, events);
  UseOneAt(session, m_kBags, keyPos, events);
  // The result is dereferenced unchecked because RoomFor was asked above for the same jewel, count
  // and stack limit.
  const SItemPos jewelPos = *GiveHeld(session, m_kBags, kJewel, 1, m_kAmounts.MaxAmount(kJewel), events);
  step.Log("jewel box " + std::to_string(box.ItemNo()) + " at " + PosText(boxPos) + " opened with key " +
           std::to_string(key.ItemNo()) + " at " + PosText(keyPos) + ": item " + std::to_string(kJewel) + " at " +
           PosText(jewelPos) + " (17142, 12348)");
  Kt::Stream result(kJewelBoxResult);
  result.Push(kOpened);
  result.Push(kItemGiven);
  result.Push(kJewel);
  step.Send(std::move(result));
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

void ItemJewelBox::SendRefusal(WorldStep& step, int32_t code) {
  Kt::Stream result(kJewelBoxResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
