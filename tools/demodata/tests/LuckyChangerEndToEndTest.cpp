// The lucky changer, end to end: on a display of its own ; opens the
// working slots of the starting bag's lucky clover and lucky blade. A
// right click uses the clover as from the bag, which opens the lucky
// changer; the blade dragged onto its slot lists its soul option, the
// first row chosen. OK asks in the yes/no box, whose yes sends the change
// (17136) with the first lucky item of the bags; the server answers with
// a success (17137) and its message box says so.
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

// The working slots of the clover and the blade lie at (50, 460) and
// (106, 460) of the 1024 x 768 window, the changer's slot at (60, 140),
// each 40 wide; OK is 140 x 36 at (240, 310), the question's Yes 120 x 36
// at (372, 412).
constexpr int kCloverX = 70, kBladeX = 126, kSlotY = 480;
constexpr int kChangerX = 80, kChangerY = 160;
constexpr int kOkX = 310, kOkY = 328, kYesX = 432, kYesY = 430;

TEST(LuckyChangerEndToEndTest, TheCloverRollsTheBladesChosenSoulOption) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_semicolon);
  const bool slots = ReadUntil(client, output, "[Demo] the lucky changer's slots open", 20000);
  bool opened = false;
  if (slots) {
    ReadFor(client, output, 1000);
    RightClickAt(x, client, output, kCloverX, kSlotY);
    opened = ReadUntil(client, output, "[Demo] the lucky changer window shows FRM_ITEM0: ", 10000);
  }
  bool listed = false;
  if (opened) {
    ReadFor(client, output, 500);
    DragPointer(x, client, output, kBladeX, kSlotY, kChangerX, kChangerY);
    listed = ReadUntil(client, output, "[Demo] the lucky changer window shows FRM_ITEM0: Power", 10000);
  }
  bool asked = false;
  bool changed = false;
  if (listed) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kOkX, kOkY);
    asked = ReadUntil(client, output, "[Demo] the box asks: Roll the chosen soul option with a lucky item?", 10000);
  }
  if (asked) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kYesX, kYesY);
    changed = ReadUntil(client, output, "[Demo] the message box says: The soul option is rolled anew.", 20000);
    ReadFor(client, output, 500);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(slots) << after;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(listed) << after << served;
  ASSERT_TRUE(asked) << after << served;
  ASSERT_TRUE(changed) << after << served;

  // The request as it travels, 8 bytes after its type: the first row's
  // option set (numbered from 0), the blade (1, 15), the clover (2, 15).
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("17136: body ([0-9A-F]+)"))) << served;
  EXPECT_EQ(vtest::HexBytes(request[1].str()), Bytes({0x00, 0x00, 0x00, 0x00, 0x01, 0x0F, 0x02, 0x0F})) << request[1];
  EXPECT_NE(served.find("lucky change of option set 0 of (1, 15) with (2, 15) (17137)"), std::string::npos) << served;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
