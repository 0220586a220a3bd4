// A run as a new user starts it: scripts/run.sh with the demo account, on a
// copy of the run folder, to the demo map, headless. It has no screen of its
// own to keep: no options file is written, so a later start on a display
// takes that screen's size. Every file the client opens is
// in the demo data: the error log stays empty, the debug output holds no
// error, assertion or missing-file line, and nothing leaks. The terminal
// shows the run's milestones and where its logs are; the whole debug output
// is in the log, and on the terminal with --verbose.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/demodata/tests/RoadRun.h"
#include "tools/demodata/tests/RunTrouble.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

// Frames of the map are drawn in software under the sanitizers: minutes.
constexpr int kRunWaitMs = 300000;

// What scripts/run.sh printed, with the options after the run folder's.
std::string RunScript(const std::string& folder, const std::vector<std::string>& options) {
  std::vector<std::string> command = {"/bin/bash", vtest::RepoPath("scripts/run.sh"), "--preset", "test", "--no-build",
                                      "--run", folder};
  command.insert(command.end(), options.begin(), options.end());
  vtest::ChildProcess script(command);
  const std::string output = script.ReadRest(kRunWaitMs);
  EXPECT_EQ(script.Wait(kRunWaitMs), 0) << output;
  return output;
}

TEST(CleanRunTest, TheDemoAccountsRunWritesNoErrorAndLeaksNothing) {
  vtest::TempDir run;
  CopyRunFolder(run.Path());
  fs::remove(run / "bin/Config.xml");
  const std::string terminal = RunScript(run.Path(), {"--headless", "--frames", "200"});
  EXPECT_FALSE(fs::exists(run / "bin/Config.xml")) << vtest::ReadFile(run / "bin/Config.xml");
  const std::string debug = vtest::ReadFile(run / "bin/Log/debug_log.txt");
  // A world run: the map was made and drawn.
  ASSERT_NE(debug.find("AddScene - End Create w_demo_01"), std::string::npos) << terminal;
  EXPECT_TRUE(fs::is_regular_file(run / "bin/Log/map.png"));
  ExpectNoTrouble(debug, run / "bin/Log");
  EXPECT_NE(debug.find("Application has no object leaks."), std::string::npos)
      << debug.substr(debug.size() > 2000 ? debug.size() - 2000 : 0);
  // The terminal: the server's two addresses, the milestones in words, in
  // the order a run meets them (the window may open before or after the
  // log-in's answer), where the logs and the picture are; not the client's
  // other lines.
  const std::vector<std::string> shown = {"run: test server ",
                                          "run: its switch server on 127.0.0.1:",
                                          "vaelorn: 9 packs are mounted\n",
                                          "vaelorn: the tables are read\n",
                                          "vaelorn: logged in\n",
                                          "vaelorn: realm and channel chosen: connecting to the channel\n",
                                          "vaelorn: the characters are shown\n",
                                          "vaelorn: the map w_demo_01 is entered\n",
                                          "vaelorn: closed, with no object leaks\n",
                                          "run: the client's logs are in " + run.Path() + "/bin/Log/",
                                          "run: its last frame is " + run.Path() + "/bin/Log/map.png"};
  size_t from = 0;
  for (const std::string& line : shown) {
    const size_t at = terminal.find(line, from);
    EXPECT_NE(at, std::string::npos) << line << "\n" << terminal;
    if (at != std::string::npos) from = at + line.size();
  }
  EXPECT_NE(terminal.find("vaelorn: the window is open\n"), std::string::npos) << terminal;
  // Nothing else: every line of the terminal is one of these.
  for (const std::string& line : Lines(terminal)) {
    EXPECT_TRUE(line.rfind("run: ", 0) == 0 || line.rfind("vaelorn: ", 0) == 0) << line;
  }
  // The network core's log goes to the debug output with the rest.
  for (const std::string& line : {"HandleMessage 1 start", "AddScene - Start Create w_demo_01", "AddPlayerObject ",
                                  "Regist Connector Success ", "SessionOpen 127.0.0.1:"}) {
    EXPECT_NE(debug.find(line), std::string::npos) << line;
    EXPECT_EQ(terminal.find(line), std::string::npos) << line << "\n" << terminal;
  }
}

// With --verbose the terminal shows the client's whole debug output, as the
// log keeps it.
TEST(CleanRunTest, VerboseShowsTheWholeDebugOutput) {
  vtest::TempDir run;
  CopyRunFolder(run.Path());
  const std::string terminal = RunScript(run.Path(), {"--no-server", "--headless", "--frames", "3", "--verbose"});
  const std::string debug = vtest::ReadFile(run / "bin/Log/debug_log.txt");
  ASSERT_NE(debug.find("HandleMessage 1 start"), std::string::npos);
  for (const std::string& line : Lines(debug)) EXPECT_NE(terminal.find(line), std::string::npos) << line;
  EXPECT_NE(terminal.find("Application has no object leaks."), std::string::npos) << terminal;
}

}  // namespace
}  // namespace demodata
