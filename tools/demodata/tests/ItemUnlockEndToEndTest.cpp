// The special unlock, end to end: on a display of its own ] opens the
// working slots of the starting bag's unlock charm and sealed blade. A
// right click uses the charm as from the bag, which opens the unlock
// window with what the charm unlocks; a right click on the blade places it
// as the target. Try plays the spin, the request (17771) leaves at its
// end, the server answers with a success (17772), and after the flash the
// chat log names the unlocked blade.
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

// The working slots of the charm and the blade lie at (50, 460) and
// (106, 460) of the 1024 x 768 window, 40 wide; Try is 140 x 36 at
// (130, 240).
constexpr int kCharmX = 70, kBladeX = 126, kSlotY = 480;
constexpr int kTryX = 200, kTryY = 258;

TEST(ItemUnlockEndToEndTest, TheCharmLiftsTheBladesSpecialLock) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_bracketright);
  const bool slots = ReadUntil(client, output, "[Demo] the special unlock's slots open", 20000);
  bool opened = false;
  if (slots) {
    ReadFor(client, output, 1000);
    RightClickAt(x, client, output, kCharmX, kSlotY);
    opened = ReadUntil(client, output, "FRM_UIMODEL: Place the sealed item to unlock.", 10000);
  }
  bool lifted = false;
  if (opened) {
    ReadFor(client, output, 500);
    RightClickAt(x, client, output, kBladeX, kSlotY);
    ReadFor(client, output, 1000);
    ClickAt(x, client, output, kTryX, kTryY);
    lifted = ReadUntil(client, output, "The special lock of Sealed blade is lifted.", 30000);
    ReadFor(client, output, 500);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(slots) << after;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(lifted) << after << served;

  EXPECT_NE(after.find("SFRM_SHADOW: Unlocks items of the plain grade."), std::string::npos) << after;
  // The request as it travels, 4 bytes after its type: the charm (3, 14),
  // then the blade (1, 14).
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("17771: body ([0-9A-F]+)"))) << served;
  EXPECT_EQ(vtest::HexBytes(request[1].str()), Bytes({0x03, 0x0E, 0x01, 0x0E})) << request[1];
  EXPECT_NE(served.find("special unlock of (1, 14) with (3, 14) (17772)"), std::string::npos) << served;
  EXPECT_NE(after.find("FRM_UIMODEL: The special lock is lifted."), std::string::npos) << after;
  EXPECT_NE(after.find("BTN_TRY_REFINE: Again >"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
