// The demo's chat through the real client on a display of its own: on the
// map, Enter opens the chat bar, "hello" is typed with the display's keys
// and Enter sends it. The test server logs the chat line with the text's
// UTF-16 units and tells it back under the player's name; the client routes
// it into the chat output's list, which its chat text log shows.
#include <gtest/gtest.h>

#include <string>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

TEST(ChatEndToEndTest, ATypedLineIsSentAndShownInTheChatOutput) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TypeChatLine(x, client, output, {XK_h, XK_e, XK_l, XK_l, XK_o});
  const bool told = ReadUntil(client, output, "OnRecvFromSwitch(50004,", 30000);
  ReadFor(client, output, 2000);
  const std::string served = run.End();
  // The line as it travelled: mode 2, then "hello" in UTF-16.
  EXPECT_NE(served.find(" 50003: chat mode 2 \"hello\" (68 00 65 00 6C 00 6C 00 6F 00)"), std::string::npos) << served;
  ASSERT_TRUE(told) << output.substr(onTheMap);
  const std::string after = output.substr(onTheMap);
  EXPECT_NE(after.find("[Normal]Aldric : hello"), std::string::npos) << after;
  EXPECT_EQ(after.find("XUI List Add item failed"), std::string::npos) << after;
  EXPECT_EQ(after.find("TextTable is not exist"), std::string::npos) << after;
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
}

}  // namespace
}  // namespace demodata
