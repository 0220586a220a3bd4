#include "tools/testserver/CostumeMix.h"

#include <string>

#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kGroupWeight = 10;
constexpr uint32_t kPositionBytes = 2;

// One group of a rule: the roulette part, three bytes of padding, its weight.
void PushGroup(Kt::Stream& list, uint8_t part) {
  list.Push(part);
  for (int i = 0; i < 3; ++i) list.Push(uint8_t{0});
  list.Push(kGroupWeight);
}

void PushRule(Kt::Stream& list, int32_t points, uint32_t groups) {
  list.Push(points);  // the rule's number: the points it needs
  list.Push(points);
  list.Push(groups);
  PushGroup(list, CostumeMix::kNormalPart);
  if (groups > 1) PushGroup(list, CostumeMix::kAdvancedPart);
}

}  // namespace

void CostumeMix::PushTables(Kt::Stream& list) {
  list.Push(uint32_t{2});
  PushRule(list, kFirstLevel, 1);
  PushRule(list, kSecondLevel, 2);
  list.Push(uint32_t{5});
  for (int32_t grade = 1; grade <= 5; ++grade) {
    list.Push(grade);
    list.Push(grade * 10);
  }
}

void CostumeMix::Register(WorldPacketTable& table) { table.Add(kCostumeMixAsk, &CostumeMix::OnMix); }

WorldAnswer CostumeMix::OnMix(WorldStep& step, Kt::Stream& body) {
  uint32_t count = 0;
  if (!ReadClientValue(body, count) || body.RemainSize() != uint64_t{count} * kPositionBytes) {
    return WorldAnswer::Malformed;
  }
  step.Send(Kt::Stream(kCostumeMixNothing));
  step.Log("the costume mix finds nothing to mix in " + std::to_string(count) + " slots (17523)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
