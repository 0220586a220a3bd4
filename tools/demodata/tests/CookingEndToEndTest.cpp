// The cooking through the real client on a display of its own: on the map
// the period opens the ring recipe's working slot; a right click uses the
// recipe as from the bag, which opens the cooking window with it (its
// name, the two copper ores held of two, the copper ring to come), and
// Cook sends the long request (14501 of the making kind and the
// definition 30501, its bytes in the server's log). The server makes the
// ring into the bag (14503, 12348) and the making's result window shows
// it, its icon in the screenshot taken then.
#include <gtest/gtest.h>

#include <string>

#include "testing/ChildProcess.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/MadeRing.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the recipe's working slot at (50, 460), 40
// wide; the cooking window at (40, 120), Cook at (90, 176) in it, 140 x 36.
constexpr int kRecipeX = 70, kRecipeY = 480;
constexpr int kCookX = 40 + 90 + 70, kCookY = 120 + 176 + 18;

TEST(CookingEndToEndTest, TheRecipeCooksTheCopperRing) {
  DisplayRun run;
  const FailedPictures kept(run.Pictures());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_period);
  const bool slot = ReadUntil(client, output, "[Demo] the cooking's slot opens", 20000);
  bool shown = false;
  bool made = false;
  if (slot) {
    ReadFor(client, output, 1000);
    RightClickAt(x, client, output, kRecipeX, kRecipeY);
    shown = ReadUntil(client, output,
                      "[Demo] the cooking window shows Ring recipe / {C=0xFFFFFFFF/}Copper ore "
                      "{C=0xFFFFFFFF/}Held 2 pcs / 2 / Copper ring",
                      20000);
  }
  if (shown) {
    ClickAt(x, client, output, kCookX, kCookY);
    made = ReadUntil(client, output, "[Demo] the making result shows Copper ring / 1 piece made.", 20000);
    ReadFor(client, output, 1000);
  }
  const bool pictured = made && TakeScreenShot(x, client, output, run.Pictures(), 1);
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(slot) << after;
  ASSERT_TRUE(shown) << after;
  EXPECT_NE(after.find("[Demo] the cooking request leaves"), std::string::npos) << after;
  ASSERT_TRUE(made) << after << served;
  // The long form: the making kind 1, definition 30501, once, no option, no
  // rate-up or insurance item.
  EXPECT_NE(served.find(" 14501: body 010000000100000025770000010000000000000000\n"), std::string::npos)
      << served;
  ExpectTheRingMade(run, output, after, served, pictured);
}

}  // namespace
}  // namespace demodata
