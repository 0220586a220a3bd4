// The preview set bought together through the real client. On a display of
// its own the Y key opens the cash shop, whose preview shows a copy of the
// player's character; the second tab lists the scroll and the shop sword,
// whose try-on button puts the sword on the character, and the preview's
// icon row names it. The buy-set button opens the set's dialog with the sword's
// price (150), the cash (1000) and what is left (850); its button buys the
// set: the server reads the 40-byte purchase of buy kind 10, lowers the
// cash and puts the sword, timed, into the cash inventory. The scroll's
// buy dialog then shows the cash left (850).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): the second tab at (130, 40), 100 x 24; the
// goods cells at (20, 80) and (210, 80), 180 x 120, each with its try-on
// button at (4, 84), 32 x 24, and its buy button at (40, 76), 100 x 36;
// the buy-set button at (360, 350), 100 x 36; the set's dialog at
// (362, 254), its button at (100, 190), 100 x 36.
constexpr int kSecondTabX = 392, kSecondTabY = 186, kSecondTryX = 442, kSecondTryY = 310, kBuySetX = 622,
              kBuySetY = 502, kSetBuyX = 512, kSetBuyY = 462, kFirstBuyX = 322, kFirstBuyY = 308;
// The preview at (812, 174) of the screen, 200 x 150: its panel's blue
// (24, 30, 64) inside a 2-pixel frame, the character's room; the icon row
// under it.
constexpr uint32_t kViewX = 812, kViewY = 174, kViewW = 200, kRoomBottom = kViewY + 150 - 4;

// The pixels of a rectangle of the view that are not the panel's blue.
int NotPanel(const vtest::PngImage& picture, uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
  return PixelsNotNear(picture, left, top, right, bottom, 24, 30, 64);
}

// The character's room inside the frame; left of the body, 43 x 50 from
// (835, 185), the room the sword's blade crosses.
int CharacterPixels(const vtest::PngImage& picture) {
  return NotPanel(picture, kViewX + 4, kViewY + 4, kViewX + kViewW - 4, kRoomBottom);
}
int SwordPixels(const vtest::PngImage& picture) { return NotPanel(picture, 835, 185, 878, 235); }

TEST(CashShopPreviewSetEndToEndTest, TheGoodsTriedOnAreBoughtTogether) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the preview shows the character", 20000);
  run.Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Settle(1500).Picture();
  run.Click(kSecondTabX, kSecondTabY).Await("[Demo] the cash shop lists Scrolls: 103 111", 20000);
  run.Click(kSecondTryX, kSecondTryY).Await("[Demo] the preview tries on goods 111", 20000);
  run.Await("[Demo] the preview wears: 30391", 20000);
  run.Settle(1500).Picture();
  run.Click(kBuySetX, kBuySetY).Await("[Demo] the set's dialog shows cost 150, cash 1000, left 850", 20000);
  run.Click(kSetBuyX, kSetBuyY).Await("OnRecvFromSwitch(12348,", 20000);
  run.Click(kFirstBuyX, kFirstBuyY).Await("[Demo] the buy dialog shows cash 850", 20000);
  ASSERT_TRUE(run.End());

  // Kind 10, one entry: goods 111, time unit 1, seven days; no mileage; the catalogue's null GUID.
  run.ExpectServed("16206: body 0A010000006F00000001070000000000000000000000" + std::string(32, '0'));
  run.ExpectServed("16206: cash shop purchase of 40 bytes, kind 10, 1 goods");
  run.ExpectServed("16206: the player buys goods 111 (item 30391 into (4, 0)) for 150 cash, 850 left");
  EXPECT_NE(run.Output().find("OnRecvFromSwitch(16209,"), std::string::npos);
  run.ExpectNoTrouble();
  // Both pictures show the preview's blue panel with the character over
  // it, in the room above the icon row.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  for (const vtest::PngImage& picture : pictures) {
    EXPECT_TRUE(NearColour(picture.At(kViewX + 10, kViewY + 10), 24, 30, 64)) << "panel " << std::hex
                                                                              << picture.At(kViewX + 10, kViewY + 10);
    const int character = CharacterPixels(picture);
    EXPECT_GT(character, 400) << "the character in the preview";
    EXPECT_LT(character, 20000) << "the view covers its panel";
  }
  // The sword rises left of the body, where the panel showed before.
  EXPECT_LT(SwordPixels(pictures[0]), 10) << "nothing left of the body before the try-on";
  EXPECT_GT(SwordPixels(pictures[1]), 40) << "the sword tried on";
}

}  // namespace
}  // namespace demodata
