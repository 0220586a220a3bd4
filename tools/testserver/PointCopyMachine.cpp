/*
 * Keeps one machine's counts per session in a map, where the presence of an entry is what "in use"
 * means. Start writes the entry, OnKill changes it in place, and OnExchange removes it. Both
 * request handlers check the body first and then fetch the entry through InUse, so a request has
 * to follow a Start of the same session to have any effect.
 */
#include "tools/testserver/PointCopyMachine.h"

#include <string>
#include <utility>

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

std::string CountsText(int32_t charges, int32_t current, int32_t next, int32_t kills) {
  return std::to_string(charges) + " charges, " + std::to_string(current) + " of " + std::to_string(next) +
         " points, " + std::to_string(kills) + " kills";
}

}  // namespace

void PointCopyMachine::Register(WorldPacketTable& table) {
  table.Add(kKillByAccumPoint, [this](WorldStep& step, Kt::Stream& body) { return OnKill(step, body); });
  table.Add(kExchangeAccumPoint, [this](WorldStep& step, Kt::Stream& body) { return OnExchange(step, body); });
}

void PointCopyMachine::Start(WorldStep& step) {
  // The lookup creates the entry or finds the one in use, so a second Start puts all four counts
  // back to their opening values instead of adding to them.
  Machine& machine = m_kMachines[step.key.SessionGuid];
  machine = Machine{kCharges, kCurrentPoints, kNextPoints, kKills};
  Kt::Stream use(kCopyMachineUse);
  use.Push(step.character.name);
  use.Push(machine.charges);
  use.Push(machine.current);
  use.Push(machine.next);
  use.Push(machine.kills);
  step.Send(std::move(use));
  step.Log("point copy machine in use by " + MB(step.character.name) + ": " +
           CountsText(machine.charges, machine.current, machine.next, machine.kills) + " (13530)");
}

// The pointer leads into the map's own entry: changes through it last, and it must not be used
// once that entry is erased.
PointCopyMachine::Machine* PointCopyMachine::InUse(WorldStep& step, const char* what) {
  const auto found = m_kMachines.find(step.key.SessionGuid);
  if (found != m_kMachines.end()) return &found->second;
  step.Log(std::string(what) + " refused: the point copy machine is not in use");
  return nullptr;
}

WorldAnswer PointCopyMachine::OnKill(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Machine* machine = InUse(step, "monster kill by accumulated points");
  if (machine == nullptr) return WorldAnswer::Taken;
  // One kill is possible per Start. The first takes 120 points to 70 and the kills from 5 to 0; a
  // second is refused on the kills alone, although 70 would still cover the cost of 50.
  if (machine->kills == 0 || machine->current < kKillCost) {
    step.Log("monster kill by accumulated points refused: nothing to kill");
    return WorldAnswer::Taken;
  }
  machine->current -= kKillCost;
  machine->kills = 0;
  Kt::Stream update(kAccumPointUpdate);
  update.Push(machine->charges);
  update.Push(machine->current);
  update.Push(machine->next);
  update.Push(machine->kills);
  step.Send(std::move(update));
  step.Log("monster kill by accumulated points: " +
           CountsText(machine->charges, machine->current, machine->next, machine->kills) + " (13532)");
  return WorldAnswer::Taken;
}

WorldAnswer PointCopyMachine::OnExchange(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Machine* machine = InUse(step, "accumulated point exchange");
  if (machine == nullptr) return WorldAnswer::Taken;
  // Copied out before the erase, which destroys the entry that machine points to. The gain is 120
  // without a kill and 70 after one.
  const int32_t gained = machine->current;
  m_kMachines.erase(step.key.SessionGuid);
  Kt::Stream exchanged(kAccumPointExchanged);
  exchanged.Push(gained);
  step.Send(std::move(exchanged));
  step.Log("accumulated point exchange: " + std::to_string(gained) + " strategic points (13531)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
