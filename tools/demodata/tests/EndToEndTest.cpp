// The client, the test server and the demo data set together, as processes
// on a copy of the run folder: scripts/run.sh around them, and the road from
// the log-in window to the character list, packed and loose.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <regex>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "testing/TempDir.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

constexpr int kProcessWaitMs = 120000;
// A password no other text of the run holds, so that a log holding it shows.
constexpr const char* kRoadPassword = "Zq9pa55word";

// A copy of the run folder whose test server knows the account "demo" with
// kRoadPassword.
class RoadRun {
 public:
  explicit RoadRun(bool packed) {
    fs::copy(VAELORN_RUN_DIR, m_kCopy.Path(), fs::copy_options::recursive);
    vtest::WriteFile(m_kCopy / "server/accounts.xml",
                     std::string("<ACCOUNTS>\n<ACCOUNT ID=\"demo\" PASSWORD=\"") + kRoadPassword +
                         "\">\n<CHARACTER NAME=\"Aldric\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" "
                         "SLOT=\"1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n");
    if (!packed) {
      std::string config = vtest::ReadFile(m_kCopy / "Config.ini");
      config = std::regex_replace(config, std::regex("UsePack=1"), "UsePack=0");
      vtest::WriteFile(m_kCopy / "Config.ini", config);
    }
  }

  const std::string& Path() const { return m_kCopy.Path(); }
  std::string operator/(const std::string& name) const { return m_kCopy / name; }

  // Starts the test server on free ports; the log-in port, or 0. The client
  // of this region reads the port from its Config.ini.
  uint16_t StartServer() {
    m_pkServer = std::make_unique<vtest::ChildProcess>(
        std::vector<std::string>{VAELORN_TESTSERVER_PROGRAM, "--port", "0", "--data", m_kCopy / "server",
                                 "--log-folder", m_kCopy / "bin/Log/testserver"});
    std::string login, switchLine;
    std::smatch port;
    if (!m_pkServer->ReadLine(login) || !m_pkServer->ReadLine(switchLine) ||
        !std::regex_match(login, port, std::regex("login 127\\.0\\.0\\.1:([0-9]+)"))) {
      return 0;
    }
    const std::string config = vtest::ReadFile(m_kCopy / "Config.ini");
    vtest::WriteFile(m_kCopy / "Config.ini", std::regex_replace(config, std::regex("PORT=[0-9]+"), "PORT=" + port[1].str()));
    return static_cast<uint16_t>(std::stoi(port[1]));
  }
  // Stops the server; what it wrote after its two addresses.
  std::vector<std::string> StopServer() {
    m_pkServer->Stop();
    std::vector<std::string> lines;
    std::string line;
    while (m_pkServer->ReadLine(line, 1000)) lines.push_back(line);
    return lines;
  }

  // Runs the client from the copy's bin folder until it ends; its exit code.
  int RunClient(const std::vector<std::string>& args, std::string& output) {
    std::vector<std::string> command = {m_kCopy / "bin/vaelorn"};
    command.insert(command.end(), args.begin(), args.end());
    vtest::ChildProcess client(command, m_kCopy / "bin");
    output = client.ReadRest(kProcessWaitMs);
    return client.Wait(kProcessWaitMs);
  }

  // Every file the run wrote below the folder, as one text.
  std::string AllFilesBelow(const std::string& folder) const {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(m_kCopy / folder)) {
      if (entry.is_regular_file()) all += vtest::ReadFile(entry.path().string());
    }
    return all;
  }

 private:
  vtest::TempDir m_kCopy;
  std::unique_ptr<vtest::ChildProcess> m_pkServer;
};

TEST(RunScriptTest, TheServerRunsForTheClientAndStopsWithIt) {
  vtest::TempDir run;
  fs::copy(VAELORN_RUN_DIR, run.Path(), fs::copy_options::recursive);
  vtest::ChildProcess script({"/bin/bash", vtest::RepoPath("scripts/run.sh"), "--preset", "test", "--no-build", "--run",
                              run.Path(), "--headless", "--frames", "3"});
  const std::string output = script.ReadRest(kProcessWaitMs);
  ASSERT_EQ(script.Wait(kProcessWaitMs), 0) << output;
  std::smatch started;
  ASSERT_TRUE(std::regex_search(output, started, std::regex("run: test server ([0-9]+) on 127\\.0\\.0\\.1:([0-9]+)")))
      << output;
  // The server is gone: its process no longer exists.
  EXPECT_EQ(kill(std::stoi(started[1]), 0), -1);
  EXPECT_EQ(errno, ESRCH);
  const std::string log = vtest::ReadFile(run / "bin/Log/testserver.log");
  EXPECT_EQ(log.rfind("login 127.0.0.1:" + started[2].str() + "\nswitch 127.0.0.1:", 0), 0u) << log;
}

