// The plus upgrade, end to end: on a display of its own the character
// finds the starting bag's sword and stone, U opens the plus window beside
// its working slots, the sword is dragged from its slot onto the window's
// source slot and Upgrade is pressed. After the arrow's spin the request
// (13001) leaves with the sword's place; the server answers with success
// (13002) and the item change that raises the sword to +1, which the
// window takes in again: the success line is written and the source is
// named "+1 Training sword".
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The working slot of the sword (the equipment bag's slot 10) lies at
// (50, 400) of the 1024 x 768 window, the plus window's source slot at
// (60, 160), each 40 wide; Upgrade is 140 x 36 at (130, 316).
constexpr int kSwordX = 70, kSwordY = 420, kSourceX = 80, kSourceY = 180, kUpgradeX = 200, kUpgradeY = 334;

TEST(PlusUpgradeEndToEndTest, TheDraggedSwordIsUpgradedToPlusOne) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_u);
  const bool opened = ReadUntil(client, output, "[Demo] the plus window opens", 20000);
  bool placed = false;
  if (opened) {
    ReadFor(client, output, 1000);
    PointAt(x, client, output, kSwordX, kSwordY);
    LeftButton(x, true);
    ReadFor(client, output, 500);
    PointAt(x, client, output, kSourceX, kSourceY);
    LeftButton(x, false);
    placed = ReadUntil(client, output, "[Demo] the plus window names Training sword", 20000);
  }
  bool upgraded = false;
  if (placed) {
    PointAt(x, client, output, kUpgradeX, kUpgradeY);
    LeftButton(x, true);
    ReadFor(client, output, 200);
    LeftButton(x, false);
    upgraded = ReadUntil(client, output, "[Demo] the plus window names +1 Training sword", 20000);
    ReadFor(client, output, 1000);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(opened) << after;
  ASSERT_TRUE(placed) << after << served;
  ASSERT_TRUE(upgraded) << after << served;

  // The spin ran before the request left.
  const size_t spun = after.find("[Demo] the plus upgrade spins");
  const size_t left = after.find("[Demo] the plus upgrade request leaves");
  ASSERT_NE(spun, std::string::npos) << after;
  EXPECT_NE(left, std::string::npos) << after;
  EXPECT_LT(spun, left);
  // The request as it travels, 26 bytes with its type: no NPC (a null
  // GUID), the sword at (1, 10), no protection, no success-rate items.
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("13001: body ([0-9A-F]+)"))) << served;
  Bytes expected(16, 0x00);
  for (const uint8_t byte : {0x01, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}) expected.push_back(byte);
  EXPECT_EQ(vtest::HexBytes(request[1].str()), expected) << request[1];
  EXPECT_NE(served.find("plus upgrade of item 30001 at (1, 10) to +1 (13002, 12348)"), std::string::npos) << served;
  EXPECT_NE(after.find("The plus upgrade succeeded."), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
