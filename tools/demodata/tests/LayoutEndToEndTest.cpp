// The windows on screens of other sizes, end to end: the client starts for
// the first time on a display of 1280 x 720, 1920 x 1080 or 2560 x 1440 (no
// options yet: it takes the screen's size), its window fills the display
// (within the border of a window the size of its screen), or, on the low
// screen, too low for the layouts' 768 rows, shows the 1024 x 768 layout
// scaled into it, and on the map,
// with the bag (I) and the character window (C) opened as a player opens
// them, the picture of the frame shows the minimap in the top right
// corner, the chat's system list above its chat list at the bottom left,
// apart, and the bag and the character window whole, each inside its
// frame. On the wide screen the cash shop (Y) shows its controls inside its
// panel and the player's character in the preview beside it, while the
// chat list stays in its place over the chat bar and the system list is
// hidden, as the shop's chat has it; and the boss result
// (R) stands in the screen's middle column, its countdown and call while
// the cubes wait, its title and exit after a cube is picked, the members'
// panels at the screen's left and right edges. On the 720-row screen the
// friend list's Add button stands clear of the guild page below it, the
// redice's working slots show their title and their own icons, the town
// list stands on its panel, a room password of three letters is refused
// in words, and in the room the chat lists keep their place over the
// chat bar.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// A display, the frame the client draws on it and the client area of its
// window there.
struct LayoutScreen {
  DisplayScreen display;
  int frameWidth, frameHeight;
  DisplayRun::WindowPlace window;
};

// A window the screen's size fills it within its border of a pixel.
LayoutScreen FilledScreen(int width, int height) {
  return {{width, height}, width, height, {1, 1, width - 2, height - 2}};
}

// The chat letters' white in the rows of the lists' column (8 to 408).
int ChatLetters(const vtest::PngImage& picture, int top, int bottom) {
  return LightPixels(picture, 8, uint32_t(top), 400, uint32_t(bottom - top));
}

// A dialog of the skin's dark style where the layout puts it.
void ExpectDarkDialog(const vtest::PngImage& picture, const char* what, int left, int top, int width, int height,
                      int insideX, int insideY) {
  EXPECT_EQ(DarkDialogMisses(picture, left, top, width, height, insideX, insideY), "") << what;
}

// The yellow (255, 224, 128) of a window's title in the rectangle: light
// and warm, its red 30 or more above its blue, as the picture's JPEG
// leaves its small letters; the dark panel's blue is above its red.
int TitleYellow(const vtest::PngImage& picture, int left, int top, int width, int height) {
  return FindPixels(picture, {left, top, left + width, top + height}, WarmYellow).count;
}

// The chat's lists in their places over the chat bar: the system list's
// lines, the chat list's and the rows between them, where neither writes.
void ExpectTheChatLists(const vtest::PngImage& picture, int h) {
  EXPECT_GT(ChatLetters(picture, h - 348, h - 238), 40) << "the system list's lines";
  EXPECT_GT(ChatLetters(picture, h - 228, h - 48), 40) << "the chat list's lines";
  EXPECT_EQ(ChatLetters(picture, h - 238, h - 228), 0) << "between the lists";
}

// Worked out from the layouts for a frame of w x h (each window stands
// where its layout anchors it on any screen):
// - the minimap, 192 x 144, flush with the right edge 8 below the top: the
//   player's red mark in its middle (w - 96, 80), 16 x 16 framed in white,
//   red from w - 102 to w - 91 (an 8 x 8 box in it checked); above and left
//   of it, at (w - 124, 30), the meadow of the map's picture;
// - the system list, 400 x 110, 8 from the left and 348 above the bottom
//   (the welcome line written there at the map's entry), the chat list,
//   400 x 180, 228 above it (the same line and the second player's), and
//   the 10 rows between them, where neither writes;
// - the bag, 220 x 100, 264 from the right edge and 240 down, its inside
//   clear under its slots at (w - 154, 325), its title "Bag" in yellow 10
//   in and 8 down;
// - the character window, 300 x 220, 20 from the left and 130 down, its
//   inside clear at (170, 340), between its two buttons.
void ExpectTheMapsWindows(const vtest::PngImage& picture, int w, int h) {
  for (int y = 76; y <= 83; ++y) {
    for (int x = w - 100; x <= w - 93; ++x) {
      EXPECT_TRUE(MiniMapMarkRed(picture.At(uint32_t(x), uint32_t(y))))
          << "the minimap's mark at " << x << ", " << y << ": " << std::hex << picture.At(uint32_t(x), uint32_t(y));
    }
  }
  EXPECT_TRUE(MeadowGreen(picture.At(uint32_t(w - 124), 30u))) << std::hex << picture.At(uint32_t(w - 124), 30u);
  ExpectTheChatLists(picture, h);
  ExpectDarkDialog(picture, "the bag", w - 264, 240, 220, 100, w - 154, 325);
  EXPECT_GT(TitleYellow(picture, w - 254, 246, 40, 18), 10) << "the bag's title";
  ExpectDarkDialog(picture, "the character window", 20, 130, 300, 220, 170, 340);
}

