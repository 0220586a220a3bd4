#pragma once
// The demo's result screens one after another, as R on the meadow plays
// them: the boss result, then the mission result.
#include <cstddef>

namespace demodata {

class StepRun;

// The move back onto the meadow since the mark: the player stands there
// again and the map's keys reach the scripts.
void AwaitMeadow(StepRun& run, size_t since);

// R, the pick of cube 1, its opening and the exit: the player stands on the
// meadow again.
void LeaveBossResult(StepRun& run);
// R after a boss result: the mission result until its bonus display ended.
void ShowMissionResult(StepRun& run);
// The mission result's exit: the player stands on the meadow again.
void LeaveMissionResult(StepRun& run);

}  // namespace demodata
