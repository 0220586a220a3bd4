// The party finder through the real client, on a display of its own. On
// the map the 9 key opens the finder, which asks for the parties looking
// for members (15035: a new list GUID and the finder's three choices, all
// 0); the server lists six parties in two pages (15036). Once the second
// page has come the finder keeps five: the tower's party leaves (its
// ground has the bit 0x10000), and each ground's definition gives the
// party's area kind: the meadow and the quarry are fields, the mine a
// mission ground (0x4), the crypt a dungeon (0x1) and the hall of 0x100
// its own kind. The party on the player's meadow comes first. The
// "Missions" button shows only the party of the mission ground, "All"
// every one again. The finder stands in the top left corner, clear of the
// player in the middle of the window.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The finder stands in the top left corner of the 1024 x 768 window,
// 460 x 360 at (8, 40); its buttons "All" at (20, 40) of it and
// "Missions" at (150, 40), 120 x 28.
constexpr int kAllX = 88, kAllY = 94;
constexpr int kMissionsX = 218, kMissionsY = 94;

constexpr const char* kEveryParty =
    "[Demo] the party finder's parties (page 1/1): Slime Patrol Meadow Field 2/4, Mine Delvers Hollow Mine Mission 1/4, "
    "Hall Seekers Sunken Hall Hall 3/4, Crypt Wardens Ashen Crypt Dungeon 1/4, Quarry Crew Old Quarry Field 2/4";

TEST(PartyFinderEndToEndTest, TheFinderListsThePartiesByTheirGroundsKinds) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_9).Await("[Demo] the party finder asks for the parties looking for members", 20000);
  run.Await(kEveryParty, 20000);
  run.Settle(500).Picture();
  run.Click(kMissionsX, kMissionsY)
      .Await("[Demo] the party finder's parties (page 1/1): Mine Delvers Hollow Mine Mission 1/4", 20000);
  run.Settle(500).Click(kAllX, kAllY).Await("[Demo] the party finder shows the area kind 0", 20000);
  run.Settle(1000);
  const bool listed = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(listed);
  ASSERT_EQ(pictures.size(), 1u);
  // The finder's panel (30, 40, 90) in its corner, below its title and
  // below its list; the middle of the window, where the player stands, is
  // not under it.
  for (const auto& [x, y] : {std::pair{20u, 50u}, std::pair{448u, 390u}}) {
    EXPECT_TRUE(NearColour(pictures[0].At(x, y), 30, 40, 90, 12)) << x << ", " << y << ": " << std::hex
                                                                   << pictures[0].At(x, y);
  }
  EXPECT_FALSE(NearColour(pictures[0].At(512, 384), 30, 40, 90, 12)) << std::hex << pictures[0].At(512, 384);

  run.ExpectShown("[Demo] the party finder's list begins");
  run.ExpectShown("[Demo] the party finder's list is complete", "the second page ends the list");
  run.ExpectShown("[Demo] the party finder shows the area kind 2");
  run.ExpectNotShown("Trial Climbers");
  run.ExpectNotShown("Tower of Trials");
  run.ExpectServed("the party finder's parties listed for the choices 0, 0, 0: six in two pages on channel 2 (15036)");
  // The request: a list GUID of the client's making, then the three
  // choices 0.
  std::smatch request;
  ASSERT_TRUE(std::regex_search(run.Served(), request, std::regex("15035: body ([0-9A-F]+)"))) << run.Served();
  const std::string body = request[1].str();
  ASSERT_EQ(body.size(), 2u * (16 + 12)) << body;
  EXPECT_NE(body.substr(0, 32), std::string(32, '0')) << "a new list GUID";
  EXPECT_EQ(body.substr(32), "000000000000000000000000");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
