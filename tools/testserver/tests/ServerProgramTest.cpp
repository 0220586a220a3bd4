// The server program as scripts run it: free ports printed first (the
// ranking endpoint's third), a broken
// file refused before it listens, the skills it reads, and a clean stop on
// SIGTERM.
#include <gtest/gtest.h>

#include <regex>

#include "testing/ChildProcess.h"
#include "testing/TempDir.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// Port 0 leaves the choice of port to the system, so the test learns the addresses only from the
// lines the child prints, then proves the login one works by connecting to it.
TEST(ServerProgramTest, PortZeroPrintsTheChosenPortsFirstAndServes) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml", kDemoAccountsXml);
  vtest::WriteFile(folder / "realms.xml", kDemoRealmsXml);
  vtest::ChildProcess server(
      {VAELORN_TESTSERVER_PROGRAM, "--port", "0", "--data", folder.Path(), "--log-folder", folder / "log"});
  ASSERT_TRUE(server.Started());
  std::string login, switchLine, ranking;
  // The three reads rely on a fixed order, login, switch, ranking; a log line printed before or
  // between them would fail the matches below.
  ASSERT_TRUE(server.ReadLine(login));
  ASSERT_TRUE(server.ReadLine(switchLine));
  ASSERT_TRUE(server.ReadLine(ranking));
  // A match result keeps iterators into the string it was matched on, so login, switchLine and
  // ranking must stay unchanged while the ports are in use; the later log line is read into a
  // string of its own for that reason.
  std::smatch loginPort, switchPort, rankingPort;
  ASSERT_TRUE(std::regex_match(login, loginPort, std::regex("login 127\\.0\\.0\\.1:([0-9]+)"))) << login;
  ASSERT_TRUE(std::regex_match(switchLine, switchPort, std::regex("switch 127\\.0\\.0\\.1:([0-9]+)"))) << switchLine;
  ASSERT_TRUE(std::regex_match(ranking, rankingPort, std::regex("ranking 127\\.0\\.0\\.1:([0-9]+)"))) << ranking;
  EXPECT_NE(loginPort[1], switchPort[1]);
  EXPECT_NE(rankingPort[1], switchPort[1]);

  RoadClient client;
  Tesk::SESSION_KEY key;
  ASSERT_TRUE(client.Connect(Tesk::tagAddress("127.0.0.1", static_cast<uint16_t>(std::stoi(loginPort[1]))), key));
  std::string line;
  // The log follows the port lines on the same output. The client's own port differs from run to
  // run, so the check stops at the colon before it.
  ASSERT_TRUE(server.ReadLine(line));
  EXPECT_NE(line.find("login#1 connected from 127.0.0.1:"), std::string::npos) << line;
  EXPECT_EQ(server.Stop(), 0);
}

TEST(ServerProgramTest, ABrokenFileStopsTheServerWithItsLine) {
  vtest::TempDir folder;
  // The faulty ACCOUNT stands on the second line, which gives the ":2:" expected below; the realms
  // file is good, so only this one can be refused.
  vtest::WriteFile(folder / "accounts.xml", "<ACCOUNTS>\n<ACCOUNT ID=\"a\"/>\n</ACCOUNTS>\n");
  vtest::WriteFile(folder / "realms.xml", kDemoRealmsXml);
  vtest::ChildProcess server({VAELORN_TESTSERVER_PROGRAM, "--port", "0", "--data", folder.Path()});
  ASSERT_TRUE(server.Started());
  EXPECT_EQ(server.Wait(10000), 1);
  // Comparing the whole output also shows that no port line came before the refusal.
  EXPECT_EQ(server.ReadRest(), folder / "accounts.xml" + ":2: ACCOUNT needs PASSWORD\n");
}

// The program reads skills.xml: a strike of the demo character on the
// slime is answered; a monster whose attack is no skill stops it.
TEST(ServerProgramTest, TheSkillsFileArmsTheFightAndTheMonstersAttackMustBeOneOfIt) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml", kDemoAccountsXml);
  vtest::WriteFile(folder / "realms.xml", kDemoRealmsXml);
  vtest::WriteFile(folder / "monster.xml", kDemoMonsterXml);
  {
    // The monster file is there but skills.xml is not written yet, so the attack number matches
    // nothing and the program exits with 1. The block ends this child before the next one starts
    // on the same folder.
    vtest::ChildProcess unarmed({VAELORN_TESTSERVER_PROGRAM, "--port", "0", "--data", folder.Path()});
    ASSERT_TRUE(unarmed.Started());
    EXPECT_EQ(unarmed.Wait(10000), 1);
    EXPECT_EQ(unarmed.ReadRest(), folder / "monster.xml" + ": ATTACK 600000101 is no skill of skills.xml\n");
  }
  vtest::WriteFile(folder / "skills.xml", kDemoSkillsXml);
  vtest::ChildProcess server(
      {VAELORN_TESTSERVER_PROGRAM, "--port", "0", "--data", folder.Path(), "--log-folder", folder / "log"});
  ASSERT_TRUE(server.Started());
  std::string login, switchLine;
  ASSERT_TRUE(server.ReadLine(login));
  ASSERT_TRUE(server.ReadLine(switchLine));
  const auto port = [](const std::string& line) {
    return static_cast<uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
  };
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(client, Tesk::tagAddress("127.0.0.1", port(login)),
                            Tesk::tagAddress("127.0.0.1", port(switchLine)), session, player, entry));
  // The monster's record is located from the end of the entry bytes, where only the fixed tail
  // follows it, so the length of what comes before does not matter.
  const size_t monsterAt =
      entry.size() - RoadFixture("map_loaded_tail.hex").size() - RoadFixture("monster_record.hex").size();
  // Type 13110 (0x3336, low byte first), the player's GUID, the fixed head, then as target the 16
  // bytes after the first four of the monster's record.
  const Bytes strike = Join(Join(Join(Join(Bytes{0x36, 0x33}, GuidBytes(player)), RoadFixture("action_request_strike_head.hex")),
                                 Slice(entry, monsterAt + 4, 16)),
                            {0x00, 0x00});
  ASSERT_TRUE(client.Send(session, strike));
  Bytes notice;
  ASSERT_TRUE(client.Next(session, notice));
  EXPECT_EQ(TypeOf(notice), 13112);
  // The result's HP lies 15 bytes before the end.
  EXPECT_EQ(Slice(notice, notice.size() - 15, 4), (Bytes{0x20, 0x01, 0, 0})) << "288 HP left";
  EXPECT_EQ(server.Stop(), 0);
}

TEST(ServerProgramTest, BadArgumentsGiveTheUsage) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--port", "70000"},
           {"--port"},
           {"--colour", "blue"},
           {"--port", "x"},
           {"--port", "65535"},
           {"--ranking-port", "65536"},
           {"--handshake-timeout", "0"},
           {"--idle-timeout", "86401"},
           {"--max-connections", "-3"}}) {
    std::vector<std::string> command = {VAELORN_TESTSERVER_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    vtest::ChildProcess server(command);
    // Bad arguments exit with 2, apart from the 1 of a refused data file.
    EXPECT_EQ(server.Wait(10000), 2) << args.at(0);
    // Searching backwards from position 0 can match only at the very start, so the usage must be
    // the first thing printed; more text may follow it.
    EXPECT_EQ(server.ReadRest().rfind("usage: vaelorn-testserver", 0), 0u);
  }
}

}  // namespace
}  // namespace roadtest
