// The demo's window keys through the real client on a display of its own:
// each key opens its window and closes it again, and opened again, Escape
// closes it; Escape closes the top window first, the one behind at its
// second press, and the combo window opened after the bag is the top one;
// a working slot shows its title and Close. Once every
// window has been opened and closed, the middle of the screen shows the
// meadow as it did before the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// A key, the lines its window's opening and closing write (after
// "[Demo] "), a whole line its closing writes after that (none: null),
// whether Escape closes it, and whether it opens with an edit that has the
// keys (the PvP lobby's password box: Enter gives them back first).
struct WindowKey {
  KeySym key;
  const char* opens;
  const char* closes;
  const char* closed;
  bool escape;
  bool edit;
};

const WindowKey kWindowKeys[] = {
    {XK_i, "the bag opens", "the bag closes", nullptr, true, false},
    {XK_c, "the character window opens", "the character window closes", nullptr, true, false},
    {XK_u, "the plus window opens", "the plus window closes", nullptr, true, false},
    {XK_l, "the post window opens", "the post window closes", nullptr, true, false},
    {XK_f, "the community window opens", "the community window closes", nullptr, true, false},
    {XK_p, "the party window opens", "the party window closes", nullptr, true, false},
    {XK_n, "the making window opens", "the making window closes", nullptr, true, false},
    {XK_k, "the book opens", "the book closes", nullptr, true, false},
    {XK_e, "the enchant shift window opens", "the enchant shift window closes", nullptr, true, false},
    {XK_o, "the skill-set window opens", "the skill-set window closes", nullptr, true, false},
    {XK_y, "the cash shop opens", "the cash shop closes", nullptr, true, false},
    {XK_h, "the town board shows", "the town board closes", nullptr, true, false},
    {XK_q, "the ranking opens", "the ranking closes", nullptr, true, false},
    {XK_m, "the world map opens", "the world map closes", nullptr, true, false},
    {XK_z, "the legend help opens", "the legend help closes", nullptr, true, false},
    {XK_g, "the mission window shows", "the mission window closes", nullptr, true, false},
    {XK_bracketright, "the special unlock's slots open", "the special unlock's slots close", nullptr, true, false},
    {XK_d, "the monster card's slot opens", "the monster card's slot closes", nullptr, true, false},
    {XK_semicolon, "the lucky changer's slots open", "the lucky changer's slots close", nullptr, true, false},
    {XK_bracketleft, "the craft option changer's slots open", "the craft option changer's slots close", nullptr, true, false},
    {XK_w, "the market window opens", "the market window closes", nullptr, true, false},
    {XK_apostrophe, "the experience card's slot opens", "the experience card's slot closes", nullptr, true, false},
    {XK_backslash, "the soul transfer window opens", "the soul transfer window closes", nullptr, true, false},
    {XK_F2, "the shine stone window opens", "the shine stone window closes", nullptr, true, false},
    {XK_period, "the cooking's slot opens", "the cooking's slot closes", nullptr, true, false},
    {XK_slash, "the lottery window opens", "the lottery window closes", nullptr, true, false},
    {XK_F3, "the big map opens", "the big map closes", nullptr, true, false},
    {XK_F4, "the event view opens", "the event view closes", nullptr, true, false},
    {XK_4, "the item selector opens", "the item selector closes", nullptr, true, false},
    {XK_5, "the pet window opens", "the pet window closes", nullptr, true, false},
    {XK_F6, "the skill window opens", "the skill window closes", nullptr, true, false},
    {XK_F7, "the in-game gacha opens", "the in-game gacha closes", nullptr, true, false},
    {XK_F8, "the emporia window opens", "the emporia window closes", nullptr, true, false},
    {XK_F9, "the constellation dungeon window opens", "the constellation dungeon window closes", nullptr, true, false},
    {XK_1, "the kill counter shows", "the kill counter closes", nullptr, false, false},
    {XK_9, "the party finder asks for the parties", "the party finder closes", nullptr, true, false},
    {XK_0, "the new-quest notice opens", "the new-quest notice closes", nullptr, true, false},
    {XK_7, "the combo window opens", "the combo window closes", nullptr, true, false},
    {XK_t, "the guide's talk menu opens", "the player ends the talk", "OnRecvFromSwitch(12432,", true, false},
    {XK_v, "the PvP lobby opens", "the PvP lobby is left", nullptr, true, true},
    {XK_b, "the battle square's join window opens", "the battle square's join window closes", nullptr, true, false},
};

std::string Said(const char* words) { return std::string("[Demo] ") + words; }

// The window closes: its line and the one after it.
void AwaitClosed(StepRun& run, const WindowKey& window) {
  run.Await(Said(window.closes), 20000);
  if (window.closed != nullptr) run.Await(window.closed, 20000);
}

// The special unlock's working slot, of the 1024 x 768 window: at (40,
// 420), its title on the row from 428, 150 wide from 50; its Close button
// of 60 x 24 at (214, 424), the up cell's blue (70, 90, 150) inside a
// 2-pixel frame, the word in its middle; its line from (156, 460), 118 x 40.
constexpr uint32_t kTitleX = 50, kTitleY = 428, kCloseX = 214, kCloseY = 424, kLineX = 156, kLineY = 460;

// The middle of the screen, where the windows open: the meadow right of
// the chat lists' lines, below the banner, above the chat list; the
// player, whose idle moves, is left out.
constexpr uint32_t kMiddleLeft = 420, kMiddleRight = 820, kMiddleTop = 200, kMiddleBottom = 520;
constexpr uint32_t kPlayerLeft = 450, kPlayerRight = 580, kPlayerTop = 260, kPlayerBottom = 520;

