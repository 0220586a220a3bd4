// The slime's crate after the first kill through the real client on a
// display of its own: this run's slime falls to one blow, and its crate
// lies beside its body on the player's side, not on its place. Left lying,
// it is still seen once the slime stands there again ten seconds later,
// clear of its body, and Space from where the player struck picks it up:
// the server's answer (12369) opens it and its item goes into the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The crate shows its faces' browns as their textures give them, unlit:
// the front (153, 89, 31), the sides (140, 82, 26), the lid (191, 128, 51).
bool CrateBrown(uint32_t pixel) {
  return NearColour(pixel, 153, 89, 31) || NearColour(pixel, 140, 82, 26) || NearColour(pixel, 191, 128, 51);
}
constexpr PixelArea kBelowTheHorizon{0, int(kHorizonRow), 1024, 740};

TEST(CrateAfterKillEndToEndTest, TheCrateLiesBesideTheSlimeStandingAgainAndSpacePicksItUp) {
  StepRun run;
  ASSERT_TRUE(SlimeOfOneBlow(run.Run() / "server/monster.xml"));
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  run.Walk(kSlimesSide);
  const size_t striking = run.Mark();
  run.StrikeUntil("[QdActor::RefreshHPGaugeBar] Actor:" + slime + " Current HP : 0");
  run.AwaitSince(striking, "OnRecvFromSwitch(60,", 20000);
  // Ten seconds after its death the slime stands on its place again.
  run.AwaitSince(striking, "CreatePilot " + slime + " - End Create Pilot", 60000);
  run.Settle(2000).Picture();
  const size_t picking = run.Mark();
  run.Tap(XK_space).AwaitSince(picking, "OnRecvFromSwitch(12369,", 20000);
  run.AwaitSince(picking, "OnRecvFromSwitch(12336,", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectServed("the monster drops the box ");
  run.ExpectServed("the player picks up the box ");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  const vtest::PngImage& standing = pictures[0];
  const PixelBox body = SlimeBox(standing);
  ASSERT_GT(body.right, body.left) << "the slime stands again";
  const PixelsFound crate = FindPixels(standing, kBelowTheHorizon, CrateBrown);
  ASSERT_GT(crate.count, 40) << "the crate seen";
  // Beside the body: the crate's middle lies outside the slime's box.
  const int middleX = (crate.box.left + crate.box.right) / 2, middleY = (crate.box.top + crate.box.bottom) / 2;
  EXPECT_FALSE(middleX >= body.left && middleX <= body.right && middleY >= body.top && middleY <= body.bottom)
      << "the crate at " << middleX << ", " << middleY << " inside the slime's " << body.left << "-" << body.right
      << ", " << body.top << "-" << body.bottom;
}

}  // namespace
}  // namespace demodata
