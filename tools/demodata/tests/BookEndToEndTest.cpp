// The book through the real client on a display of its own: on the map K
// opens the rank page, whose request (16305) the server's log shows; the
// server's first answer also announces the event quest (17401), which
// opens the event quest window with its title, and marks the demo map
// visited, which the world page beside the page's heading then names with
// its monster. The ranking (16307) fills
// the page's first two lines, the rival first and the player's character
// second, and the player's own line; the third line stays empty. The
// event quest's button, hovered, shows the status tooltip's count of the
// asked item, none of three. The quest page's list beside the own line's
// heading names the demo's one quest, open to the player. K closes the
// book again. The screenshot taken with both windows open shows the
// panels, the filled lines' names and an empty third line. A click on the
// world page's slime opens its model preview, named with its map, whose
// view draws the slime over the preview's blue panel. K closes the book
// with the event quest window; the event quest's button opens the window
// again, and T then talks to the guide of the event quest: he says its
// talk and the hand-in goes to the server (17402, the guide's GUID), which
// refuses it, none of the three jellies being carried.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the book at (146, 174), its page at (156, 214),
// the ranked lines 420 x 40 from (156, 244) every 44 rows, each name from
// 50 across and 10 down, 120 x 20; the own line at (156, 530). The event
// quest window at (615, 210), its title from (627, 222), 316 x 24; its
// button at (831, 549), 100 x 36.
constexpr uint32_t kLineX = 156, kFirstLineY = 244, kLineStep = 44, kOwnLineY = 530;
constexpr uint32_t kNameX = kLineX + 50, kNameDown = 10, kNameW = 120, kNameH = 20;
constexpr int kEventButtonX = 881, kEventButtonY = 567;
// The world page at (426, 216) of the page, its map name first, its
// monster list 60 across: the slime's 20 x 20 icon at its left.
constexpr uint32_t kWorldPageX = 426, kWorldPageY = 216, kMonsterIconX = 486;
// The preview window at (620, 560), 200 x 150, its panel's blue
// (24, 30, 64) inside a 2-pixel frame; its name on the top 24 rows, its
// maps on the foot's 24: the model's room is what lies between.
constexpr uint32_t kPreviewX = 620, kPreviewY = 560, kPreviewW = 200, kPreviewH = 150;
constexpr uint32_t kModelTop = kPreviewY + 24, kModelBottom = kPreviewY + kPreviewH - 24;

// The pixels of the model's room that are not the panel's blue.
int ModelPixels(const vtest::PngImage& picture) {
  return PixelsNotNear(picture, kPreviewX + 2, kModelTop, kPreviewX + kPreviewW - 2, kModelBottom, 24, 30, 64);
}

