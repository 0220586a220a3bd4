#include "tools/testserver/ItemConvert.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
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
  if (!HasRoom(step, row->scrollNo, scrolls)) {
    step.Log("item conversion refused: no room for " + std::to_string(scrolls) + " of item " +
             std::to_string(row->scrollNo));
    SendResult(step, kNoRoom);
    return WorldAnswer::Taken;
  }
  std::vector<QdItemChangeEvent> events;
  if (!TakeHeld(step, m_kBags, "item conversion", row->soulNo, int64_t{row->soulCount} * conversions, events)) {
    SendResult(step, kTooFewSouls);
    return WorldAnswer::Taken;
  }
  GiveScrolls(step, row->scrollNo, scrolls, events);
  SendResult(step, kConverted);
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

QdBase_Item ItemConvert::Scrolls(int32_t scrollNo, int32_t count) {
  QdBase_Item scrolls = NewItem(scrollNo);
  scrolls.SetCount(static_cast<uint16_t>(count));
  return scrolls;
}

bool ItemConvert::HasRoom(const WorldStep& step, int32_t scrollNo, int32_t count) const {
  const int32_t most = m_kAmounts.MaxAmount(scrollNo);
  if (count > std::min(most, 0xFFFF)) return false;
  const Kt::GUID& session = step.key.SessionGuid;
  return m_kBags.StackFor(session, Scrolls(scrollNo, count), most) || m_kBags.FreeSlots(session) > 0;
}

bool ItemConvert::GiveScrolls(WorldStep& step, int32_t scrollNo, int32_t count, std::vector<QdItemChangeEvent>& events) {
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item given = Scrolls(scrollNo, count);
  const std::optional<SItemPos> stack = m_kBags.StackFor(session, given, m_kAmounts.MaxAmount(scrollNo));
  const std::optional<SItemPos> pos = stack ? stack : m_kBags.Put(session, given);
  if (!pos) return false;
  const QdBase_Item before = stack ? m_kBags.At(session, *pos) : QdBase_Item();
  QdBase_Item after = given;
  if (stack) {
    after = before;
    after.SetCount(static_cast<uint16_t>(before.Count() + count));
    m_kBags.Place(session, *pos, after);
  }
  events.push_back(PositionChange(*pos, before, after));
  step.Log("item conversion gives " + std::to_string(count) + " of item " + std::to_string(scrollNo) + " at " +
           PosText(*pos) + " (17172, 12348)");
  return true;
}

void ItemConvert::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kItemConvertResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
