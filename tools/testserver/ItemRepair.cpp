/*
 * Answers the repair request by raising item counts, since the count field holds an item's
 * remaining durability. OnRepair checks the body, then hands each position to Repair, which
 * rewrites the item in the session's bags and adds an event to a shared list. The list goes out as
 * one item change after the last position, and an empty list sends nothing.
 */
#include "tools/testserver/ItemRepair.h"

#include <algorithm>
#include <string>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void ItemRepair::Register(WorldPacketTable& table) {
  table.Add(kRepair, [this](WorldStep& step, Kt::Stream& body) { return OnRepair(step, body); });
}

WorldAnswer ItemRepair::OnRepair(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  int32_t count = 0;
  // A negative count is ruled out before the cast, and the bytes left must match the list exactly:
  // a count of 0 allows none after it.
  if (!ReadClientValue(body, npc) || !ReadClientValue(body, count) || count < 0 || count > kMaxPositions ||
      body.RemainSize() != static_cast<uint32_t>(count) * sizeof(SItemPos)) {
    return WorldAnswer::Malformed;
  }
  std::vector<QdItemChangeEvent> events;
  if (count == 0) {
    step.Log("repair of all equipment asked");
    for (uint8_t slot = 0; slot < kEquippedSlots; ++slot) Repair(step, SItemPos(kEquippedKind, slot), false, events);
  }
  for (int32_t i = 0; i < count; ++i) {
    SItemPos pos;
    if (!ReadClientValue(body, pos)) return WorldAnswer::Malformed;
    Repair(step, pos, true, events);
  }
  if (events.empty()) {
    step.Log("repair: nothing to repair");
    return WorldAnswer::Taken;
  }
  step.Send(MakeItemChange(step.character.guid, events, kRepairCause));
  return WorldAnswer::Taken;
}

// asked governs only the log lines; the sweep over the equipment passes false, or each empty or
// undamaged slot would write one.
bool ItemRepair::Repair(WorldStep& step, const SItemPos& pos, bool asked, std::vector<QdItemChangeEvent>& events) {
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, pos);
  if (before.IsEmpty()) {
    if (asked) step.Log("repair at " + PosText(pos) + " refused: nothing lies there");
    return false;
  }
  // The count field holds no more than 16 bits.
  const int32_t full = std::min<int32_t>(
      m_kAmounts.MaxAmount(before.ItemNo()) - static_cast<int32_t>(before.EnchantInfo().GetDurabilityLoss()), 0xFFFF);
  // With a maximum of 100 and a loss of 10, full is 90: a count of 40 rises to 90, one of 90 or
  // more stays. A loss above the maximum makes full negative, which also ends here.
  if (full <= static_cast<int32_t>(before.Count())) {
    if (asked) step.Log("repair at " + PosText(pos) + ": item " + std::to_string(before.ItemNo()) + " needs none");
    return false;
  }
  QdBase_Item after = before;
  after.SetCount(static_cast<uint16_t>(full));
  m_kBags.Place(step.key.SessionGuid, pos, after);
  events.push_back(ChangedInPlace(pos, before, after));
  step.Log("repair of item " + std::to_string(before.ItemNo()) + " at " + PosText(pos) + " from " +
           std::to_string(before.Count()) + " to " + std::to_string(full) + " (12348)");
  return true;
}

}  // namespace testserver
