// The soul transfer, end to end: on a display of its own \ opens the soul
// transfer window in extract mode beside the working slot of the starting
// bag's soul blade. The blade dragged onto the resource slot places itself
// with the soul container it needs and the blade soul it makes; Start
// fills the bar for 4 s, then the extraction (20701) goes, and the
// server's success (20703) shows its message and empties the window.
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

// The blade's working slot lies at (50, 460) of the 1024 x 768 window, the
// resource slot at (60, 160), each 40 wide; Start is 140 x 36 at
// (240, 350).
constexpr int kBladeX = 70, kBladeY = 480;
constexpr int kResourceX = 80, kResourceY = 180;
constexpr int kStartX = 310, kStartY = 368;

TEST(SoulTransferEndToEndTest, TheBladesSoulIsDrawnIntoItsContainer) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_backslash);
  const bool opened =
      ReadUntil(client, output, "[Demo] the soul transfer window shows BTN_PROCESS_START: Start >", 20000);
  bool placed = false;
  if (opened) {
    ReadFor(client, output, 1000);
    DragPointer(x, client, output, kBladeX, kBladeY, kResourceX, kResourceY);
    placed = ReadUntil(client, output, "[Demo] the soul transfer window shows its result item", 10000);
  }
  bool drawn = false;
  if (placed) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, kStartX, kStartY);
    drawn = ReadUntil(client, output, "The soul is drawn out.", 30000) &&
            ReadUntil(client, output, "[Demo] the soul transfer window hides its result item", 10000);
    ReadFor(client, output, 500);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(opened) << after;
  ASSERT_TRUE(placed) << after << served;
  ASSERT_TRUE(drawn) << after << served;
  EXPECT_NE(after.find("[Demo] the soul transfer starts"), std::string::npos) << after;

  // The request carries the blade's place, (1, 17).
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("20701: body ([0-9A-F]+)"))) << served;
  EXPECT_EQ(vtest::HexBytes(request[1].str()), Bytes({0x01, 0x11})) << request[1];
  EXPECT_NE(served.find("soul extract from (1, 17) (20703)"), std::string::npos) << served;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
