// The craft option changer, end to end: on a display of its own [ opens
// the working slots of the starting bag's soul shards and lucky blade. A
// right click uses the shards as from the bag, which opens the changer
// empty; the blade dropped on its item slot places itself, listing its
// soul option and the two shards its grade costs. Change spins, the
// request (17761) leaves at the spin's end, the server raises the
// option's grade and answers with the new enchant record (17762), and
// after the flash the new option stands beside the old and the button
// reads Again.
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

// The working slots of the shards and the blade lie at (50, 460) and
// (106, 460) of the 1024 x 768 window, the changer's item slot at
// (60, 200), each 40 wide; Change is 140 x 36 at (240, 310).
constexpr int kShardsX = 70, kBladeX = 126, kSlotY = 480;
constexpr int kItemSlotX = 80, kItemSlotY = 220;
constexpr int kChangeX = 310, kChangeY = 328;

TEST(CraftOptionEndToEndTest, TheShardsRollTheBladesSoulOptionAgain) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_bracketleft);
  const bool slots = ReadUntil(client, output, "[Demo] the craft option changer's slots open", 20000);
  bool opened = false;
  if (slots) {
    ReadFor(client, output, 1000);
    RightClickAt(x, client, output, kShardsX, kSlotY);
    opened = ReadUntil(client, output, "[Demo] the craft option changer window shows BTN_ACTION: Change >", 10000);
  }
  bool placed = false;
  if (opened) {
    ReadFor(client, output, 500);
    DragPointer(x, client, output, kBladeX, kSlotY, kItemSlotX, kItemSlotY);
    placed = ReadUntil(client, output, "[Demo] the craft option changer window shows SFRM_OPTION_SLOT0: Power", 10000);
  }
  bool changed = false;
  if (placed) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kChangeX, kChangeY);
    changed = ReadUntil(client, output, "[Demo] the craft option changer window shows BTN_ACTION: Again >", 20000);
    ReadFor(client, output, 1500);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(slots) << after;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(placed) << after << served;
  ASSERT_TRUE(changed) << after << served;

  EXPECT_NE(after.find("SFRM_SOUL_TEXT: Soul shards: 2 / 2"), std::string::npos) << after;
  // The request as it travels, 4 bytes after its type: the shards (3, 16),
  // then the blade (1, 15).
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("17761: body ([0-9A-F]+)"))) << served;
  EXPECT_EQ(vtest::HexBytes(request[1].str()), Bytes({0x03, 0x10, 0x01, 0x0F})) << request[1];
  EXPECT_NE(served.find("soul option change of (1, 15) with (3, 16) to grade 2 (17762)"), std::string::npos) << served;
  EXPECT_NE(after.find("[Demo] the craft option changer window shows SFRM_OPTION_SLOT2: Power"), std::string::npos)
      << "the new option beside the old: " << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