// Pixels of the whole picture near the colour.
int PixelsNear(const vtest::PngImage& picture, int red, int green, int blue) {
  int near = 0;
  for (uint32_t y = 0; y < picture.uiHeight; ++y) {
    for (uint32_t x = 0; x < picture.uiWidth; ++x) near += NearColour(picture.At(x, y), red, green, blue, 10) ? 1 : 0;
  }
  return near;
}

// Pixels of the middle that differ between the two pictures by more than
// JPEG blocks and the light's flicker do.
int ChangedInTheMiddle(const vtest::PngImage& before, const vtest::PngImage& after) {
  int changed = 0;
  for (uint32_t y = kMiddleTop; y < kMiddleBottom; ++y) {
    for (uint32_t x = kMiddleLeft; x < kMiddleRight; ++x) {
      if (x >= kPlayerLeft && x < kPlayerRight && y >= kPlayerTop && y < kPlayerBottom) continue;
      const uint32_t a = before.At(x, y), b = after.At(x, y);
      int difference = 0;
      for (int shift : {0, 8, 16}) difference += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
      changed += difference > 90 ? 1 : 0;
    }
  }
  return changed;
}

TEST(WindowKeysEndToEndTest, EveryWindowKeyTogglesItsWindowAndEscapeClosesTheTopOne) {
  StepRun run;
  // Without the system inventory's items no box of their expiry comes up
  // in the long run (J's own run has them). Mirelle, who would walk through
  // the middle of the screen, is not on the map: the trade's run and the
  // card's try their keys.
  std::string inventory = vtest::ReadFile(run.Run() / "server/inventory.xml");
  for (const char* item : {"  <ITEM NO=\"30101\"/>\n", "  <ITEM NO=\"30102\"/>\n"}) {
    const size_t at = inventory.find(item);
    ASSERT_NE(at, std::string::npos) << item;
    inventory.erase(at, std::string(item).size());
  }
  vtest::WriteFile(run.Run() / "server/inventory.xml", inventory);
  ASSERT_TRUE(run.Start());
  run.Settle(2000).Picture();
  for (const WindowKey& window : kWindowKeys) {
    run.Tap(window.key).Await(Said(window.opens), 30000);
    if (window.key == XK_bracketright) run.Settle(1000).Picture();
    if (window.edit) run.Settle(300).Tap(XK_Return);
    run.Settle(300).Tap(window.key);
    AwaitClosed(run, window);
    if (!window.escape) continue;
    run.Settle(300).Tap(window.key).Await(Said(window.opens), 30000);
    if (window.edit) run.Settle(300).Tap(XK_Return);
    run.Settle(300).Tap(XK_Escape);
    AwaitClosed(run, window);
  }
  // The bag, then the plus window over it: Escape closes the plus window,
  // the bag stays; Escape again closes the bag.
  run.Tap(XK_i).Await(Said("the bag opens"), 20000);
  run.Settle(300).Tap(XK_u).Await(Said("the plus window opens"), 20000);
  const size_t stacked = run.Mark();
  run.Settle(300).Tap(XK_Escape).Await(Said("the plus window closes"), 20000);
  run.Settle(1000);
  const bool bagStayed = run.Output().find(Said("the bag closes"), stacked) == std::string::npos;
  run.Tap(XK_Escape).Await(Said("the bag closes"), 20000);
  // The bag, then the combo window: Escape closes the combo window, opened
  // last, and the bag stays.
  run.Settle(300).Tap(XK_i).Await(Said("the bag opens"), 20000);
  run.Settle(300).Tap(XK_7).Await(Said("the combo window opens"), 20000);
  const size_t combo = run.Mark();
  run.Settle(300).Tap(XK_Escape).Await(Said("the combo window closes"), 20000);
  run.Settle(1500).Picture();
  const bool bagStayedForCombo = run.Output().find(Said("the bag closes"), combo) == std::string::npos;
  run.Tap(XK_Escape).Await(Said("the bag closes"), 20000);
  run.Settle(2000).Picture();
  ASSERT_TRUE(run.End());
  EXPECT_TRUE(bagStayed) << "the first Escape closed the window behind as well";
  EXPECT_TRUE(bagStayedForCombo) << "Escape closed the bag before the combo window";
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 4u);
  // The working slot's title, its Close and its line.
  const vtest::PngImage& slot = pictures[1];
  EXPECT_GT(LightPixels(slot, kTitleX, kTitleY, 150, 18, 160), 20) << "the title";
  EXPECT_TRUE(NearColour(slot.At(kCloseX + 4, kCloseY + 12), 70, 90, 150, 12))
      << "Close's up cell " << std::hex << slot.At(kCloseX + 4, kCloseY + 12);
  EXPECT_GT(LightPixels(slot, kCloseX + 12, kCloseY + 4, 36, 16), 10) << "the word on Close";
  EXPECT_GT(LightPixels(slot, kLineX, kLineY, 118, 40), 20) << "the line";
  // The bag's panel alone left: the windows' fill (24, 28, 48) covers the
  // bag's 220 x 100 less its four slots, not the combo window's 420 x 200
  // (wherever the windows before moved the bag).
  const int panel = PixelsNear(pictures[2], 24, 28, 48);
  EXPECT_GT(panel, 8000) << "the bag's panel";
  EXPECT_LT(panel, 30000) << "the combo window still drawn";
  // Every window closed: the middle of the screen as before the first.
  const int changed = ChangedInTheMiddle(pictures[0], pictures[3]);
  EXPECT_LT(changed, 100) << "pixels changed in the middle of the screen";
}

}  // namespace
}  // namespace demodata
