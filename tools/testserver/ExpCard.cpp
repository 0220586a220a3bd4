#include "tools/testserver/ExpCard.h"

#include <cstdint>
#include <utility>

#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kCardSwitched = 0;

void SendCardResult(WorldStep& step, uint16_t type) {
  Kt::Stream result(type);
  result.Push(kCardSwitched);
  step.Send(std::move(result));
}

}  // namespace

void ExpCard::Register(WorldPacketTable& table) {
  table.Add(kExpCardStart, &ExpCard::OnStart);
  table.Add(kExpCardStop, &ExpCard::OnStop);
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

}  // namespace testserver
