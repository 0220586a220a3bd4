// A level up through the real client on a display of its own: this run's
// slime falls to one blow and its 30 experience reach level 2 (this run's
// levels ask 30 for it). The server's level up (12419) shows the level
// anew (the demo's level script) and lights the player with the level up's
// gold, and nothing of it writes an error: every script and effect the
// client calls for it is the demo's.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "testing/TempDir.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The level up's light, gold (0.9, 0.7, 0.2) added to what lies below in
// a pool at the feet and a flare about the chest: warm and bright, its red
// well above its blue, which the player (green, blue, brown), the meadow
// and the path are not. The spot light's pool at the feet on the path can
// come near it, and the blow's numbers above the head are gold: the flare
// is looked for about the chest only, 60 either side of the middle column
// where the player stands, from below the head (row 450) to the belt
// (560).
bool LevelGold(uint32_t pixel) {
  const int red = int((pixel >> 16) & 0xFF), green = int((pixel >> 8) & 0xFF), blue = int(pixel & 0xFF);
  return red > 200 && green > 150 && red - blue > 110;
}
constexpr PixelArea kAboutTheChest{512 - 60, 450, 512 + 60, 560};

TEST(LevelUpEndToEndTest, ALevelUpShowsItsLevelAndLightWithoutAnError) {
  StepRun run;
  ASSERT_TRUE(SlimeOfOneBlow(run.Run() / "server/monster.xml"));
  const std::string levels = vtest::ReadFile(run.Run() / "server/levels.xml");
  const std::string second = "<LEVEL CLASS=\"1\" LEVEL=\"2\" EXPERIENCE=\"50\"";
  ASSERT_NE(levels.find(second), std::string::npos);
  vtest::WriteFile(run.Run() / "server/levels.xml",
                   std::regex_replace(levels, std::regex(second), "<LEVEL CLASS=\"1\" LEVEL=\"2\" EXPERIENCE=\"30\""));
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  run.Walk(kSlimesSide);
  run.Settle(1000).Picture();
  const size_t striking = run.Mark();
  run.StrikeUntil("[QdActor::RefreshHPGaugeBar] Actor:" + slime + " Current HP : 0");
  run.AwaitSince(striking, "[Demo] the level is shown anew", 20000);
  // The light lasts two seconds.
  run.Picture();
  ASSERT_TRUE(run.End());
  run.ExpectServed("the player reaches level 2 with 140 HP (12419)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNotShown("attempt to call");
  run.ExpectNotShown("Incorrect Effect Name");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  const int before = FindPixels(pictures[0], kAboutTheChest, LevelGold).count;
  const int after = FindPixels(pictures[1], kAboutTheChest, LevelGold).count;
  EXPECT_LT(before, 20) << "no gold before the level up";
  EXPECT_GT(after, 200) << "the level up's gold about the player";
}

}  // namespace
}  // namespace demodata
