#pragma once
// The slime's drop picked up through the real client on its display: the
// player walks to the slime, strikes it down, its box falls and the
// pick-up key takes it into the bag. The X11 headers' macros stay in the
// files that include this one.
#include <cstddef>
#include <string>

#include "testing/ChildProcess.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {

struct SlimePickUp {
  std::string player;     // the player's GUID
  std::string slime;      // the slime's GUID
  std::string slimeDown;  // the client's line of the slime's HP at 0
  size_t killed = 0;      // the output's length once the slime is down
  bool up = false;        // the player stood within the strike's reach
  bool dropped = false;   // the box fell (60)
  bool answered = false;  // the pick-up was answered (12369)
  bool removed = false;   // the box was taken away (12336)
  // Set before: the folder of the client's screenshots, where it pictures
  // the player standing by the slime before the first blow and the box
  // lying where the slime fell.
  std::string pictureFolder;
  bool pictured = false;  // both pictures were taken
};

// The slime stands where it dies: no scripted steps carry it elsewhere.
// Before the server starts.
void KeepTheSlimeStill(const RoadRun& run);

// From the log-in on the map to the box's removal; each step only when the
// one before it passed.
void PickUpTheSlimesDrop(Display* x, vtest::ChildProcess& client, std::string& output, SlimePickUp& picked);

}  // namespace demodata
