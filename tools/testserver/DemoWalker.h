#pragma once
// The second player of the demo map, read from walker.xml: the account
// whose first character it is, where it stands when a player arrives, and
// the loop it goes through: walks (left or right, for a time, at the
// demo's running speed) and stops (for a time).
#include <cstdint>
#include <string>
#include <vector>

#include "base/util/POINT3.h"

namespace testserver {

struct WalkerStep {
  bool walk = false;   // else it stands
  uint8_t facing = 0;  // direction code: 1 left, 2 right
  uint32_t ms = 0;
};

struct DemoWalker {
  std::string account;
  POINT3 place;  // where its centre stands
  std::vector<WalkerStep> steps;  // in the loop's order, at least one
};

// False with "path:line: reason" when the file is broken, a value is out of
// range or the loop is empty.
bool LoadDemoWalker(const std::string& path, DemoWalker& walker, std::string& error);

}  // namespace testserver
