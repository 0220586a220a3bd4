// The plus upgrade, end to end: on a display of its own the character
// finds the starting bag's sword and stone, U opens the plus window beside
// its working slots, the sword is dragged from its slot onto the window's
// source slot and Upgrade is pressed. After the arrow's spin the request
// (13001) leaves with the sword's place; the server answers with success
// (13002) and the item change that raises the sword to +1, which the
// window takes in again: the success line is written and the source is
// named "+1 Training sword".
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slot of the sword (the equipment bag's slot 10) lies at
// (50, 400) of the 1024 x 768 window, the plus window's source slot at
// (60, 160), each 40 wide; Upgrade is 140 x 36 at (130, 316).
constexpr int kSwordX = 70, kSwordY = 420, kSourceX = 80, kSourceY = 180, kUpgradeX = 200, kUpgradeY = 334;

TEST(PlusUpgradeEndToEndTest, TheDraggedSwordIsUpgradedToPlusOne) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_u).Await("[Demo] the plus window opens", 20000);
  run.Settle(1000).Point(kSwordX, kSwordY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("[Demo] the plus window names Training sword", 20000);
  run.Point(kUpgradeX, kUpgradeY).Button(true).Settle(200).Button(false)
      .Await("[Demo] the plus window names +1 Training sword", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  const std::string& after = run.After();

  // The spin ran before the request left.
  const size_t spun = after.find("[Demo] the plus upgrade spins");
  const size_t left = after.find("[Demo] the plus upgrade request leaves");
  ASSERT_NE(spun, std::string::npos) << after;
  EXPECT_NE(left, std::string::npos) << after;
  EXPECT_LT(spun, left);
  // The request as it travels, 26 bytes with its type: no NPC (a null
  // GUID), the sword at (1, 10), no protection, no success-rate items.
  vtest::Bytes expected(16, 0x00);
  for (const uint8_t byte : {0x01, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}) expected.push_back(byte);
  run.ExpectSent(13001, expected);
  run.ExpectServed("plus upgrade of item 30001 at (1, 10) to +1 (13002, 12348)");
  run.ExpectShown("The plus upgrade succeeded.");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
