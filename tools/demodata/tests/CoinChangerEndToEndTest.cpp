// The coin changer, end to end: on a display of its own the character
// walks far south, then west until the coin changer stands beside him on
// screen, and a click on him opens his talk (17751), which the server
// answers with his store of coin goods; the client opens the coin
// changer's window with them. The first slot's check button picks the
// ruby and Buy pays for it in coins (14203: his store, kind 0, payment 1,
// item 30917, count 1): the server takes two of the three coins and gives
// the ruby into the first free bag slot, (3, 0). Recipes shows the coin
// making's recipe instead; picked, Make finds one coin where five are
// needed, warns and sends nothing. The store's first slot draws its goods,
// the ruby, with the ruby's icon.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the changer's chest once the character stands
// west of x -480 and south of y -850, where the guide's stands in his own
// talk's walk (the changer stands as far from that walk's end as the guide
// from his); the window at (40, 120): the first slot at (20, 20), its
// check button 80 x 20 at (0, 88) in it; Buy, Recipes and Make 110 x 36 at
// (20, 270), (145, 270) and (270, 270).
const std::initializer_list<StepRun::Place> kChanger = {{335, 375}, {300, 375}, {370, 375}, {265, 375}, {405, 375}};
constexpr int kPickX = 40 + 20 + 40, kPickY = 120 + 20 + 88 + 10;
constexpr int kButtonsY = 120 + 270 + 18;
constexpr int kBuyX = 40 + 20 + 55, kRecipesX = 40 + 145 + 55, kMakeX = 40 + 270 + 55;
// The first slot's icon 40 x 40 at (20, 0) in it: the ruby draws the medal
// icon's cell, a red ribbon (200, 40, 40) 8 x 14 at (16, 2) over a gold
// disc (230, 190, 40) 20 x 20 at (10, 16); its count's text stands over the
// ribbon's top rows.
constexpr int kIconX = 40 + 20 + 20, kIconY = 120 + 20;

TEST(CoinChangerEndToEndTest, TheChangersTalkOpensHisStoreWhoseCoinsBuyARubyButMakeNothing) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.WalkPast(XK_Down, false, -850.0f, true);
  run.WalkPast(XK_Left, true, -480.0f, true);
  run.Settle(1000);
  run.ClickUntil(kChanger, "[Demo] the player clicks the NPC 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A03, who answers", 5000);
  run.AwaitShown("[Demo] the coin changer opens", 20000);
  run.Settle(1000).Picture();
  run.Click(kPickX, kPickY).Settle(500).Click(kBuyX, kButtonsY).Settle(2000);
  run.Click(kRecipesX, kButtonsY).Await("[Demo] the coin changer shows its recipes", 20000);
  run.Settle(500).Click(kPickX, kPickY).Settle(500);
  run.Click(kMakeX, kButtonsY).Await("You do not have enough coins.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  // The changer, 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A03.
  const vtest::Bytes changer = {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C,
                                0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A, 0x03};
  run.ExpectSent(17751, changer);
  run.ExpectServed(" 17751: the coin changer's store opens (14202)");
  vtest::Bytes buy = changer;
  for (const uint8_t byte : {0x00, 0x01, 0xC5, 0x78, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}) buy.push_back(byte);
  run.ExpectSent(14203, buy);
  run.ExpectServed(" 14203: store purchase of 1 of item 30917 for 2 coins: at (3, 0) (12348)");
  EXPECT_EQ(run.Served().find(" 14501:"), std::string::npos) << "too few coins send no making";
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  const vtest::PngImage& store = pictures[0];
  EXPECT_TRUE(NearColour(store.At(kIconX + 20, kIconY + 14), 200, 40, 40, 30)) << "the ruby's ribbon";
  EXPECT_TRUE(NearColour(store.At(kIconX + 14, kIconY + 26), 230, 190, 40, 30)) << "the ruby's disc";
}

}  // namespace
}  // namespace demodata
