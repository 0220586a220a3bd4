// The person-to-person chat through the real client on a display of its
// own: "mirelle" said on the map makes the map's second player answer
// person to person, and the conversation waits as a small button at the
// screen's foot; a click on it opens the dialog with her line; "ok" typed
// into the dialog's edit and Enter send it to her by her GUID (the line in
// the server's log), and the dialog shows her answer. A click on her name
// turns the dialog back into the small button.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the small buttons 60 x 24 where the client
// tells they wait; the dialog at (600, 400), its name button at (14, 8),
// 140 x 24, its edit at (14, 164), 292 x 26.
constexpr int kMiniW = 60, kMiniH = 24;
constexpr int kNameX = 600 + 14 + 70, kNameY = 400 + 8 + 12;
constexpr int kEditX = 600 + 14 + 146, kEditY = 400 + 164 + 13;

TEST(MToMEndToEndTest, TheSecondPlayerAnswersPersonToPerson) {
  DisplayRun run;
  // The run's accounts with the demo's second player's, whose character
  // walks the map and answers.
  std::string accounts = vtest::ReadFile(run / "server/accounts.xml");
  accounts.insert(accounts.rfind("</ACCOUNTS>"),
                  "<ACCOUNT ID=\"guest\" PASSWORD=\"guest\">\n<CHARACTER NAME=\"Mirelle\" CLASS=\"1\" GENDER=\"2\" "
                  "ELEMENT=\"3\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n");
  vtest::WriteFile(run / "server/accounts.xml", accounts);
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TypeChatLine(x, client, output, {XK_m, XK_i, XK_r, XK_e, XK_l, XK_l, XK_e});
  const bool waits = ReadUntil(client, output, "[Demo] a person-to-person chat waits at ", 20000);
  int miniX = 0, miniY = 0;
  if (waits) {
    const size_t at = output.find("[Demo] a person-to-person chat waits at ") + 40;
    std::sscanf(output.c_str() + at, "%d, %d", &miniX, &miniY);
  }
  bool opened = false, answered = false, swapped = false;
  if (waits) {
    ReadFor(client, output, 500);
    ClickAt(x, client, output, miniX + kMiniW / 2, miniY + kMiniH / 2);
    opened = ReadUntil(client, output, "[Demo] the chat with Mirelle shows [Mirelle] : Hello! Shall we hunt together?",
                       20000);
  }
  if (opened) {
    ClickAt(x, client, output, kEditX, kEditY);
    TypeKeys(x, client, output, {XK_o, XK_k});
    TapKey(x, XK_Return);
    answered = ReadUntil(client, output, "[Demo] the chat with Mirelle shows [Mirelle] : Gladly! Meet me by the slime.",
                         20000);
  }
  if (answered) {
    const size_t before = output.size();
    ClickAt(x, client, output, kNameX, kNameY);
    swapped = ReadUntilSince(client, output, before, "[Demo] a person-to-person chat waits", 20000);
  }
  const std::string served = run.End();
  const std::string shown = output.substr(onTheMap);
  ASSERT_TRUE(waits) << shown << served;
  EXPECT_NE(served.find("Mirelle answers person to person"), std::string::npos) << served;
  ASSERT_TRUE(opened) << shown;
  ASSERT_TRUE(answered) << shown << served;
  EXPECT_NE(served.find(" 50003: chat mode 7 \"ok\" (6F 00 6B 00)"), std::string::npos) << served;
  EXPECT_NE(shown.find("[Demo] the chat with Mirelle shows [Aldric] : ok"), std::string::npos) << shown;
  EXPECT_TRUE(swapped) << shown;
  EXPECT_EQ(shown.find("(not a function)"), std::string::npos) << shown;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
