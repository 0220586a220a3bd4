// The map's other units through the real client: scripts/run.sh on a copy
// of the run folder, the test server beside it with the demo's files. The
// second player (walker.xml: Mirelle of the account "guest") is added by
// the server's add-unit notice and walks its loop: the client places her
// on her place and plays each of her runs and stops. The slime's drop box,
// its pick-up and the slime standing again come after a kill, which needs
// the demo's attack key; the test server's own tests cover them.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

// Frames of the map are drawn in software under the sanitizers: minutes.
constexpr int kWalkerRunWaitMs = 300000;

// Runs the demo account to the map for the frames; the run folder's copy
// keeps the logs.
std::string RunToTheMap(const std::string& folder, int frames) {
  vtest::ChildProcess script({"/bin/bash", vtest::RepoPath("scripts/run.sh"), "--preset", "test", "--no-build", "--run",
                              folder, "--headless", "--frames", std::to_string(frames)});
  const std::string output = script.ReadRest(kWalkerRunWaitMs);
  EXPECT_EQ(script.Wait(kWalkerRunWaitMs), 0) << output;
  return output;
}

TEST(DropEndToEndTest, TheSecondPlayerIsAddedBesideThePlayerAndWalks) {
  const std::string remote = vtest::ReadFile(std::string(VAELORN_RUN_DIR) + "/XML/Input_Remote.xml");
  if (remote.find("KEY=\"100060\"") == std::string::npos) {
    GTEST_SKIP() << "the demo's remote input binds no script to the add-unit notice (60)";
  }
  vtest::TempDir run;
  fs::copy(VAELORN_RUN_DIR, run.Path(), fs::copy_options::recursive);
  const std::string terminal = RunToTheMap(run.Path(), 200);
  const std::string debug = vtest::ReadFile(run / "bin/Log/debug_log.txt");
  const std::string served = vtest::ReadFile(run / "bin/Log/testserver.log");
  // The server added her and walked her right, 150 units a second for a
  // second and a half, and stopped her there.
  EXPECT_NE(served.find("the walker Mirelle is added on (150, 300, 26) (60)"), std::string::npos) << served;
  EXPECT_NE(served.find("the walker stops from (375, 300, 26) (13112 action 100000101, 13117 codes 0)"),
            std::string::npos)
      << served;
  // The client placed her, a player, on her place, apart from the local
  // player, and played her run and her stop.
  std::smatch added;
  ASSERT_TRUE(std::regex_search(debug, added, std::regex("ADD USER \\[([0-9A-F-]+):Mirelle\\]"))) << terminal;
  const std::string walker = added[1];
  EXPECT_NE(debug.find("[lwWorld] Recv_PT_M_C_ADD_UNIT (1 unit)"), std::string::npos);
  EXPECT_NE(debug.find("AddPlayerObject " + walker + "(1), (150.000000, 300.000000, 26.000000)"), std::string::npos)
      << debug;
  EXPECT_NE(debug.find("Mirelle(" + walker + ") SkillID: 100000201"), std::string::npos) << "her run";
  EXPECT_NE(debug.find("Mirelle(" + walker + ") SkillID: 100000101"), std::string::npos) << "her stop";
  EXPECT_EQ(debug.find(walker + " pilot action"), std::string::npos) << "a notice for her before she stood there";
}

}  // namespace
}  // namespace demodata
