// The experience card, end to end: on a display of its own ' opens the
// working slot of the starting bag's experience card. A right click uses
// the card as from the bag, which sends the switch-on request (17191); the
// server's success (17192) opens the card-in-use window with the card's
// fill rate, 400 of 1000. The next right click switches it off (17193)
// and the server's success (17194) closes the window. The full card
// beside it opens the full card window with its book; Use asks, and the
// question's Use sends the card and the book to be used up (17195).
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

// The cards' working slots lie at (50, 460) and (106, 460) of the
// 1024 x 768 window, 40 wide; the Use buttons of the full card window and
// of its question are 140 x 36 at (380, 310).
constexpr int kCardX = 70, kFullCardX = 126, kCardY = 480;
constexpr int kUseX = 450, kUseY = 328;

// ' opens the working slots of the two cards.
bool OpenTheCardsSlots(DisplayRun& run) {
  TapKey(run.Keys(), XK_apostrophe);
  return ReadUntil(run.Client(), run.Output(), "[Demo] the experience card's slot opens", 20000);
}

TEST(ExpCardEndToEndTest, TheCardIsSwitchedOnShowingItsRateAndOffAgain) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  const bool slot = OpenTheCardsSlots(run);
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

TEST(ExpCardEndToEndTest, TheFullCardIsUsedUpWithItsBook) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  const bool slot = OpenTheCardsSlots(run);
  bool opened = false;
  if (slot) {
    ReadFor(client, output, 1000);
    RightClickAt(x, client, output, kFullCardX, kCardY);
    opened = ReadUntil(client, output, "[Demo] the full experience card window opens", 20000);
  }
  bool asked = false;
  if (opened) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kUseX, kUseY);
    asked = ReadUntil(client, output,
                      "[Demo] the experience card question window shows SFRM_BG: Use the Experience card with its "
                      "1000 experience?",
                      20000);
  }
  if (asked) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kUseX, kUseY);
    ReadFor(client, output, 3000);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(slot) << after;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(asked) << after << served;

  // The request carries the full card's place, (2, 17), and its book's,
  // (2, 18).
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("17195: body ([0-9A-F]+)"))) << served;
  EXPECT_EQ(vtest::HexBytes(request[1].str()), Bytes({0x02, 0x11, 0x02, 0x12})) << request[1];
  EXPECT_NE(served.find("full experience card at (2, 17) used with the book at (2, 18), 1000 experience (17196)"),
            std::string::npos)
      << served;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
