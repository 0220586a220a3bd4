// The skill extension, end to end: on a display of its own D opens the
// working slot of the starting bag's slime card. A right click uses the
// card as from the bag, which opens its window listing the skills its kind
// extends, the fighter's first from the highest; the first row's mark
// chooses its skill and Use sends the request (17769). The server answers
// with a success (17770), the result window opens and the chat log tells
// the skill's new highest level.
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
// wide; the first row's mark is 24 wide at (344, 184), Use 140 x 36 at
// (240, 296).
constexpr int kCardX = 70, kCardY = 480;
constexpr int kMarkX = 356, kMarkY = 196;
constexpr int kUseX = 310, kUseY = 314;

TEST(MonsterCardEndToEndTest, TheCardRaisesTheChosenSkillsHighestLevel) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_d);
  const bool slot = ReadUntil(client, output, "[Demo] the monster card's slot opens", 20000);
  bool opened = false;
  if (slot) {
    ReadFor(client, output, 1000);
    RightClickAt(x, client, output, kCardX, kCardY);
    opened = ReadUntil(client, output, "SFRM_TOP: Bronze Slime card +1", 10000);
  }
  bool chosen = false;
  bool answered = false;
  if (opened) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kMarkX, kMarkY);
    chosen = ReadUntil(client, output, "[Demo] the monster card window chose the skill of ", 10000);
  }
  if (chosen) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kUseX, kUseY);
    answered = ReadUntil(client, output, "The Bronze Slime card raised a skill's highest level to 6.", 20000);
    ReadFor(client, output, 500);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(slot) << after;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(chosen) << after << served;
  ASSERT_TRUE(answered) << after << served;

  EXPECT_NE(after.find("for the Fighter"), std::string::npos) << "the usable skills first: " << after;
  // The request as it travels, 6 bytes after its type: the card (2, 14),
  // then the fighter's higher skill, 101000201.
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("17769: body ([0-9A-F]+)"))) << served;
  EXPECT_EQ(vtest::HexBytes(request[1].str()), Bytes({0x02, 0x0E, 0x09, 0x24, 0x05, 0x06})) << request[1];
  EXPECT_NE(served.find("skill extension of skill 101000201 with (2, 14) (17770)"), std::string::npos) << served;
  EXPECT_NE(after.find("SFRM_TEXT: Slime card raised the skill's highest level to 6."), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
