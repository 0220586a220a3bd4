#pragma once
// What the item making and the shine stone upgrade both end with: the
// server made the copper ring into the bag and the making's result window
// shows its icon.
#include <string>

#include "tools/demodata/tests/DisplayRun.h"

namespace demodata {

// The server's log (served) holds the making, the client's output since
// the map (shown, of the whole output) no script fault and the run no
// trouble; the one screenshot, taken once the result showed (pictured),
// holds the ring's icon in the result window.
void ExpectTheRingMade(DisplayRun& run, const std::string& output, const std::string& shown,
                       const std::string& served, bool pictured);

}  // namespace demodata
