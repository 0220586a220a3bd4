// The defence mission through the real client on a display of its own: G
// asks for the mission's information (13434), whose answer opens the entry
// window; Enter asks to enter (13436), the defence starts on the meadow
// with the team's 100 points in the centre window; the player walks down
// and right into the install point "Guardian_00", whose guardian window
// opens; Install asks in the yes/no box, and its "yes" sends the install
// (13497) for "Guardian_00": the server's guardian list puts the
// guardian's panel into the centre window and its points go down to 70.
#include <gtest/gtest.h>

#include <string>

#include "testing/ChildProcess.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The middles of the entry window's Enter, the guardian window's Install
// and the yes/no box's "yes" (xml/UI/Mission.xml).
constexpr int kEnterX = 530, kEnterY = 238;
constexpr int kInstallX = 530, kInstallY = 418;
constexpr int kYesX = 432, kYesY = 430;
// Inside "Guardian_00", 100 wide round (300, -150): below its upper edge,
// past its left one.
constexpr float kInsideY = -110.0f;
constexpr float kInsideX = 260.0f;

TEST(MissionEndToEndTest, AGuardianInstalledAtItsPointLowersTheDefencePoints) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_g);
  const bool opened = ReadUntil(client, output, "[Demo] the mission window opens for mission 30801 of kind 5", 20000);
  bool started = false;
  bool walked = false;
  bool atThePoint = false;
  bool asked = false;
  bool installed = false;
  if (opened) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kEnterX, kEnterY);
    started = ReadUntil(client, output, "[Demo] the defence of mission 30801 starts at stage 1", 20000) &&
              ReadUntil(client, output, "[Demo] the defence window shows 100 points", 20000);
  }
  if (started) {
    const size_t beforeTheWalk = output.size();
    walked = WalkUntil(x, client, output, XK_Down, false, kInsideY, true) &&
             WalkUntil(x, client, output, XK_Right, true, kInsideX, false);
    // The window opens during the walk's last step or just after it.
    const std::string opening = "[Demo] the guardian window opens at Guardian_00";
    atThePoint = walked && (output.find(opening, beforeTheWalk) != std::string::npos ||
                            ReadUntil(client, output, opening, 10000));
  }
  if (atThePoint) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kInstallX, kInstallY);
    asked = ReadUntil(client, output, "[Demo] the install is asked: Install the stone guardian for 30 points?", 20000);
  }
  if (asked) {
    ReadFor(client, output, 500);
    const size_t beforeTheYes = output.size();
    ClickAt(x, client, output, kYesX, kYesY);
    // The panel (13498) and the points (13495) may show in one tick or two.
    installed =
        ReadUntilSince(client, output, beforeTheYes, "[Demo] the guardian panel shows Guardian_00: stone guardian",
                       20000) &&
        ReadUntilSince(client, output, beforeTheYes, "[Demo] the defence window shows 70 points", 20000);
    if (installed) ReadFor(client, output, 1000);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(started) << after << served;
  ASSERT_TRUE(walked) << after << served;
  ASSERT_TRUE(atThePoint) << after << served;
  ASSERT_TRUE(asked) << after << served;
  ASSERT_TRUE(installed) << after << served;
  for (const char* line : {" 13434: mission information: mission 30801, a defence (13435)\n",
                           " 13436: mission 30801 entered on the demo map: stage 1, 100 points (13470, 13495)\n",
                           " 13497: guardian 30802 at Guardian_00 installed: points 100 -> 70 (13498, 13495)\n"}) {
    EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
  }
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
