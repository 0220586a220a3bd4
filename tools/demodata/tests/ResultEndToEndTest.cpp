// The boss result through the real client on a display of its own: on the
// map R asks for the mission's restart (13410, no body, in the server's
// log), the meadow takes the boss ground's mark, and the server's boss
// result (30100) a second later starts the boss screen with the player as
// its one member, holding the global hot keys; R again asks for the next
// map move (8244), and the server's move brings the player back onto the
// meadow (a second map entry) with the client running on.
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

size_t CountOf(const std::string& text, const std::string& words) {
  size_t count = 0;
  for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + words.size())) ++count;
  return count;
}

TEST(ResultEndToEndTest, TheBossResultIsShownAndLeftForTheMeadow) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  const size_t entries = CountOf(output, "OnRecvFromSwitch(13011,");
  TapKey(x, XK_r);
  const bool asked = ReadUntil(client, output, "[Demo] the boss result is asked for", 20000);
  // The screen starts, holding the hot keys, before it reads its members.
  const bool shown = asked && ReadUntil(client, output, "[Demo] the global hot keys are held", 20000) &&
                     ReadUntil(client, output, "QdBossComplete::ReadFromPacket 1", 20000);
  bool left = false;
  bool back = false;
  if (shown) {
    ReadFor(client, output, 1000);
    TapKey(x, XK_r);
    left = ReadUntil(client, output, "[Demo] the result is left", 20000);
    back = left && ReadUntil(client, output, "OnRecvFromSwitch(13011,", 30000) &&
           CountOf(output, "OnRecvFromSwitch(13011,") == entries + 1;
    if (back) ReadFor(client, output, 2000);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(asked) << after << served;
  ASSERT_TRUE(shown) << after << served;
  ASSERT_TRUE(left) << after << served;
  ASSERT_TRUE(back) << after << served;
  for (const char* line : {" 13410: body \n", " 13410: mission restart: the boss result in 1000 ms (30100)\n",
                           " 8244: body \n", " 8244: back to w_demo_01 (13010, 13011)\n"}) {
    EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
  }
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
