#pragma once
// The second player of the demo map, read from walker.xml: the account
// whose first character it is, where it stands when a player arrives, and
// the loop it goes through: walks (left or right, for a time, at the
// demo's running speed), stops (for a time) and chat lines it says; and the
// personal shop it keeps, when the file has one.
#include <cstdint>
#include <optional>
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

// The personal shop the walker keeps open (SHOP): its title over her and
// one article, a stack of an item sold by the piece for copper.
struct WalkerShop {
  std::wstring title;
  int32_t itemNo = 0;
  uint16_t count = 0;
  int64_t price = 0;  // copper a piece
};

struct DemoWalker {
  std::string account;
  POINT3 place;  // where its centre stands
  std::vector<WalkerStep> steps;  // in the loop's order, at least one walk or stop
  std::optional<WalkerShop> shop;
};

// False with "path:line: reason" when the file is broken, a value is out of
// range or the loop has no walk or stop.
bool LoadDemoWalker(const std::string& path, DemoWalker& walker, std::string& error);

}  // namespace testserver
