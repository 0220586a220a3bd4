// The demo's guild Dawnwatch through the real client on a display of its
// own, as its leader and as a member. F opens the community window with the
// guild page, drawn from the guild's information and members. The leader
// Aldric clicks Bryn's name, then Kick, and answers the question Yes: the
// expulsion leaves (50101 command 13 with her GUID), the server tells of her
// exit (50102, 13, result 3, her GUID and name), and the page lists Aldric
// and Oswin; Disband ends the guild (14 with its GUID; 14, result 1) and the
// page shows no guild. The member Oswin clicks Leave and answers Yes (7):
// told of his own exit (7, result 1), he has no guild either. Each is told
// in the chat log. With the leader on the map as a second client, the
// member's page lists him online, and his client is told the member left.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "base/text/GUID.h"
#include "base/text/HexText.h"
#include "base/text/TextConvert.h"
#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The guild page lies at (724, 422), 300 x 240, of the 1024 x 768 window:
// its member rows from (736, 512), 18 high, a member's name 150 wide; its
// Kick or Leave (120 x 36) at (736, 618), Disband at (892, 618). The
// question's Yes, 120 x 36, at (372, 339).
constexpr int kNameX = 811, kSecondRowY = 539;
constexpr int kKickX = 796, kLeaveX = 796, kDisbandX = 952, kButtonY = 636;
constexpr int kYesX = 432, kYesY = 357;

const char* const kCharacters =
    "<CHARACTER NAME=\"Bryn\" CLASS=\"2\" GENDER=\"2\" ELEMENT=\"4\" LEVEL=\"5\" SLOT=\"1\" GUILD=\"Dawnwatch\"/>";

std::string Account(const char* id, const std::string& character) {
  const std::string password =
      std::string(id) == "demo" ? std::string(" PASSWORD=\"") + kRoadPassword + "\"" : std::string(" PLAYABLE=\"0\"");
  return std::string("<ACCOUNT ID=\"") + id + "\"" + password + ">\n" + character + "\n</ACCOUNT>\n";
}

std::string Character(const char* name, const char* level) {
  return std::string("<CHARACTER NAME=\"") + name + "\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"" + level +
         "\" SLOT=\"1\" GUILD=\"Dawnwatch\"/>";
}

// The guild's GUID as the server names it in its log, in its wire form.
std::string GuildBytesHex(const std::string& served) {
  std::smatch named;
  if (!std::regex_search(served, named, std::regex(" 50101: guild command 3 for ([0-9A-Fa-f-]{36})"))) return "?";
  const Kt::GUID guild(UNI(named[1].str()));
  return MB(Kt::HexDump(&guild, sizeof(guild), sizeof(guild), false));
}

// Aldric, Bryn and Oswin: F, Bryn chosen, Kick and Yes, then Disband.
TEST(GuildEndToEndTest, TheLeaderExpelsAMemberAndEndsTheGuild) {
  StepRun run;
  vtest::WriteFile(run.Run() / "server/accounts.xml",
                   "<ACCOUNTS>\n" + Account("demo", Character("Aldric", "1")) + Account("friends", kCharacters) +
                       Account("others", Character("Oswin", "2")) + "</ACCOUNTS>\n");
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_f).Await("[Demo] the guild page shows Dawnwatch level 1: Aldric 1 Leader, Bryn 5 Member, Oswin 2 Member",
                      30000);
  run.Settle(500).Click(kNameX, kSecondRowY).Await("[Demo] the guild page chooses Bryn", 10000);
  run.Click(kKickX, kButtonY).Await("[Demo] the box asks: Expel Bryn from the guild?", 10000);
  run.Settle(500).Click(kYesX, kYesY)
      .Await("[Demo] the guild page shows Dawnwatch level 1: Aldric 1 Leader, Oswin 2 Member", 20000);
  const size_t kicked = run.Mark();
  run.Settle(500).Click(kDisbandX, kButtonY).AwaitSince(kicked, "[Demo] the guild page shows No guild level -: ", 20000);
  run.Settle(500).Tap(XK_f).Await("[Demo] the community window closes", 10000);
  ASSERT_TRUE(run.End());

  run.ExpectServed(" 50101: guild kick of Bryn by Aldric");
  run.ExpectServed(" 50101: guild Dawnwatch destroyed by Aldric");
  // Her GUID after command 13; the guild's after 14.
  EXPECT_TRUE(std::regex_search(run.Served(), std::regex(" 50101: body 0D[0-9A-F]{32}\\n"))) << run.Served();
  run.ExpectServed(" 50101: body 0E" + GuildBytesHex(run.Served()) + "\n");
  run.ExpectShown("Bryn was expelled from the guild.");
  run.ExpectShown("The guild is no more.");
  run.ExpectNotShown("(not a function)");
  run.ExpectNotShown("TextTable is not exist");
  run.ExpectNoTrouble();
}

