// The community window, end to end: on a display of its own the demo
// account's Aldric, who leads the one-member guild Dawnwatch, presses F on
// the map. The window opens with the guild page beside it, drawn from the
// guild's information and members, which the guild line under his name
// asked the server for as the map was entered (50101); their answers
// (50102) draw the page. F at once closes it again: the name edit takes
// no key before it is clicked. Opened again, "demo2", typed into the
// clicked name edit, goes to the
// server as a friend added by name (50006) at a click on the edit's button; the server tells the friend
// back (50007), the character of the demo's second account, offline, and
// the friend list shows it; "Mirelle", who walks the map beside him, comes
// back online on the meadow, and the list shows her so. F again closes both windows, telling what the
// guild page showed.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The community window lies at (724, 160), 300 x 250, of the 1024 x 768
// window; its name edit at (736, 328), 276 x 26, its add button at (892,
// 364), 120 x 36.
constexpr int kEditX = 870, kEditY = 341;
constexpr int kAddX = 952, kAddY = 382;

std::string CommunityAccounts() {
  return std::string("<ACCOUNTS>\n<ACCOUNT ID=\"demo\" PASSWORD=\"") + kRoadPassword +
         "\">\n<CHARACTER NAME=\"Aldric\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" "
         "GUILD=\"Dawnwatch\"/>\n</ACCOUNT>\n<ACCOUNT ID=\"demo2\" PASSWORD=\"demo2\">\n<CHARACTER NAME=\"demo2\" "
         "CLASS=\"2\" GENDER=\"2\" ELEMENT=\"2\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n<ACCOUNT ID=\"guest\" "
         "PASSWORD=\"guest\">\n<CHARACTER NAME=\"Mirelle\" CLASS=\"1\" GENDER=\"2\" ELEMENT=\"3\" LEVEL=\"1\" "
         "SLOT=\"1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n";
}

TEST(CommunityEndToEndTest, FOpensTheFriendListAndTheGuildPageAndAFriendIsAdded) {
  DisplayRun run;
  vtest::WriteFile(run / "server/accounts.xml", CommunityAccounts());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_f);
  const bool openedFirst = ReadUntil(client, output, "[Demo] the community window opens", 30000);
  ReadFor(client, output, 500);
  TapKey(x, XK_f);
  const bool closedAtOnce = openedFirst && ReadUntil(client, output, "[Demo] the community window closes", 30000);
  const size_t reopened = output.size();
  TapKey(x, XK_f);
  const bool opened = closedAtOnce && ReadUntilSince(client, output, reopened, "[Demo] the community window opens", 30000);
  // The guild's answer may arrive before the window opens: the guild line
  // under the player's name asks for the guild as the map is entered.
  const bool answered = opened && ReadUntilSince(client, output, 0, "OnRecvFromSwitch(50102,", 30000);
  ReadFor(client, output, 2000);
  ClickAt(x, client, output, kEditX, kEditY);
  TypeKeys(x, client, output, {XK_d, XK_e, XK_m, XK_o, XK_2});
  ClickAt(x, client, output, kAddX, kAddY);
  const bool asked = opened && ReadUntil(client, output, "[Demo] the player asks to add demo2 as a friend", 30000);
  const bool shown = asked && ReadUntil(client, output, "[Demo] the friend list shows demo2 offline", 30000);
  // Mirelle walks the meadow: online there, listed first. The edit lost
  // its focus with the first name: a click gives it back.
  if (shown) {
    ClickAt(x, client, output, kEditX, kEditY);
    TypeKeys(x, client, output, {XK_m, XK_i, XK_r, XK_e, XK_l, XK_l, XK_e});
    ClickAt(x, client, output, kAddX, kAddY);
  }
  const bool walking =
      shown && ReadUntil(client, output, "[Demo] the friend list shows Mirelle online, Meadow, demo2 offline", 30000);
  ReadFor(client, output, 1000);
  const size_t added = output.size();
  TapKey(x, XK_f);
  const bool closed = opened && ReadUntilSince(client, output, added, "[Demo] the community window closes", 30000);
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(closedAtOnce) << after;
  ASSERT_TRUE(opened) << after;
  EXPECT_TRUE(answered) << after << served;
  EXPECT_NE(served.find(" 50101: guild command 3 for "), std::string::npos) << served;
  EXPECT_NE(served.find(" 50101: guild command 2 for "), std::string::npos) << served;
  EXPECT_TRUE(asked) << after;
  EXPECT_NE(served.find(" 50006: friend add by name \"demo2\""), std::string::npos) << served;
  EXPECT_TRUE(shown) << after << served;
  EXPECT_TRUE(walking) << after << served;
  EXPECT_NE(served.find(" 50006: friend Mirelle told online on map 1"), std::string::npos) << served;
  EXPECT_TRUE(closed) << after;
  EXPECT_NE(after.find("[Demo] the guild page shows Dawnwatch level 1: Aldric 1 Leader"), std::string::npos) << after;
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  EXPECT_EQ(after.find("TextTable is not exist"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
