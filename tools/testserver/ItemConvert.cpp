/*
 * Exchanges one kind of item for another at a fixed rate per conversion. The request is checked in
 * full, first against the conversion table and then for room, before the bags change; the taken
 * and given stacks are collected in one list of events. Each refusal is logged and answered with
 * its own code.
 */
#include "tools/testserver/ItemConvert.h"

#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void ItemConvert::Register(WorldPacketTable& table) {
  table.Add(kItemConvert, [this](WorldStep& step, Kt::Stream& body) { return OnConvert(step, body); });
}

WorldAnswer ItemConvert::OnConvert(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  int32_t materialNo = 0, conversions = 0;
  // A number of conversions outside 1 to kMaxConversions counts as malformed too, which bounds the
  // products below.
  if (!ReadClientValue(body, npc) || !ReadClientValue(body, materialNo) || !ReadClientValue(body, conversions) ||
      !AtBodyEnd(body) || conversions < 1 || conversions > kMaxConversions) {
    return WorldAnswer::Malformed;
  }
  const DemoConversion* row = m_kConversions.Find(materialNo);
  if (row == nullptr) {
    step.Log("item conversion refused: item " + std::to_string(materialNo) + " has no conversion");
    SendResult(step, kNoConversion);
    return WorldAnswer::Taken;
  }
  // Fits: at most 9999 conversions of at most 32767 items each.
  const int32_t scrolls = row->scrollCount * conversions;
  const Kt::GUID& session = step.key.SessionGuid;
  const int32_t most = m_kAmounts.MaxAmount(row->scrollNo);
  // Checked before anything is taken, so a lack of room costs the player nothing. A slot that the
  // taking would free does not count yet.
  if (!RoomFor(session, m_kBags, row->scrollNo, scrolls, most)) {
    step.Log("item conversion refused: no room for " + std::to_string(scrolls) + " of item " +
             std::to_string(row->scrollNo));
    SendResult(step, kNoRoom);
    return WorldAnswer::Taken;
  }
  std::vector<QdItemChangeEvent> events;
  // Widened before multiplying, so the product is formed in 64 bits. TakeHeld takes nothing when
  // it fails.
  if (!TakeHeld(step, m_kBags, "item conversion", row->soulNo, int64_t{row->soulCount} * conversions, events)) {
    SendResult(step, kTooFewSouls);
    return WorldAnswer::Taken;
  }
  // Taking items can only free space, so the room seen earlier is still there.
  const SItemPos pos = *GiveHeld(session, m_kBags, row->scrollNo, scrolls, most, events);  // RoomFor held
  step.Log("item conversion gives " + std::to_string(scrolls) + " of item " + std::to_string(row->scrollNo) + " at " +
           PosText(pos) + " (17172, 12348)");
  // The result goes out first, then a single notice with the taken stacks followed by the given
  // one.
  SendResult(step, kConverted);
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

void ItemConvert::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kItemConvertResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
