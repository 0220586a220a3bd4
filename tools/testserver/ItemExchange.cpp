/*
 * Checks a requested trade against the one fixed trade and carries it out on the session's bags.
 * The checks form one chain in which taking the material comes last, so a request refused by an
 * earlier check leaves the bags untouched. The taking and the giving add to the same event list,
 * which is sent as one item change after the result.
 */
#include "tools/testserver/ItemExchange.h"

#include <string>
#include <utility>
#include <vector>

#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void ItemExchange::Register(WorldPacketTable& table) {
  table.Add(kExchangeItem, [this](WorldStep& step, Kt::Stream& body) { return OnExchange(step, body); });
}

WorldAnswer ItemExchange::OnExchange(WorldStep& step, Kt::Stream& body) {
  int32_t kind = 0, target = 0;
  SItemPos pos;
  if (!ReadClientValue(body, kind) || !ReadClientValue(body, pos) || !ReadClientValue(body, target) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string asked = "item exchange of kind " + std::to_string(kind) + " from " + PosText(pos) +
                            " for item " + std::to_string(target);
  const Kt::GUID& session = step.key.SessionGuid;
  const int32_t most = m_kAmounts.MaxAmount(kTarget);
  std::vector<QdItemChangeEvent> events;
  // Each failing branch falls through to the shared refusal below the chain. The position only has
  // to hold the material: TakeHeld is given the item number and not the position.
  if (kind != kKind || target != kTarget) {
    step.Log(asked + " refused: no such trade");
  } else if (m_kBags.At(session, pos).ItemNo() != kMaterial) {
    step.Log(asked + " refused: the position does not hold item " + std::to_string(kMaterial));
  } else if (!RoomFor(session, m_kBags, kTarget, kGiven, most)) {
    step.Log(asked + " refused: no room");
  } else if (TakeHeld(step, m_kBags, "item exchange", kMaterial, kNeeded, events)) {
    const SItemPos given = *GiveHeld(session, m_kBags, kTarget, kGiven, most, events);  // RoomFor held
    step.Log(asked + ": given at " + PosText(given) + " (17132, 12348)");
    SendResult(step, kExchanged);
    step.Send(MakeItemChange(step.character.guid, events));
    return WorldAnswer::Taken;
  }
  SendResult(step, kRefused);
  return WorldAnswer::Taken;
}

void ItemExchange::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kExchangeItemResult);
  result.Push(code);
  // The target is pushed only after a success code, so a refusal's body is the code alone.
  if (code == kExchanged) result.Push(kTarget);
  step.Send(std::move(result));
}

}  // namespace testserver
