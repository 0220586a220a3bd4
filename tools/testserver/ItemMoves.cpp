#include "tools/testserver/ItemMoves.h"

#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void ItemMoves::Register(WorldPacketTable& table) {
  table.Add(kItemMove, [this](WorldStep& step, Kt::Stream& body) { return OnMove(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kBags.Leave(session); });
}

WorldAnswer ItemMoves::OnMove(WorldStep& step, Kt::Stream& body) {
  SItemPos source, target;
  uint32_t clientTime = 0;
  Kt::GUID npc;
  if (!ReadClientValue(body, source) || !ReadClientValue(body, target) || !ReadClientValue(body, clientTime) ||
      !ReadClientValue(body, npc) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string refusal = Refusal(step, source, target);
  if (!refusal.empty()) {
    step.Log("item move " + PosText(source) + " -> " + PosText(target) + " refused: " + refusal);
    return WorldAnswer::Taken;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item moved = m_kBags.At(session, source);
  const QdBase_Item other = m_kBags.At(session, target);
  m_kBags.Swap(session, source, target);
  step.Send(MakeItemChange(step.character.guid,
                           {PositionChange(source, moved, other), PositionChange(target, other, moved)}));
  step.Log("the player moves item " + std::to_string(moved.ItemNo()) + " from " + PosText(source) + " to " +
           PosText(target) + " (12348)");
  return WorldAnswer::Taken;
}

std::string ItemMoves::Refusal(const WorldStep& step, const SItemPos& source, const SItemPos& target) const {
  if (source.x != PlayerBags::kOtherItems || target.x != PlayerBags::kOtherItems) {
    return "only the bag of other items is kept";
  }
  if (source == target) return "the item is already there";
  if (m_kBags.At(step.key.SessionGuid, source).IsEmpty()) return "nothing lies there";
  return "";
}

}  // namespace testserver
