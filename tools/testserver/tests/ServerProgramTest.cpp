// The server program as scripts run it: free ports printed first, a broken
// file refused before it listens, and a clean stop on SIGTERM.
#include <gtest/gtest.h>

#include <regex>

#include "testing/ChildProcess.h"
#include "testing/TempDir.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

TEST(ServerProgramTest, PortZeroPrintsTheChosenPortsFirstAndServes) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml", kDemoAccountsXml);
  vtest::WriteFile(folder / "realms.xml", kDemoRealmsXml);
  vtest::ChildProcess server(
      {VAELORN_TESTSERVER_PROGRAM, "--port", "0", "--data", folder.Path(), "--log-folder", folder / "log"});
  ASSERT_TRUE(server.Started());
  std::string login, switchLine;
  ASSERT_TRUE(server.ReadLine(login));
  ASSERT_TRUE(server.ReadLine(switchLine));
  std::smatch loginPort, switchPort;
  ASSERT_TRUE(std::regex_match(login, loginPort, std::regex("login 127\\.0\\.0\\.1:([0-9]+)"))) << login;
  ASSERT_TRUE(std::regex_match(switchLine, switchPort, std::regex("switch 127\\.0\\.0\\.1:([0-9]+)"))) << switchLine;
  EXPECT_NE(loginPort[1], switchPort[1]);

  RoadClient client;
  Tesk::SESSION_KEY key;
  ASSERT_TRUE(client.Connect(Tesk::tagAddress("127.0.0.1", static_cast<uint16_t>(std::stoi(loginPort[1]))), key));
  std::string line;
  ASSERT_TRUE(server.ReadLine(line));
  EXPECT_NE(line.find("login#1 connected from 127.0.0.1:"), std::string::npos) << line;
  EXPECT_EQ(server.Stop(), 0);
}

TEST(ServerProgramTest, ABrokenFileStopsTheServerWithItsLine) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml", "<ACCOUNTS>\n<ACCOUNT ID=\"a\"/>\n</ACCOUNTS>\n");
  vtest::WriteFile(folder / "realms.xml", kDemoRealmsXml);
  vtest::ChildProcess server({VAELORN_TESTSERVER_PROGRAM, "--port", "0", "--data", folder.Path()});
  ASSERT_TRUE(server.Started());
  EXPECT_EQ(server.Wait(10000), 1);
  EXPECT_EQ(server.ReadRest(), folder / "accounts.xml" + ":2: ACCOUNT needs PASSWORD\n");
}

TEST(ServerProgramTest, BadArgumentsGiveTheUsage) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--port", "70000"},
           {"--port"},
           {"--colour", "blue"},
           {"--port", "x"},
           {"--port", "65535"},
           {"--handshake-timeout", "0"},
           {"--idle-timeout", "86401"},
           {"--max-connections", "-3"}}) {
    std::vector<std::string> command = {VAELORN_TESTSERVER_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    vtest::ChildProcess server(command);
    EXPECT_EQ(server.Wait(10000), 2) << args.at(0);
    EXPECT_EQ(server.ReadRest().rfind("usage: vaelorn-testserver", 0), 0u);
  }
}

}  // namespace
}  // namespace roadtest
