/*
 * Answers the experience card requests: switching on, switching off and using up a full card.
 * Start and stop keep no state, so a stop is accepted without a start before it. Only the use of a
 * full card looks into the bags, and it only reads them.
 */
#include "tools/testserver/ExpCard.h"

#include <cstdint>
#include <string>
#include <utility>

#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kCardAnswerOk = 0;  // the success of every card answer

// The body is the 32-bit result alone, which suits the two switch answers; OnUseFull builds its
// own packet because the experience must follow the result.
void SendCardResult(WorldStep& step, uint16_t type) {
  Kt::Stream result(type);
  result.Push(kCardAnswerOk);
  step.Send(std::move(result));
}

}  // namespace

void ExpCard::Register(WorldPacketTable& table) {
  table.Add(kExpCardStart, &ExpCard::OnStart);
  table.Add(kExpCardStop, &ExpCard::OnStop);
  table.Add(kExpCardUseFull, [this](WorldStep& step, Kt::Stream& body) { return OnUseFull(step, body); });
}

WorldAnswer ExpCard::OnStart(WorldStep& step, Kt::Stream& body) {
  SItemPos card;
  if (!ReadClientValue(body, card) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("experience card at " + PosText(card) + " switched on (17192)");
  SendCardResult(step, kExpCardStarted);
  return WorldAnswer::Taken;
}

WorldAnswer ExpCard::OnStop(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("experience card switched off (17194)");
  SendCardResult(step, kExpCardStopped);
  return WorldAnswer::Taken;
}

// The book's position is only logged, not looked up. The const handler and the const bag reference
// keep this path from changing a bag.
WorldAnswer ExpCard::OnUseFull(WorldStep& step, Kt::Stream& body) const {
  SItemPos card, book;
  if (!ReadClientValue(body, card) || !ReadClientValue(body, book) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  SExpCardInfo record;
  // A card without such a record gives 0 experience, and the answer is still a success. The value
  // is held as int64_t, so the packet's second field stays 64 bits wide.
  const int64_t experience = m_kBags.At(step.key.SessionGuid, card).GetExtendData(record) ? record.value : 0;
  step.Log("full experience card at " + PosText(card) + " used with the book at " + PosText(book) + ", " +
           std::to_string(experience) + " experience (17196)");
  Kt::Stream result(kExpCardUsedFull);
  result.Push(kCardAnswerOk);
  result.Push(experience);
  step.Send(std::move(result));
  return WorldAnswer::Taken;
}

}  // namespace testserver