void ExpectTheWindowOnTheDisplay(const DisplayRun::WindowPlace& window, const DisplayScreen& display) {
  EXPECT_GE(window.x, 0);
  EXPECT_GE(window.y, 0);
  EXPECT_LE(window.x + window.width, display.width);
  EXPECT_LE(window.y + window.height, display.height);
}

// The shop, 600 x 400, centred 134 down: its panel's frame on all four
// sides; its close button inside at (250, 350), 100 x 36, its fill
// (70, 90, 150) seen at (256, 356), clear of its frame and its word. The
// preview, 200 x 150, right of it level with the goods (40 down): its
// panel's blue (24, 30, 64) and the character over it, as at 1024 x 768.
void ExpectTheShopAndItsPreview(const vtest::PngImage& picture, int w) {
  const int shopX = (w - 600) / 2, shopY = 134;
  ExpectDarkDialog(picture, "the cash shop", shopX, shopY, 600, 400, shopX + 300, shopY + 340);
  EXPECT_TRUE(NearColour(picture.At(uint32_t(shopX + 256), uint32_t(shopY + 356)), 70, 90, 150, 30))
      << "the shop's close button " << std::hex << picture.At(uint32_t(shopX + 256), uint32_t(shopY + 356));
  const int viewX = shopX + 600, viewY = shopY + 40;
  EXPECT_TRUE(NearColour(picture.At(uint32_t(viewX + 10), uint32_t(viewY + 10)), 24, 30, 64))
      << "the preview's panel " << std::hex << picture.At(uint32_t(viewX + 10), uint32_t(viewY + 10));
  const int character =
      PixelsNotNear(picture, uint32_t(viewX + 4), uint32_t(viewY + 4), uint32_t(viewX + 196), uint32_t(viewY + 146), 24,
                    30, 64);
  EXPECT_GT(character, 400) << "the character in the preview";
  EXPECT_LT(character, 20000) << "the view covers its panel";
}

// One run on the display and its checks: the client's first start, on the
// map the bag and the character window opened and their picture taken;
// with the shop, then the cash shop opened and its picture.
void RunOnTheScreen(const LayoutScreen& screen, bool shop) {
  StepRun run(screen.display, kFirstStart, uint32_t(screen.frameWidth), uint32_t(screen.frameHeight));
  ASSERT_TRUE(run.Start());
  run.Tap(XK_i).Await("[Demo] the bag opens", 20000);
  run.Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(1500).Picture();
  if (shop) {
    run.Tap(XK_y).Await("[Demo] the preview shows the character", 20000);
    run.Await("[Demo] the cash shop lists Potions: 101 102", 20000);
    run.Settle(1500).Picture();
  }
  const DisplayRun::WindowPlace window = run.Run().ClientWindow();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();
  ExpectTheWindowOnTheDisplay(window, screen.display);
  EXPECT_EQ(window.x, screen.window.x);
  EXPECT_EQ(window.y, screen.window.y);
  EXPECT_EQ(window.width, screen.window.width);
  EXPECT_EQ(window.height, screen.window.height);
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), shop ? 2u : 1u);
  ExpectTheMapsWindows(pictures[0], screen.frameWidth, screen.frameHeight);
  if (!shop) return;
  ExpectTheShopAndItsPreview(pictures[1], screen.frameWidth);
  // The shop's chat hides the system output: its rows hold no letters.
  const int h = screen.frameHeight;
  EXPECT_EQ(ChatLetters(pictures[1], h - 348, h - 238), 0) << "the system list, hidden in the shop";
  EXPECT_GT(ChatLetters(pictures[1], h - 228, h - 48), 40) << "the chat list's lines";
}

