/*
 * Sends the fixed outcome of a constellation run and takes the two requests that can follow it.
 * SendResult is static and gets its delay from the caller that plays the run; the handlers added
 * by Register accept only an empty body and keep no state.
 */
#include "tools/testserver/DemoConstellationResult.h"

#include <string>

#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void DemoConstellationResult::Register(WorldPacketTable& table) {
  table.Add(kConstellationRouletteStop, &DemoConstellationResult::OnRouletteStop);
  table.Add(kConstellationTurnAsk, &DemoConstellationResult::OnTurn);
}

void DemoConstellationResult::SendResult(WorldStep& step, uint32_t delayMs) {
  Kt::Stream result(kConstellationResult);
  // The count of members: the player alone, so one name follows.
  result.Push(uint32_t{1});
  result.Push(step.character.name);
  result.Push(kFirstReward);
  result.Push(kBoard);
  result.Push(kTarget);
  result.Push(int32_t{0});  // the item shown to the other members: none
  step.Send(std::move(result), delayMs);
}

WorldAnswer DemoConstellationResult::OnRouletteStop(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("the constellation's roulette stopped");
  return WorldAnswer::Taken;
}

WorldAnswer DemoConstellationResult::OnTurn(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream turn(kConstellationTurnResult);
  turn.Push(step.character.name);
  turn.Push(int32_t{2});
  // Slots count from 0, so 3 is the fourth slot, though the log line below prints it as 3.
  turn.Push(kTurnTarget);
  turn.Push(kTurnItem);
  step.Send(std::move(turn));
  step.Log("the constellation's second turn stops on slot " + std::to_string(kTurnTarget) + " (16613)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
