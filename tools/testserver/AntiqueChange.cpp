/*
 * Trades one antique for a chosen target item. The handler reads the whole body first, then tests
 * the request against the fixed constants, the bag position and the free room, and touches the
 * bags only when all three pass. A refusal is still answered and counts as Taken; only an
 * ill-formed body gives Malformed.
 */
#include "tools/testserver/AntiqueChange.h"

#include <algorithm>
#include <iterator>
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

void AntiqueChange::Register(WorldPacketTable& table) {
  // The handler captures this, so the object must outlive the table's use of it.
  table.Add(kChangeAntique, [this](WorldStep& step, Kt::Stream& body) { return OnChange(step, body); });
}

WorldAnswer AntiqueChange::OnChange(WorldStep& step, Kt::Stream& body) {
  Kt::GUID owner;
  int32_t storeKind = 0, antiqueNo = 0, target = 0;
  SItemPos pos;
  if (!ReadClientValue(body, owner) || !ReadClientValue(body, storeKind) || !ReadClientValue(body, pos) ||
      !ReadClientValue(body, antiqueNo) || !ReadClientValue(body, target) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string asked = "antique change of item " + std::to_string(antiqueNo) + " at " + PosText(pos) +
                            " into item " + std::to_string(target);
  const bool known = storeKind == kStoreKind && antiqueNo == kAntique &&
                     std::find(std::begin(kTargets), std::end(kTargets), target) != std::end(kTargets);
  const Kt::GUID& session = step.key.SessionGuid;
  if (!known) {
    step.Log(asked + " refused: no such change at store kind " + std::to_string(storeKind));
  } else if (m_kBags.At(session, pos).ItemNo() != antiqueNo) {
    step.Log(asked + " refused: the position does not hold it");
  } else if (!RoomFor(session, m_kBags, target, 1, m_kAmounts.MaxAmount(target))) {
    // Room is judged with the antique still in place, so a slot that its last piece would free is
    // not counted.
    step.Log(asked + " refused: no room");
  } else {
    // Both steps below add to this one list, so the loss and the gain go out in a single item
    // change.
    std::vector<QdItemChangeEvent> events;
    UseOneAt(session, m_kBags, pos, events);
    const SItemPos given = *GiveHeld(session, m_kBags, target, 1, m_kAmounts.MaxAmount(target), events);  // RoomFor held
    step.Log(asked + ": given at " + PosText(given) + " (17130, 12348)");
    SendResult(step, kChanged, target);
    step.Send(MakeItemChange(step.character.guid, events));
    return WorldAnswer::Taken;
  }
  SendResult(step, kRefused, 0);
  return WorldAnswer::Taken;
}

void AntiqueChange::SendResult(WorldStep& step, int32_t code, int32_t given) {
  Kt::Stream result(kChangeAntiqueResult);
  result.Push(code);
  // A refusal carries the code alone, so the given item passed with it is dropped.
  if (code == kChanged) result.Push(given);
  step.Send(std::move(result));
}

}  // namespace testserver
