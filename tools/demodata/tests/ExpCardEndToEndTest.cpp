// The experience card, end to end: on a display of its own ' opens the
// working slot of the starting bag's experience card. A right click uses
// the card as from the bag, which sends the switch-on request (17191); the
// server's success (17192) opens the card-in-use window with the card's
// fill rate, 400 of 1000. The next right click switches it off (17193)
// and the server's success (17194) closes the window.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The card's working slot lies at (50, 460) of the 1024 x 768 window, 40
// wide.
constexpr int kCardX = 70, kCardY = 480;

TEST(ExpCardEndToEndTest, TheCardIsSwitchedOnShowingItsRateAndOffAgain) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_apostrophe);
  const bool slot = ReadUntil(client, output, "[Demo] the experience card's slot opens", 20000);
  bool on = false;
  if (slot) {
    ReadFor(client, output, 1000);
    RightClickAt(x, client, output, kCardX, kCardY);
    on = ReadUntil(client, output, "[Demo] the experience card window shows FRM_ACCUM_RATE: 40", 20000);
  }
  bool off = false;
  if (on) {
    ReadFor(client, output, 500);
    RightClickAt(x, client, output, kCardX, kCardY);
    off = ReadUntil(client, output, "[Demo] the experience card window closes", 20000);
    ReadFor(client, output, 500);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(slot) << after;
  ASSERT_TRUE(on) << after << served;
  ASSERT_TRUE(off) << after << served;

  // The switch-on request carries the card's place, (2, 16); the
  // switch-off request has no body.
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("17191: body ([0-9A-F]+)"))) << served;
  EXPECT_EQ(vtest::HexBytes(request[1].str()), Bytes({0x02, 0x10})) << request[1];
  EXPECT_NE(served.find("experience card at (2, 16) switched on (17192)"), std::string::npos) << served;
  EXPECT_NE(served.find("experience card switched off (17194)"), std::string::npos) << served;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
