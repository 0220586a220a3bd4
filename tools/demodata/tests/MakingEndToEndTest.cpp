// The item making through the real client on a display of its own: on the
// map N opens the making window with its one definition, whose button
// chooses it (the window names its material, two copper ores), and Make
// sends the short request (14501, its bytes in the server's log). The
// server makes the copper ring into the bag (14503, 12348) and the result
// window shows it: its name and how many were made. The screenshot taken
// then shows the ring's icon in the result window.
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

// Of the 1024 x 768 window: the making window at (40, 120), the list's
// first definition button at (60, 156) and Make at (130, 316), each
// 140 x 36.
constexpr int kChooseX = 130, kChooseY = 174, kMakeX = 200, kMakeY = 334;

TEST(MakingEndToEndTest, TheChosenDefinitionMakesTheCopperRing) {
  DisplayRun run;
  const FailedPictures kept(run.Pictures());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_n);
  const bool opened = ReadUntil(client, output, "[Demo] the making window opens", 20000);
  bool chosen = false;
  bool made = false;
  if (opened) {
    ReadFor(client, output, 1000);
    ClickAt(x, client, output, kChooseX, kChooseY);
    chosen = ReadUntil(client, output, "[Demo] the making window needs Copper ore 2 pieces", 20000);
  }
  if (chosen) {
    ClickAt(x, client, output, kMakeX, kMakeY);
    made = ReadUntil(client, output, "[Demo] the making result shows Copper ring / 1 piece made.", 20000);
    ReadFor(client, output, 1000);
  }
  const bool pictured = made && TakeScreenShot(x, client, output, run.Pictures(), 1);
  const std::string served = run.End();
  const std::string shown = output.substr(onTheMap);
  ASSERT_TRUE(opened) << shown;
  ASSERT_TRUE(chosen) << shown;
  EXPECT_NE(shown.find("[Demo] the making window chose a definition"), std::string::npos) << shown;
  ASSERT_TRUE(made) << shown << served;
  // The short form: marker 0, two empty positions.
  EXPECT_NE(served.find(" 14501: body 0000000000000000\n"), std::string::npos) << served;
  ExpectTheRingMade(run, output, shown, served, pictured);
}

}  // namespace
}  // namespace demodata