// The mean colour of a rectangle of the picture.
struct MeanColour {
  double r = 0, g = 0, b = 0;
};

MeanColour Mean(const vtest::PngImage& picture, int x, int y, int w, int h) {
  MeanColour mean;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      const uint32_t pixel = picture.At(static_cast<uint32_t>(column), static_cast<uint32_t>(row));
      mean.r += (pixel >> 16) & 0xFF;
      mean.g += (pixel >> 8) & 0xFF;
      mean.b += pixel & 0xFF;
    }
  }
  const double count = static_cast<double>(w) * h;
  return {mean.r / count, mean.g / count, mean.b / count};
}

double Distance(const MeanColour& a, const MeanColour& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Without an account the client stops at the log-in window: its picture
// shows the dialog, the two boxes and the button (placed as Login.xml places
// them) apart from the backdrop around them.
TEST(ClientRoadTest, TheLogInPictureShowsTheDialogOverTheBackdrop) {
  RoadRun run(true);
  std::string output;
  ASSERT_EQ(run.RunClient({"--headless", "--frames", "120", "--picture", "Log/login.png"}, output), 0) << output;
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadPng(run / "bin/Log/login.png", picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  ASSERT_EQ(picture.uiHeight, 768u);
  // The backdrop above the dialog, then the dialog and its controls.
  const MeanColour backdrop = Mean(picture, 352, 300, 320, 100);
  struct Area {
    const char* what;
    int x, y, w, h;
  };
  for (const Area& area : {Area{"LoginDlg", 352 + 4, 420 + 4, 312, 16}, Area{"ID", 462 + 2, 444 + 2, 186, 22},
                           Area{"PW", 462 + 2, 482 + 2, 186, 22}, Area{"TRY_LOGIN", 452 + 4, 566 + 4, 112, 28}}) {
    EXPECT_GT(Distance(Mean(picture, area.x, area.y, area.w, area.h), backdrop), 30.0) << area.what;
  }
  uint32_t darkest = 0xFFFFFFFF, lightest = 0;
  for (uint32_t pixel : picture.kPixels) {
    darkest = std::min(darkest, pixel & 0xFFFFFF);
    lightest = std::max(lightest, pixel & 0xFFFFFF);
  }
  EXPECT_NE(darkest, lightest) << "the picture is blank";
}

// With the demo account the client walks the road by itself to the
// character list; the server's log shows each step in order, and no log of
// either side holds the password.
void RoadToTheCharacterList(bool packed) {
  RoadRun run(packed);
  const uint16_t port = run.StartServer();
  ASSERT_NE(port, 0);
  std::string output;
  // The log-in pieces as a launcher writes them: a blank would belong to
  // the value before it.
  const int code = run.RunClient({std::string("/ID:demo/PW:") + kRoadPassword +
                                      "/ServerAddr:127.0.0.1/ServerPort:" + std::to_string(port),
                                  "--headless", "--frames", "600", "--picture", "Log/characters.png"},
                                 output);
  const std::vector<std::string> lines = run.StopServer();
  EXPECT_EQ(code, 0) << output;
  const std::vector<std::string> road = {"login#1 connected",
                                         " 18: account demo logged in",
                                         " 13904: realm 1",
                                         " 3: realm 1 channel",
                                         "switch#1 connected",
                                         " 11: account demo accepted",
                                         " 4132: character list sent (4120)"};
  size_t next = 0;
  for (const std::string& line : lines) {
    if (next < road.size() && line.find(road[next]) != std::string::npos) ++next;
    EXPECT_EQ(line.find(kRoadPassword), std::string::npos) << line;
  }
  EXPECT_EQ(next, road.size()) << "the road stopped before: " << (next < road.size() ? road[next] : "");
  EXPECT_TRUE(fs::exists(run / "bin/Log/characters.png"));
  EXPECT_EQ(run.AllFilesBelow("bin/Log").find(kRoadPassword), std::string::npos);
  EXPECT_EQ(output.find(kRoadPassword), std::string::npos);
}

TEST(ClientRoadTest, TheDemoAccountReachesTheCharacterListFromPacks) { RoadToTheCharacterList(true); }

TEST(ClientRoadTest, TheDemoAccountReachesTheCharacterListFromLooseFiles) { RoadToTheCharacterList(false); }

}  // namespace
}  // namespace demodata