// The title's letters (255, 224, 128), small on the sky and softened by
// the picture's JPEG: red above 200, green above 170 and blue above 140
// (the map's yellow flag and banner, blue below 120 even at their
// edges, are no letters).
int TitleLetters(const vtest::PngImage& picture, int left, int top, int width, int height) {
  int count = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const uint32_t pixel = picture.At(uint32_t(x), uint32_t(y));
      count += ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 170 && (pixel & 0xFF) > 140 ? 1 : 0;
    }
  }
  return count;
}

// White letters (all channels above 200) in the rectangle.
int WhiteLetters(const vtest::PngImage& picture, int left, int top, int width, int height) {
  return LightPixels(picture, uint32_t(left), uint32_t(top), uint32_t(width), uint32_t(height), 200);
}

// The boss result on a 1920 x 1080 screen, worked out from its layout: the
// form takes the screen; its middle column is 1920 / 2 = 960. A top-level
// window is held one pixel short of the screen's right and bottom edges, so
// the screen-sized form stands at (-1, -1) and everything in it one pixel
// left and up of the places below (the letters' and the fill's rectangles
// allow for that; the panels' frames are looked for where they are).
// - while the cubes wait: the call to pick (400 x 30, centred: at 760, 130
//   down), its white letters there and none at the 1024 x 768 place (312);
// - after the pick: the title "BOSS CLEAR" (400 x 60, centred, dropped to
//   300 - 60 = 240) in yellow, none where a 1024 x 768 form put its words
//   (440 to 590, clear of the map's yellow flag); the form sized to the
//   screen stands at (-1, -1), so every panel in it is one up and one left
//   of its place: the exit's panel, a dark dialog of 200 x 56 in the middle
//   ((1920 - 200) / 2 = 860, so 859) and low, (1080 - 56) x 0.92 = 942 down
//   (941), below the player, and the exit inside it (140 x 36 at 889, 951)
//   with its fill (70, 90, 150) 6 in, none where the 1024 x 768 place put it
//   (890, 640: on the player); the player's panel at the left edge (0, 200,
//   360 x 300, so at -1, 199: its first frame column off the screen) and
//   the other members' at the right (1920 - 300 = 1620, 200, 300 x 300, so
//   at 1619, 199), each a dark dialog, the latter empty: the player is alone.
// The second cube's middle: 30 right of the camera's axis at 240 ahead, 23
// up with its bob; the frustum at distance 1 is 0.3857143 up and 16 / 9 of
// that across: x = 960 - 30 / 240 / 0.6857143 x 960 = 785, y = 540 - 22.9
// / 240 / 0.3857143 x 540 = 406.
constexpr int kWideCubeX = 785, kWideCubeY = 406;

TEST(LayoutEndToEndTest, OnAWideScreenTheBossResultStandsInItsMiddleAndAtItsEdges) {
  StepRun run({1920, 1080}, kFirstStart, 1920, 1080);
  ASSERT_TRUE(run.Start());
  run.Tap(XK_r).Await("[Demo] the boss result is asked for", 20000);
  run.Await("[Demo] the result form shows", 60000);
  run.Settle(1000).Picture();
  const size_t picking = run.Mark();
  run.Click(kWideCubeX, kWideCubeY).AwaitSince(picking, "QdBossComplete::ReadFromPacketSelect", 20000);
  run.Await("QdBossComplete::ReadFromPacketOpen", 20000);
  // The cube opens, the white flash, the panels and the bonus: the exit
  // shows.
  run.AwaitSince(picking, "[Demo] the result's exit shows", 60000);
  run.Settle(500).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_GT(WhiteLetters(pictures[0], 760, 130, 400, 30), 40) << "the call to pick in the middle";
  EXPECT_EQ(WhiteLetters(pictures[0], 312, 130, 400, 30), 0) << "nothing at the 1024 x 768 place";
  const vtest::PngImage& result = pictures[1];
  EXPECT_GT(TitleLetters(result, 760, 240, 400, 60), 20) << "the title in the middle";
  EXPECT_EQ(TitleLetters(result, 440, 240, 150, 60), 0) << "no title at the 1024 x 768 place";
  EXPECT_TRUE(NearColour(result.At(895, 957), 70, 90, 150, 30)) << "the exit " << std::hex << result.At(895, 957);
  EXPECT_FALSE(NearColour(result.At(896, 646), 70, 90, 150, 30)) << "no exit on the player";
  ExpectDarkDialog(result, "the exit's panel", 859, 941, 200, 56, 869, 969);
  ExpectDarkDialog(result, "the player's panel", -1, 199, 360, 300, 339, 479);
  ExpectDarkDialog(result, "the other members' panel", 1619, 199, 300, 300, 1769, 349);
}

