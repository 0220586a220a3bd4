#include "tools/demodata/tests/ResultWalk.h"

#include <cstddef>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {

namespace {

// Cube 1 of the boss result, as its own run works it out; the boss
// result's exit in its panel (200 x 56 at (412, (768 - 56) x 0.92 = 655),
// the button 140 x 36 30 and 10 in) and the mission result's in its reward
// panel (420 x 124 at (302, (768 - 124) x 0.95 = 611), the button at 264,
// 62 in).
constexpr int kCubeX = 388, kCubeY = 289;
constexpr int kBossExitX = 512, kBossExitY = 683;
constexpr int kMissionExitX = 636, kMissionExitY = 691;

}  // namespace

void AwaitMeadow(StepRun& run, size_t since) {
  run.AwaitSince(since, "OnRecvFromSwitch(13011,", 60000);
  // The map's keys reach the scripts once the player stands on it again.
  run.AwaitSince(since, "[QdWorld] AddPlayerObject", 30000);
  run.Settle(2000);
}

void LeaveBossResult(StepRun& run) {
  run.Tap(XK_r).Await("[Demo] the boss result is asked for", 20000);
  run.Await("QdBossComplete::ReadFromPacket 2", 20000);
  run.Await("[Demo] the result form shows", 60000);
  run.Settle(1000);
  const size_t picking = run.Mark();
  run.Click(kCubeX, kCubeY).AwaitSince(picking, "QdBossComplete::ReadFromPacketSelect", 20000);
  run.Await("QdBossComplete::ReadFromPacketOpen", 20000);
  // The cube opens, the white flash, the panels and the bonus: the exit
  // shows.
  run.AwaitSince(picking, "[Demo] the result's exit shows", 60000);
  run.Settle(500);
  const size_t leaving = run.Mark();
  run.Click(kBossExitX, kBossExitY).AwaitSince(leaving, "[Demo] the result's exit is pressed", 20000);
  AwaitMeadow(run, leaving);
}

void ShowMissionResult(StepRun& run) {
  run.Tap(XK_r).Await("[Demo] the mission result is asked for", 20000);
  run.Await("QdMissionComplete::ReadFromPacket 1", 20000);
  run.Await("[Demo] the mission result shows", 20000);
  run.Await("[Demo] the mission's bonus panel shows", 90000);
  // The roulette stops 9.2 s after it began; the bonus display then ends.
  run.Await("SendPacket(13464)", 40000);
  run.Settle(1000);
}

void LeaveMissionResult(StepRun& run) {
  const size_t ending = run.Mark();
  run.Click(kMissionExitX, kMissionExitY).AwaitSince(ending, "[Demo] the mission result's exit is pressed", 20000);
  AwaitMeadow(run, ending);
}

}  // namespace demodata
