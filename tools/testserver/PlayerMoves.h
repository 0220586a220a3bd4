#pragma once
// What the player's client reports from the map, read into log lines: the
// action requests (13110), direction changes while moving (13116) and
// wall-stuck reports (13300). The log is what a test of the road reads.
#include <string>

#include "base/text/Stream.h"

namespace testserver {

// "action N of GUID enable E direction D start (x, y, z)"; false when the
// body ends before its fixed fields (the action's own data may follow).
bool DescribeActionRequest(Kt::Stream& body, std::string& line);
// "direction D at (x, y, z)"; false unless the body is exactly one update.
bool DescribeDirectionUpdate(Kt::Stream& body, std::string& line);
// "stuck, movable M at (x, y, z)"; false unless the body is exactly one report.
bool DescribeWallStuck(Kt::Stream& body, std::string& line);

}  // namespace testserver
