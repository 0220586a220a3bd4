// The client, the test server and the demo data set together, as processes
// on a copy of the run folder: scripts/run.sh around them, and the road from
// the log-in window through the character list to the demo map, packed and
// loose.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <regex>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "testing/TempDir.h"
#include "testing/XvfbServer.h"

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace demodata {
namespace {

namespace fs = std::filesystem;

// Frames of the map are drawn in software under the sanitizers: minutes.
constexpr int kProcessWaitMs = 300000;
// A password no other text of the run holds, so that a log holding it shows.
constexpr const char* kRoadPassword = "Zq9pa55word";

// A copy of the run folder whose test server knows the account "demo" with
// kRoadPassword, for a player who chose the demo's 1024 x 768 window (the
// first start takes the screen's size).
class RoadRun {
 public:
  explicit RoadRun(bool packed) {
    fs::copy(VAELORN_RUN_DIR, m_kCopy.Path(), fs::copy_options::recursive);
    fs::copy_file(m_kCopy / "XML/Config.xml", m_kCopy / "bin/Config.xml");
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

  // Starts the client from the copy's bin folder; the caller reads it.
  std::unique_ptr<vtest::ChildProcess> StartClient(const std::vector<std::string>& args) {
    std::vector<std::string> command = {m_kCopy / "bin/vaelorn"};
    command.insert(command.end(), args.begin(), args.end());
    return std::make_unique<vtest::ChildProcess>(command, m_kCopy / "bin");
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

// Without an account the client stops at the log-in window: the picture
// shows, at the places Login.xml gives, the colours of the demo textures
// (data/6_UI/Login/*.tex).
TEST(ClientRoadTest, TheLogInPictureShowsTheDialogOverTheBackdrop) {
  RoadRun run(true);
  std::string output;
  ASSERT_EQ(run.RunClient({"--headless", "--frames", "120", "--picture", "Log/login.png"}, output), 0) << output;
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadPng(run / "bin/Log/login.png", picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  ASSERT_EQ(picture.uiHeight, 768u);
  struct Spot {
    const char* what;
    uint32_t x, y, rgb;
  };
  // The dialog's fill (24, 28, 48) has alpha 235: over the backdrop's
  // (16, 20, 38) it gives 24 * 235/255 + 16 * 20/255 = 23.4 and so on.
  const Spot spots[] = {
      {"sky band of LoginBg", 100, 100, 0x0A0C1A},
      {"night of LoginBg", 100, 300, 0x101426},
      {"plain of LoginBg", 100, 500, 0x1C1E22},
      {"LoginDlg over the night", 502, 430, 0x171B2F},
      {"LoginDlg frame", 352, 500, 0xC8C8DC},
      {"ID box", 632, 464, 0x08080C},
      {"PW box", 632, 502, 0x08080C},
      {"TRY_LOGIN up cell", 460, 584, 0x465A96},
      {"TRY_LOGIN frame", 452, 570, 0xAABEF0},
      {"backdrop right of the dialog", 700, 430, 0x101426},
  };
  for (const Spot& spot : spots) {
    const uint32_t pixel = picture.At(spot.x, spot.y) & 0xFFFFFF;
    SCOPED_TRACE(::testing::Message() << spot.what << " at " << spot.x << "," << spot.y << ": " << std::hex << pixel);
    EXPECT_NEAR(int(pixel >> 16), int(spot.rgb >> 16), 1);
    EXPECT_NEAR(int((pixel >> 8) & 0xFF), int((spot.rgb >> 8) & 0xFF), 1);
    EXPECT_NEAR(int(pixel & 0xFF), int(spot.rgb & 0xFF), 1);
  }
}

// With the demo account the client walks the road by itself to the
// character list, its character standing on the selection stage's first
// place, starts it and arrives on the demo map at its spawn point; the
// server's log shows each step in order, and no log of either side holds
// the password.
void RoadToTheWorld(bool packed) {
  RoadRun run(packed);
  const uint16_t port = run.StartServer();
  ASSERT_NE(port, 0);
  std::string output;
  // The log-in pieces as a launcher writes them: a blank would belong to
  // the value before it.
  const int code = run.RunClient({std::string("/ID:demo/PW:") + kRoadPassword +
                                      "/ServerAddr:127.0.0.1/ServerPort:" + std::to_string(port),
                                  "--headless", "--frames", "600", "--picture", "Log/map.png"},
                                 output);
  const std::vector<std::string> lines = run.StopServer();
  EXPECT_EQ(code, 0) << output;
  const std::vector<std::string> road = {"login#1 connected",
                                         " 18: account demo logged in",
                                         " 13904: realm 1",
                                         " 3: realm 1 channel",
                                         "switch#1 connected",
                                         " 11: account demo accepted",
                                         " 4132: character list sent (4120): 1 of 1 characters",
                                         " 4128: character Aldric enters w_demo_01 (13010, 13011)",
                                         " 21262: map ready"};
  size_t next = 0;
  for (const std::string& line : lines) {
    if (next < road.size() && line.find(road[next]) != std::string::npos) ++next;
    EXPECT_EQ(line.find(kRoadPassword), std::string::npos) << line;
  }
  EXPECT_EQ(next, road.size()) << "the road stopped before: " << (next < road.size() ? road[next] : "");
  // Behind the list stands the selection stage, a world of its own: made,
  // added, and with no box from its loading on.
  const size_t stage = output.find("AddScene - Start Create w_char_sel Scene");
  ASSERT_NE(stage, std::string::npos) << output;
  EXPECT_TRUE(std::regex_search(output.substr(stage), std::regex("w_char_sel scene\\([^)]*\\) added"))) << output;
  EXPECT_EQ(output.find("[MessageBox]", stage), std::string::npos) << output.substr(stage);
  // The character stands on the stage's first place (char_root_select_01),
  // then, as the map-entry notice places it, on the map's spawn point
  // char_spawn_1 as the local player (its centre 26 above the meadow, from
  // where it settles on the ground): a place the map holds, no fallback.
  std::smatch onStage;
  ASSERT_TRUE(std::regex_search(output, onStage,
                                std::regex("AddPlayerObject ([0-9A-F-]+)\\(1\\), \\(-315\\.0+, 60\\.0+, 0\\.0+\\)")))
      << output.substr(stage);
  const size_t map = output.find("AddScene - Start Create w_demo_01 Scene", stage);
  ASSERT_NE(map, std::string::npos) << output.substr(stage);
  const std::string arrival = output.substr(map);
  EXPECT_NE(arrival.find("AddPlayerObject " + onStage[1].str() + "(1), (120.000000, 80.000000, 26.000000)"),
            std::string::npos)
      << arrival;
  EXPECT_NE(arrival.find("[lwWorld] DoAddUnit 0 queued Guid[" + onStage[1].str() + "]"), std::string::npos) << arrival;
  EXPECT_EQ(arrival.find("Not Correct Location"), std::string::npos) << arrival;
  EXPECT_NE(arrival.find("w_demo_01 scene("), std::string::npos) << arrival;
  // The map's main camera is the one the camera follows the player with:
  // no frame goes without it.
  EXPECT_EQ(arrival.find("m_pkCamera"), std::string::npos) << arrival;
  // The last frame is the map seen from behind and above the player: the
  // meadow fills the window. The sun (0.9, 0.85, 0.75) shines along its x
  // axis turned -55 degrees about y, (cos 55, 0, -sin 55): on the meadow's
  // up-facing normal it gives sin 55 = 0.8192 of its colour. The meadow's
  // colour (0.26, 0.38, 0.22) under the fill light (0.5, 0.5, 0.55) and that
  // share of the sun gives 0.26 * (0.5 + 0.9 * 0.8192) = 0.3217,
  // 0.38 * (0.5 + 0.85 * 0.8192) = 0.4546 and 0.22 * (0.55 + 0.75 * 0.8192)
  // = 0.2562, that is (82, 116, 65), where the character list showed dark
  // windows.
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadPng(run / "bin/Log/map.png", picture, error)) << error;
  for (const auto& [x, y] : {std::pair<uint32_t, uint32_t>{10, 10}, {512, 384}, {1000, 700}, {100, 600}}) {
    const uint32_t pixel = picture.At(x, y) & 0xFFFFFF;
    SCOPED_TRACE(::testing::Message() << "meadow at " << x << "," << y << ": " << std::hex << pixel);
    EXPECT_NEAR(int(pixel >> 16), 82, 2);
    EXPECT_NEAR(int((pixel >> 8) & 0xFF), 116, 2);
    EXPECT_NEAR(int(pixel & 0xFF), 65, 2);
  }
  EXPECT_EQ(run.AllFilesBelow("bin/Log").find(kRoadPassword), std::string::npos);
  EXPECT_EQ(output.find(kRoadPassword), std::string::npos);
}

TEST(ClientRoadTest, TheDemoAccountReachesTheWorldFromPacks) { RoadToTheWorld(true); }

// The start X and Y of the test server's log line of a 13110 request of the
// action by the player; false for any other line.
bool ActionStart(const std::string& line, const std::string& action, const std::string& guid, float& x, float& y) {
  std::smatch start;
  if (!std::regex_search(line, start,
                         std::regex("13110: action " + action + " of " + guid +
                                    " enable 1 direction [0-9]+ start \\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\\)"))) {
    return false;
  }
  x = std::stof(start[1]);
  y = std::stof(start[2]);
  return true;
}

// On a display of its own the client enters the map; the right arrow,
// pressed on the display for two seconds, reaches the player through the
// window, the input system and the pilots: the player runs (the action
// 100000201 of the skill table) and stands again when the key goes up
// (100000101). The test server receives both requests for the player, the
// second from where the run ended: to the right, along +x as the map's
// camera looks along +y, 150 units a second for up to two seconds.
TEST(ClientRoadTest, TheRightArrowRunsThePlayerRight) {
  vtest::XvfbServer display;
  RoadRun run(true);
  // The display's own libraries keep a buffer to the end of the process.
  const std::string suppressions = run / "bin/lsan.supp";
  vtest::WriteFile(suppressions, "leak:libdbus-1.so\n");
  const char* previous = std::getenv("LSAN_OPTIONS");
  const std::string kept = previous != nullptr ? previous : "";
  setenv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str(), 1);
  const uint16_t port = run.StartServer();
  ASSERT_NE(port, 0);
  std::unique_ptr<vtest::ChildProcess> client =
      run.StartClient({std::string("/ID:demo/PW:") + kRoadPassword + "/ServerAddr:127.0.0.1/ServerPort:" +
                           std::to_string(port),
                       "--frames", "400"});
  if (previous != nullptr) {
    setenv("LSAN_OPTIONS", kept.c_str(), 1);
  } else {
    unsetenv("LSAN_OPTIONS");
  }
  std::string output, line;
  bool arrived = false;
  while (!arrived && client->ReadLine(line, kProcessWaitMs)) {
    output += line + "\n";
    arrived = line.find("[lwWorld] DoAddUnit 0 queued") != std::string::npos;
  }
  ASSERT_TRUE(arrived) << output;
  Display* x = XOpenDisplay(display.Display().c_str());
  ASSERT_NE(x, nullptr);
  const KeyCode right = XKeysymToKeycode(x, XK_Right);
  sleep(1);
  XTestFakeKeyEvent(x, right, True, CurrentTime);
  XSync(x, False);
  sleep(2);
  XTestFakeKeyEvent(x, right, False, CurrentTime);
  XSync(x, False);
  XCloseDisplay(x);
  output += client->ReadRest(kProcessWaitMs);
  EXPECT_EQ(client->Wait(kProcessWaitMs), 0) << output;
  const std::vector<std::string> lines = run.StopServer();

  std::smatch player;
  ASSERT_TRUE(std::regex_search(output, player, std::regex("DoAddUnit 0 queued Guid\\[([0-9A-F-]+)\\]"))) << output;
  float runX = 0, runY = 0, stopX = 0, stopY = 0;
  bool ran = false, stopped = false;
  std::string all;
  for (const std::string& served : lines) {
    all += served + "\n";
    if (!ran) {
      ran = ActionStart(served, "100000201", player[1], runX, runY);
    } else if (!stopped) {
      stopped = ActionStart(served, "100000101", player[1], stopX, stopY);
    }
  }
  ASSERT_TRUE(ran) << all;
  ASSERT_TRUE(stopped) << all;
  EXPECT_NEAR(runX, 120.0f, 1.0f);
  EXPECT_NEAR(runY, 80.0f, 1.0f);
  EXPECT_GT(stopX, runX + 10.0f) << all;
  // At most the two seconds and a few slow frames before the release.
  EXPECT_LT(stopX, runX + 150.0f * 4.0f) << all;
  EXPECT_NEAR(stopY, runY, 1.0f) << all;
}

TEST(ClientRoadTest, TheDemoAccountReachesTheWorldFromLooseFiles) { RoadToTheWorld(false); }

}  // namespace
}  // namespace demodata