// Oswin of Aldric's Dawnwatch: F, Leave and Yes.
TEST(GuildEndToEndTest, AMemberLeavesTheGuild) {
  StepRun run;
  vtest::WriteFile(run.Run() / "server/accounts.xml",
                   "<ACCOUNTS>\n" + Account("founders", Character("Aldric", "1")) +
                       Account("demo", Character("Oswin", "2")) + "</ACCOUNTS>\n");
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_f).Await("[Demo] the guild page shows Dawnwatch level 1: Oswin 2 Member, Aldric 1 Leader", 30000);
  run.Settle(500).Click(kLeaveX, kButtonY).Await("[Demo] the box asks: Leave the guild?", 10000);
  const size_t asked = run.Mark();
  run.Settle(500).Click(kYesX, kYesY).AwaitSince(asked, "[Demo] the guild page shows No guild level -: ", 20000);
  ASSERT_TRUE(run.End());

  run.ExpectServed(" 50101: body 07\n");
  run.ExpectServed(" 50101: guild leave of Oswin from Dawnwatch");
  run.ExpectShown("You left the guild.");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

// Oswin plays here, Aldric (of the account founders, the guild's first and
// so its leader) on a second client without a window, from a run folder of
// its own; Bryn plays nowhere. As
// Aldric comes onto the map Oswin is told so (2, result 18), and his page
// lists the online members first, the leader before him, Bryn offline
// after them: before, the page listed Aldric offline, after Oswin. Oswin
// leaves (Leave, Yes): Aldric's client is told Oswin left (7, result 3,
// his GUID and name).
TEST(GuildEndToEndTest, TheMembersOnTheMapSeeEachOtherAndAreToldWhenOneLeaves) {
  StepRun run;
  vtest::WriteFile(run.Run() / "server/accounts.xml",
                   "<ACCOUNTS>\n<ACCOUNT ID=\"founders\" PASSWORD=\"founding\">\n" + Character("Aldric", "1") +
                       "\n</ACCOUNT>\n" + Account("demo", Character("Oswin", "2")) + Account("friends", kCharacters) +
                       "</ACCOUNTS>\n");
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  RoadRun second(true);
  second.ShareServer(run.Run().Folder());
  std::unique_ptr<vtest::ChildProcess> aldric = second.StartClient(
      {"/ID:founders/PW:founding/ServerAddr:127.0.0.1/ServerPort:" + std::to_string(run.Run().ServerPort()),
       "--headless", "--frames", "1000000"});
  // Each client waits while its output is not read: Aldric's is read until
  // he stands on the map, and again for what he is told.
  std::string told;
  run.Require(ReadUntil(*aldric, told, "Demo_MapLoaded Action from Network start", kProcessWaitMs),
              "the second client does not reach the map");
  run.Await("Aldric of your guild is online now.", kProcessWaitMs);
  run.Tap(XK_f).Await("[Demo] the guild page shows Dawnwatch level 1: Aldric 1 Leader, Oswin 2 Member, Bryn 5 Member",
                      30000);
  run.Settle(500).Click(kLeaveX, kButtonY).Await("[Demo] the box asks: Leave the guild?", 10000);
  const size_t asked = run.Mark();
  run.Settle(500).Click(kYesX, kYesY).AwaitSince(asked, "[Demo] the guild page shows No guild level -: ", 20000);
  const bool heard = run.Passed() && ReadUntil(*aldric, told, "Oswin left the guild.", kProcessWaitMs);
  aldric->Terminate();
  told += aldric->ReadRest(kProcessWaitMs);
  const int code = aldric->Wait(kProcessWaitMs);
  const std::string lastTold = told.substr(told.size() > 4000 ? told.size() - 4000 : 0);
  EXPECT_TRUE(heard) << lastTold;
  EXPECT_EQ(code, 0) << lastTold;
  ASSERT_TRUE(run.End());

  run.ExpectServed(" guild member Aldric told online (50102 2 18)");
  run.ExpectServed(" 50101: guild leave of Oswin from Dawnwatch (50102 7 1; told to switch#2)");
  run.ExpectShown("You left the guild.");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
