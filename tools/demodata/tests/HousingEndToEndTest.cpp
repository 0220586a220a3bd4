// The demo house through the real client on a display of its own: on the
// meadow H asks for the town board, which lists the player's own house,
// and its Go in takes the player into the house map, whose interior the
// house unit builds with its two pieces. In the house H starts arranging;
// a right click on the bench opens the furniture menu, whose move holds
// the bench and turns it a quarter, and a left click puts it down: the
// server's log shows the move request with rotation 90. The screenshot
// taken then shows the bench turned. Before that the owner window's tax
// button asks for the house's record (kind 1), whose answer opens the tax
// payment window: the house of 123456 copper paid up to 2020 owes the most
// the rule counts, five weeks of 5 % (3 gold, 8 silver, 60 copper), though
// the demo has no town table, each count apart from its coin's word; Pay
// refuses for want of money and nothing reaches the server. In the house
// the chat keeps the place it has on the meadow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/HouseRunChecks.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the town board at (40, 120), its first row at
// (20, 60) in it and the row's Go in at (310, 2) in the row, 86 x 36.
constexpr int kGoInX = 40 + 20 + 310 + 43, kGoInY = 120 + 60 + 2 + 18;
// The owner window at (40, 120), its tax
// button at (14, 88) in it, 120 x 36; the payment window in the middle at
// (352, 279), its Pay at (110, 160) in it, 100 x 36.
constexpr int kTaxX = 40 + 14 + 60, kTaxY = 120 + 88 + 18;
constexpr int kPayX = 352 + 110 + 50, kPayY = 279 + 160 + 18;
// The camera looks at the room from the south-west: the bench, 60 long along
// x, shows left of the player, its front (0.35, 0.65, 0.35) below its top
// (0.45, 0.8, 0.45); turned, it runs away from the camera, and the plank
// floor (0.66, 0.5, 0.32) shows where its front was.
constexpr int kBenchX = 415, kBenchY = 466;
const std::vector<ExpectedPixel> kBefore = {{398, 470, 89, 166, 89}, {428, 430, 168, 128, 82}};
const std::vector<ExpectedPixel> kAfter = {{398, 470, 168, 128, 82}, {428, 430, 115, 204, 115}};

// The house sets the chat to its own preset; the demo's chat keeps its
// field place: the system list's lines in its 110 rows from 420, the chat
// list's from 540, nothing in the 10 rows between them, nor in the bar's
// margin under its edit (759 to 768). The column's left part only, clear
// of the house's light walls.
void ExpectTheChatAsOnTheField(const vtest::PngImage& picture) {
  EXPECT_GT(LightPixels(picture, 8, 420, 290, 110), 40) << "the system list's lines";
  EXPECT_GT(LightPixels(picture, 8, 540, 290, 180), 40) << "the chat list's lines";
  EXPECT_EQ(LightPixels(picture, 8, 530, 290, 10), 0) << "between the lists";
  EXPECT_EQ(LightPixels(picture, 8, 759, 290, 9), 0) << "under the chat bar's edit";
}

// The white of a word's letters: every channel above 215, which the
// yellow counts (255, 224, 128) never reach, not even where the picture's
// JPEG blurs their colour into the dark panel.
int WhitePixels(const vtest::PngImage& picture, uint32_t left, uint32_t top, uint32_t width, uint32_t height) {
  return LightPixels(picture, left, top, width, height, 215);
}

// The payment window at (352, 279): its counts in yellow, each in its box
// 90 rows down: gold at 70, 44 wide, copper at 228, 24 wide; the white
// words after them, "gold" at 116 and "copper" at 254. No white letter
// lies in a count's box.
void ExpectEachCoinApartFromItsWord(const vtest::PngImage& picture) {
  const uint32_t top = 279 + 90 + 2;
  EXPECT_EQ(WhitePixels(picture, 352 + 70, top, 44, 16), 0) << "the gold count's box";
  EXPECT_EQ(WhitePixels(picture, 352 + 228, top, 24, 16), 0) << "the copper count's box";
  EXPECT_GT(WhitePixels(picture, 352 + 116, top, 36, 16), 10) << "the word gold";
  EXPECT_GT(WhitePixels(picture, 352 + 254, top, 52, 16), 10) << "the word copper";
}

TEST(HousingEndToEndTest, TheBenchTurnedInThePlayersHouse) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_h).Await("[Demo] the town board shows Greenhollow house 1 / ", 20000);
  run.Settle(1000).Click(kGoInX, kGoInY).Await("[QdHome] the interior is built with 2 pieces", 20000);
  run.Settle(3000).Picture();
  run.Click(kTaxX, kTaxY).Await("[Demo] the house tax window shows FRM_COIN3: 60", 20000);
  run.Settle(500).Picture();
  run.Settle(500).Click(kPayX, kPayY).Await("[Demo] the house tax payment is not sent", 10000);
  run.Tap(XK_h).Await("[Demo] arranging the house", 10000);
  const size_t before = run.Mark();
  // The menu answers the button's press, which the click reads past.
  run.RightClick(kBenchX, kBenchY).Settle(1000);
  run.Require(run.Output().find("[Demo] the furniture menu moves the chosen piece", before) != std::string::npos,
              "the furniture menu never took the piece");
  run.Click(kBenchX, kBenchY).Settle(2000).Picture();
  ASSERT_TRUE(run.End());
  // The town board's list (kind 0) and going home to town 1, house 1.
  run.ExpectServed(" 17219: body 00\n");
  run.ExpectServed(" 17203: body 010001000000\n");
  // The interior holding its unit asks for the house's record (kind 7).
  run.ExpectServed(" 17209: body 01000100000007\n");
  // The tax button's request for the same house (kind 1); no payment.
  run.ExpectServed(" 17209: home info of kind 1: the house's record (17211)");
  EXPECT_EQ(run.Served().find(" 17254:"), std::string::npos) << "a payment without the money";
  for (const char* shown : {"[Demo] the house tax window shows FRM_COIN1: 3",
                            "[Demo] the house tax window shows FRM_COIN2: 8",
                            "[Demo] the house tax window shows FRM_LIMIT_PAYMENT_VALUE: 1/29 0:00",
                            "[Demo] the message box says: You do not have the money for the tax."}) {
    run.ExpectShown(shown);
  }
  ExpectQuarterTurnedMove(run.Served());
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  const std::vector<std::string> shots = ScreenShots(run.Run().Pictures());
  ASSERT_EQ(shots.size(), 3u);
  ExpectPixels(shots[0], kBefore);
  ExpectPixels(shots[2], kAfter);
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 3u);
  ExpectTheChatAsOnTheField(pictures[0]);
  ExpectEachCoinApartFromItsWord(pictures[1]);
}

}  // namespace
}  // namespace demodata
