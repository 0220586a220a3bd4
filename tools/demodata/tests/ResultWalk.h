#pragma once
// The demo's result screens one after another, as R on the meadow plays
// them: the boss result, then the mission result.

namespace demodata {

class StepRun;

// R, the pick of cube 1, its opening and the exit: the player stands on the
// meadow again.
void LeaveBossResult(StepRun& run);
// R after a boss result: the mission result until its bonus display ended.
void ShowMissionResult(StepRun& run);
// The mission result's exit: the player stands on the meadow again.
void LeaveMissionResult(StepRun& run);

}  // namespace demodata