// The windows a player opens on a 1280 x 720 screen, whose 720 rows are
// fewer than the layouts' 768: the window shows a frame of 1024 x 768
// scaled into it, and the clicks land where the window shows the frame.
// Worked out from the layouts for that frame:
// - the friend list (community window), 300 x 250, flush right (724) at
//   row 160, its Add button at (168, 204) of it, 120 x 36, whose fill
//   (70, 90, 150) shows at both its upper and lower rows; the guild page
//   under it, 12 rows lower on every screen, its frame's top edge at row
//   422, below the button's foot (400);
// - the redice's working slots (numpad 4), 236 x 60 at (40, 420): the
//   stones' icon in the first slot (icon cell at (50, 430)), a violet
//   stone (120, 110, 150) at (70, 450), Pip's whistle in the second (106,
//   430), its silver (200, 205, 215) at (121, 450), and the title right of
//   them, at (156, 440), 110 x 20, its light cream (255, 232, 192) letters
//   inside the panel; none of the slime jelly's teal (40, 170, 160) in
//   either slot;
// - the town list (2), a dark dialog, 300 x 96, centred (362) at row 200,
//   its inside clear under its row at (382, 290);
// - the PvP lobby at its 1024 x 768 place: its password box (352, 484),
//   200 x 26, its Create (442, 554), 140 x 36; the message box, 400 x 160,
//   centred (312) at 0.38 of the rows left (231), its text's box at (332,
//   251), 360 x 80, its OK at (452, 339), 120 x 36;
// - in the room, the chat list over the chat bar, 8 from the left and 228
//   above the foot (540), as on the map, and nothing written where the
//   room's chat preset would put it, 609 x 120 from column 53, kept on the
//   frame from row 648 (checked right of the bar's 400 columns and above
//   the bar at row 732).
constexpr int kLowAddX = 724 + 168, kLowAddY = 160 + 204;
constexpr int kLowRediceX = 40, kLowRediceY = 420;
constexpr int kLowPasswordX = 352 + 100, kLowPasswordY = 484 + 13;
constexpr int kLowCreateX = 442 + 70, kLowCreateY = 554 + 18;
constexpr int kLowBoxOkX = 452 + 60, kLowBoxOkY = 339 + 18;

void ExpectTheLowScreensWindows(const vtest::PngImage& windows) {
  for (const int y : {kLowAddY + 6, kLowAddY + 30}) {
    EXPECT_TRUE(NearColour(windows.At(uint32_t(kLowAddX + 6), uint32_t(y)), 70, 90, 150, 20))
        << "the Add button at row " << y << ": " << std::hex << windows.At(uint32_t(kLowAddX + 6), uint32_t(y));
  }
  EXPECT_TRUE(NearColour(windows.At(874u, 423u), 200, 200, 220, 40))
      << "the guild page's top edge " << std::hex << windows.At(874u, 423u);
  EXPECT_TRUE(NearColour(windows.At(70u, 450u), 120, 110, 150, 12)) << "the stone " << std::hex << windows.At(70u, 450u);
  EXPECT_TRUE(NearColour(windows.At(121u, 450u), 200, 205, 215, 12)) << "the whistle " << std::hex << windows.At(121u, 450u);
  int teal = 0;
  for (int y = kLowRediceY + 10; y < kLowRediceY + 50; ++y) {
    for (int x = kLowRediceX + 10; x < kLowRediceX + 106; ++x) {
      teal += NearColour(windows.At(uint32_t(x), uint32_t(y)), 40, 170, 160, 12) ? 1 : 0;
    }
  }
  EXPECT_EQ(teal, 0) << "the slime jelly's icon in the working slots";
  EXPECT_GT(LightPixels(windows, kLowRediceX + 116, kLowRediceY + 20, 110, 20), 20) << "the working slots' title";
  ExpectDarkDialog(windows, "the town list", 362, 200, 300, 96, 382, 290);
}

