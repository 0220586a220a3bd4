// The shine stone upgrade through the real client on a display of its own:
// on the map the comma opens the list window with its one change, which
// offers the copper ring; a click on its picture opens the detail window,
// naming the two copper ores held (white: enough) for the ring (red: none
// held yet), and Upgrade sends the long request (14501 of the definition
// 30501, its bytes in the server's log). The server makes the ring into
// the bag (14503, 12348) and the making's result window shows it, its icon
// in the screenshot taken then.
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

// Of the 1024 x 768 window: the list window at (40, 120), its change's
// picture at (20, 40) in it, 40 x 40; the detail window in its place,
// Upgrade at (90, 146) in it, 140 x 36.
constexpr int kChangeX = 40 + 20 + 20, kChangeY = 120 + 40 + 20;
constexpr int kUpgradeX = 40 + 90 + 70, kUpgradeY = 120 + 146 + 18;

TEST(ShineStoneEndToEndTest, TheChosenChangeTurnsTheOresIntoTheCopperRing) {
  DisplayRun run;
  const FailedPictures kept(run.Pictures());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_comma);
  const bool offered = ReadUntil(client, output, "[Demo] the shine stone window offers Copper ring", 20000);
  bool detailed = false;
  bool made = false;
  if (offered) {
    ClickAt(x, client, output, kChangeX, kChangeY);
    detailed = ReadUntil(client, output,
                         "[Demo] the shine stone detail shows {C=0xFFFFFFFF/}Copper ore 2 for "
                         "{C=0xFFFF6060/}Copper ring 1",
                         20000);
  }
  if (detailed) {
    ClickAt(x, client, output, kUpgradeX, kUpgradeY);
    made = ReadUntil(client, output, "[Demo] the making result shows Copper ring / 1 piece made.", 20000);
    ReadFor(client, output, 1000);
  }
  const bool pictured = made && TakeScreenShot(x, client, output, run.Pictures(), 1);
  const std::string served = run.End();
  const std::string shown = output.substr(onTheMap);
  ASSERT_TRUE(offered) << shown;
  ASSERT_TRUE(detailed) << shown;
  EXPECT_NE(shown.find("[Demo] the shine stone detail opens"), std::string::npos) << shown;
  ASSERT_TRUE(made) << shown << served;
  // The long form: type 0, definition 30501, once, no option, no rate-up
  // or insurance item.
  EXPECT_NE(served.find(" 14501: body 010000000000000025770000010000000000000000\n"), std::string::npos)
      << served;
  ExpectTheRingMade(run, output, shown, served, pictured);
}

}  // namespace
}  // namespace demodata