TEST(BookEndToEndTest, TheRankPageShowsThePlayerSecondAndTheEventQuestOpens) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_k).Await("[Demo] the book opens", 30000);
  // The quest page's line and the ranking's answer come in either order.
  run.AwaitShown("[Demo] the quest page shows The guide's errand", 20000);
  run.AwaitShown("OnRecvFromSwitch(16307,", 30000);
  // The windows' ticks tell what they show, in either order.
  run.AwaitShown("[Demo] the rank page shows slot 0: 1 Mira 120, slot 1: 2 Aldric 85, slot 2:   , own: 2 Aldric 85",
                 20000);
  // The same answer marks the demo map visited: the world page names it
  // and lists its monster, the slime of the map's own bag.
  run.AwaitShown("[Demo] the world page shows Meadow: Slime", 20000);
  run.AwaitShown("[Demo] the event quest window opens", 20000);
  run.AwaitShown("[Demo] the event quest window shows \"Slime Jelly Harvest\"", 20000);
  run.Settle(1000).Picture();
  // Over the event quest's button: the status tooltip counts the asked
  // slime jellies, none carried. The client's mouse reports a move only
  // from its second place on.
  for (const int step : {12, 8, 4, 0}) run.Move(kEventButtonX - step, kEventButtonY - step).Settle(300);
  run.AwaitShown("[Demo] the event quest status shows Slime jelly 0/3", 20000);
  // The slime's row on the world page, pointed at first, then clicked.
  for (const int step : {12, 8, 4, 0}) run.Move(kMonsterIconX + 50 - step, kWorldPageY + 10 - step).Settle(300);
  run.Click(kMonsterIconX + 50, kWorldPageY + 10).AwaitShown("[Demo] the preview shows Slime of Meadow", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_k).Await("[Demo] the book closes", 20000);
  // K took the event quest window with the book: its button opens it
  // again, and T at the guide then hands the event quest in.
  for (const int step : {12, 8, 4, 0}) run.Move(kEventButtonX - step, kEventButtonY - step).Settle(300);
  run.Click(kEventButtonX, kEventButtonY).Await("[Demo] the event quest window opens", 20000);
  run.Tap(XK_t).Await("[Demo] the guide says: Jelly, traveller?", 20000);
  run.AwaitShown("[Demo] the guide says: Three, no fewer.", 20000);
  run.AwaitShown("[Demo] the player hands the event quest in", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectSent(17402, vtest::Bytes{0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C, 0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B,
                                     0x0A, 0x01});
  run.ExpectServed(" 17402: event quest handed in at 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01 refused: 0 of 3 jellies held");
  run.ExpectNotShown("[Demo] the player talks to the guide");
  run.ExpectServed(" 16305: event quest announced: item 20001 x 3");
  run.ExpectServed(" 16305: ranking of 2 lines, Aldric second");
  run.ExpectServed(" 16305: map 1 visited");
  run.ExpectShown("OnRecvFromSwitch(17401,");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  // The book's green (30, 52, 40) inside its frame, a line's green
  // (46, 78, 60) at its right end, the event quest's brown (60, 42, 28)
  // at its foot; the names drawn in white on the first two lines and the
  // own line, none on the third.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  EXPECT_TRUE(NearColour(picture.At(150, 590), 30, 52, 40)) << "book " << std::hex << picture.At(150, 590);
  EXPECT_TRUE(NearColour(picture.At(570, 248), 46, 78, 60)) << "first line " << std::hex << picture.At(570, 248);
  EXPECT_TRUE(NearColour(picture.At(940, 495), 60, 42, 28)) << "event quest " << std::hex << picture.At(940, 495);
  for (uint32_t line = 0; line < 2; ++line) {
    EXPECT_GT(LightPixels(picture, kNameX, kFirstLineY + line * kLineStep + kNameDown, kNameW, kNameH), 20)
        << "line " << line;
  }
  EXPECT_EQ(LightPixels(picture, kNameX, kFirstLineY + 2 * kLineStep + kNameDown, kNameW, kNameH), 0) << "third line";
  EXPECT_GT(LightPixels(picture, kNameX, kOwnLineY + kNameDown, kNameW, kNameH), 20) << "own line";
  EXPECT_GT(LightPixels(picture, 627, 222, 316, 24), 20) << "event quest title";
  EXPECT_GT(LightPixels(picture, kWorldPageX, kWorldPageY, 60, 20), 10) << "the world page's map name";
  int iconGreen = 0;
  for (uint32_t y = kWorldPageY; y < kWorldPageY + 20; ++y) {
    for (uint32_t x = kMonsterIconX; x < kMonsterIconX + 20; ++x) iconGreen += NearColour(picture.At(x, y), 60, 170, 70);
  }
  EXPECT_GT(iconGreen, 10) << "the slime's icon on the world page";

  // Before the click the preview is closed; after it the panel shows,
  // and the slime covers part of the model's room.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_FALSE(NearColour(picture.At(kPreviewX + 4, kModelTop), 24, 30, 64)) << "no preview before the click";
  const vtest::PngImage& preview = pictures[1];
  EXPECT_TRUE(NearColour(preview.At(kPreviewX + 4, kModelTop), 24, 30, 64)) << "panel " << std::hex
                                                                            << preview.At(kPreviewX + 4, kModelTop);
  // The slime stands in the middle of the room, smaller than it: the
  // view's cleared background lets the panel through.
  const int slime = ModelPixels(preview);
  EXPECT_GT(slime, 400) << "the slime in the preview";
  EXPECT_LT(slime, 10000) << "the view covers its panel";
  EXPECT_FALSE(NearColour(preview.At(kPreviewX + kPreviewW / 2, (kModelTop + kModelBottom) / 2), 24, 30, 64))
      << "the slime at the room's centre";
}

}  // namespace
}  // namespace demodata