TEST(LowScreenWindowsEndToEndTest, TheWindowsOnA720RowScreenShowWholeAndTheRoomsChatKeepsItsPlace) {
  StepRun run({1280, 720}, kFirstStart, 1024, 768);
  ASSERT_TRUE(run.Start());
  run.Tap(XK_f).Await("[Demo] the community window opens", 20000);
  run.Tap(XK_KP_Left).Await("[Demo] the redice's slots open", 20000);
  run.Tap(XK_2).Await("[Demo] the town list opens", 20000);
  run.Settle(1500).Picture();
  run.Tap(XK_2).Settle(500).Tap(XK_KP_Left).Await("[Demo] the redice's slots close", 20000);
  run.Tap(XK_f).Await("[Demo] the community window closes", 20000);
  // A password of three letters is refused with its text; four make the
  // room.
  run.Settle(500).Tap(XK_v).Await("[Demo] the PvP lobby opens", 30000);
  run.Settle(500).Click(kLowPasswordX, kLowPasswordY).Type({XK_q, XK_z, XK_j}).Click(kLowCreateX, kLowCreateY);
  run.Await("[Demo] CommonMsgBox shows: A room's password is four characters long.", 20000);
  run.Settle(1000).Picture();
  run.Click(kLowBoxOkX, kLowBoxOkY).Await("[Demo] CommonMsgBox closes", 20000);
  run.Settle(500).Click(kLowPasswordX, kLowPasswordY).Type({XK_BackSpace, XK_BackSpace, XK_BackSpace});
  run.Type({XK_q, XK_z, XK_j, XK_y}).Click(kLowCreateX, kLowCreateY).Await("[Demo] the PvP room opens", 30000);
  const size_t saying = run.Mark();
  run.ChatLine({XK_g, XK_g}).AwaitSince(saying, "[QdRemoteManager] OnProcessPacketEnd(50004,", 30000);
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());
  EXPECT_EQ(CountOf(run.Served(), " 30707: room \"Meadow match\" asked"), 1u) << "once, with its four letters";
  run.ExpectNotShown("TextTable is not exist");
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 3u);
  ExpectTheLowScreensWindows(pictures[0]);
  EXPECT_GT(WhiteLetters(pictures[1], 332, 251, 360, 80), 30) << "the refusal's text in the box";
  EXPECT_GT(ChatLetters(pictures[2], 768 - 228, 768 - 48), 40) << "the room's chat over the bar";
  EXPECT_EQ(WhiteLetters(pictures[2], 420, 648, 242, 80), 0) << "nothing where the room's preset puts the chat";
}

// The 1024 x 768 layout scaled into 1280 x 720, 4:3 in the rows left by the
// caption (23) and frames (3): (720 - 29) x 1024 / 768 = 921 across, at
// (1280 - 921) / 2 - 3 = 176, the client one frame in and below the
// caption, 921 x 691 at (179, 26).
TEST(LayoutEndToEndTest, OnALowScreenTheLayoutIsScaledIntoTheWindowAndTheWindowsKeepToTheirCorners) {
  RunOnTheScreen({{1280, 720}, 1024, 768, {179, 26, 921, 691}}, false);
}

TEST(LayoutEndToEndTest, OnAWideScreenTheWindowsKeepToTheirCornersAndTheShopToItsPreviewAndTheChatItsPlace) {
  RunOnTheScreen(FilledScreen(1920, 1080), true);
}

TEST(LayoutEndToEndTest, OnALargeScreenTheWindowsKeepToTheirCorners) {
  RunOnTheScreen(FilledScreen(2560, 1440), false);
}

}  // namespace
}  // namespace demodata
