#pragma once
// What the item making, the shine stone upgrade, the cooking and the
// lottery all end with: the server made the copper ring into the bag and
// the making's result window shows its icon.
namespace demodata {

class StepRun;

// Once the run ended: the server's log holds the ores taken and the
// making, the client wrote no script fault and the run no trouble; the
// last picture, taken once the result showed, holds the ring's icon in the
// result window.
void ExpectTheRingMade(StepRun& run);

}  // namespace demodata
