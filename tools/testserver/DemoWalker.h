#pragma once
// The second player of the demo map, read from walker.xml: the account
// whose first character it is, where it stands when a player arrives, and
// the loop it goes through: walks (left or right, for a time, at the
// demo's running speed), stops (for a time) and chat lines it says.
#include <cstdint>
#include <string>
#include <vector>

#include "base/util/POINT3.h"

namespace testserver {

enum class WalkerStepKind { Walk, Stop, Say };

struct WalkerStep {
  WalkerStepKind kind = WalkerStepKind::Stop;
  uint8_t facing = 0;  // a walk's direction code: 1 left, 2 right
  uint32_t ms = 0;     // a walk's or stop's; a line is said at once
  std::wstring text;   // what it says
};

struct DemoWalker {
  std::string account;
  POINT3 place;  // where its centre stands
  std::vector<WalkerStep> steps;  // in the loop's order, at least one walk or stop
};

// False with "path:line: reason" when the file is broken, a value is out of
// range or the loop has no walk or stop.
bool LoadDemoWalker(const std::string& path, DemoWalker& walker, std::string& error);

}  // namespace testserver
