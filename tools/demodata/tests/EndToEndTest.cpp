// The client, the test server and the demo data set together, as processes
// on a copy of the run folder: scripts/run.sh around them, and the road from
// the log-in window through the character list to the demo map, packed and
// loose.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <regex>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "testing/TempDir.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

TEST(RunScriptTest, TheServerRunsForTheClientAndStopsWithIt) {
  vtest::TempDir run;
  CopyRunFolder(run.Path());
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

void ExpectColour(const vtest::PngImage& picture, uint32_t x, uint32_t y, uint32_t rgb, int tolerance,
                  const char* what) {
  const uint32_t pixel = picture.At(x, y) & 0xFFFFFF;
  SCOPED_TRACE(::testing::Message() << what << " at " << x << "," << y << ": " << std::hex << pixel);
  EXPECT_NEAR(int(pixel >> 16), int(rgb >> 16), tolerance);
  EXPECT_NEAR(int((pixel >> 8) & 0xFF), int((rgb >> 8) & 0xFF), tolerance);
  EXPECT_NEAR(int(pixel & 0xFF), int(rgb & 0xFF), tolerance);
}

// Without an account the client stops at the log-in window, laid out for
// the screen: the backdrop (data/6_UI/Login/LoginBg.dds.tex, designed
// 1024 x 768) scaled by the larger of the two ratios to cover it, centred;
// the dialog (Login.xml: 320 x 200, "ALIGN_X" 50, "ALIGN_Y" 74) at
// (free width / 2, free height x 74 / 100), its two edit boxes of 200 x 26
// at (100, 24) and (100, 62) in it, whole with their one-pixel frame, and
// its button at (100, 146). The colours are those of the demo textures.
TEST(ClientRoadTest, TheLogInWindowIsLaidOutForTheScreen) {
  struct Spot {
    const char* what;
    uint32_t x, y, rgb;
  };
  struct Screen {
    const char* what;
    WindowChoice window;
    uint32_t width, height;
    uint32_t dialogX, dialogY;
    // Spots of the backdrop: around the dialog and in the corners.
    std::vector<Spot> backdrop;
  };
  constexpr uint32_t kSky = 0x0A0C1A, kNight = 0x101426, kPlain = 0x1C1E22, kGround = 0x16181C;
  // The dialog's fill (24, 28, 48) is opaque: the backdrop's night (16,
  // 20, 38) does not show through it.
  constexpr uint32_t kFrame = 0xC8C8DC, kOverNight = 0x181C30, kBox = 0x08080C, kBoxFrame = 0x787882;
  // In the dialog, from its top-left corner; its top rows lie over the night
  // at every size.
  const Spot dialog[] = {
      {"dialog's left frame", 0, 49, kFrame},
      {"dialog's right frame", 319, 49, kFrame},
      {"dialog's top frame", 50, 0, kFrame},
      {"dialog's bottom frame", 50, 199, kFrame},
      {"dialog over the night", 50, 14, kOverNight},
      {"left of the ID box", 99, 37, kOverNight},
      {"ID box's left frame", 100, 37, kBoxFrame},
      {"inside the ID box", 298, 37, kBox},
      {"ID box's right frame", 299, 37, kBoxFrame},
      {"right of the ID box", 300, 37, kOverNight},
      {"ID box's top frame", 150, 24, kBoxFrame},
      {"ID box's bottom frame", 150, 49, kBoxFrame},
      {"PW box's left frame", 100, 75, kBoxFrame},
      {"inside the PW box", 298, 75, kBox},
      {"PW box's right frame", 299, 75, kBoxFrame},
      {"TRY_LOGIN up cell", 108, 164, 0x465A96},
      {"TRY_LOGIN frame", 100, 150, 0xAABEF0},
  };
  const Screen screens[] = {
      // Scaled by 1920 / 1024 = 1.875 to 1921 x 1441 at (0, -180): the
      // night is design rows 180-470, screen rows 158-700, the plain design
      // rows 476-600, screen 713-945. Dialog 800-1119 x 651-850.
      {"the first start, on a 1920 x 1080 screen",
       kFirstStart,
       1920,
       1080,
       800,
       651,
       {{"sky, top left", 0, 0, kSky},
        {"ground, bottom right", 1919, 1079, kGround},
        {"night right of the dialog", 1300, 300, kNight},
        {"left of the dialog", 799, 700, kNight},
        {"right of the dialog", 1120, 700, kNight},
        {"above the dialog", 850, 650, kNight},
        {"below the dialog", 850, 851, kPlain}}},
      // Scaled by 1280 / 1024 = 1.25 to 1281 x 961 at (0, -80): the night
      // is screen rows 145-507, the plain 515-670. Dialog 480-799 x 444-643.
      {"a 1280 x 800 window",
       WindowChoice{1280, 800},
       1280,
       800,
       480,
       444,
       {{"sky, top right", 1279, 0, kSky},
        {"ground, bottom left", 0, 799, kGround},
        {"night right of the dialog", 1100, 300, kNight},
        {"left of the dialog", 479, 600, kPlain},
        {"right of the dialog", 800, 600, kPlain},
        {"above the dialog", 520, 443, kNight},
        {"below the dialog", 520, 644, kPlain}}},
      // 720 rows are fewer than the layouts' 768: the layout, the window
      // and the picture are 1024 x 768, the backdrop unscaled (1025 x 769
      // at (0, 0)): the night is rows 180-470, the plain 476-600. Dialog
      // 352-671 x 420-619 (568 x 74 / 100 = 420.3), over the plain's rows.
      {"a 1280 x 720 choice",
       WindowChoice{1280, 720},
       1024,
       768,
       352,
       420,
       {{"sky, top left", 0, 0, kSky},
        {"ground, bottom right", 1023, 767, kGround},
        {"night right of the dialog", 900, 300, kNight},
        {"left of the dialog", 351, 440, kNight},
        {"right of the dialog", 672, 440, kNight},
        {"above the dialog", 400, 419, kNight},
        {"left of the dialog over the plain", 351, 550, kPlain},
        {"right of the dialog over the plain", 672, 550, kPlain}}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.what);
    RoadRun run(true, screen.window);
    std::string output;
    ASSERT_EQ(run.RunClient({"--headless", "--frames", "60", "--picture", "Log/login.png"}, output), 0) << output;
    vtest::PngImage picture;
    std::string error;
    ASSERT_TRUE(vtest::ReadPng(run / "bin/Log/login.png", picture, error)) << error;
    ASSERT_EQ(picture.uiWidth, screen.width);
    ASSERT_EQ(picture.uiHeight, screen.height);
    for (const Spot& spot : screen.backdrop) ExpectColour(picture, spot.x, spot.y, spot.rgb, 1, spot.what);
    for (const Spot& spot : dialog) {
      ExpectColour(picture, screen.dialogX + spot.x, screen.dialogY + spot.y, spot.rgb, 1, spot.what);
    }
  }
}


// The box of a standing actor, which bobs between two boxes: each edge
// lies between the two, give or take the tolerance.
struct BobbingBox {
  PixelBox tall, sunk;
};

void ExpectEdge(int edge, int tall, int sunk, int tolerance, const char* what) {
  EXPECT_GE(edge, std::min(tall, sunk) - tolerance) << what;
  EXPECT_LE(edge, std::max(tall, sunk) + tolerance) << what;
}

void ExpectBox(const PixelBox& box, const BobbingBox& expected, int tolerance) {
  ExpectEdge(box.left, expected.tall.left, expected.sunk.left, tolerance, "left");
  ExpectEdge(box.right, expected.tall.right, expected.sunk.right, tolerance, "right");
  ExpectEdge(box.top, expected.tall.top, expected.sunk.top, tolerance, "top");
  ExpectEdge(box.bottom, expected.tall.bottom, expected.sunk.bottom, tolerance, "bottom");
}

// The map as the follow camera shows it from behind the player standing
// on the spawn point (120, 80): the camera stands at (120, -320, 260) and
// looks along (0, 0.931655, -0.363345) (right (1, 0, 0), up (0, 0.363345,
// 0.931655)), with the main camera's frustum (+-0.5142857 across, +-0.3857143
// up, near 100) and the far plane of the map's view distance, 1000. A point
// (x, y, z) at v from the camera is at depth v.dir and at pixel
// (512 + 512 v.right / (depth 0.5142857), 384 - 384 v.up / (depth 0.3857143)).
// - The sky: the meadow ends where it lies 1000 deep, 15 degrees below the
//   horizon, at row 274; above it the sky box (sky.nif.scene), out of the
//   fog: its north wall faces the camera at y = 20080, from 4250 high down
//   to -11750, the gradient sky.dds (32 rows, sampled at the nearest)
//   along it from the top, a row each 500. The ray of (10, 60), below the
//   player's hit points in the corner, (-0.504241, 1.049904, -0.060143) a
//   unit deep, meets it at (-9677, 20080, -908.6): the row 10.32, (85, 125,
//   191); that of (1000, 200), (0.490179, 0.998809,
//   -0.191155), at (10132, 20080, -3644): the row 15.79, (94, 134, 195).
// - The meadow: the ground's grass (ground.nif.scene), 3000 across centred
//   on the origin in 21 cells of 142.857, each carrying the texture
//   grass.dds, 32 x 32 texels (the 16 x 16 tile default_grass.png twice
//   across and up), sampled at the nearest texel: a texel 4.464 across, the
//   tile's column (x + 1500) mod 71.43 / 4.464 and its row from the north
//   edge of the tile, (71.43 - (y + 1500) mod 71.43) / 4.464. The pixel
//   (10, 700) meets the meadow at (-78.6, 1.7): the column 14.2 and row
//   15.6 of the tile, the texel (14, 15), (66, 118, 28); (1000, 700) at
//   (313.4, 1.7): (6.1, 15.6), the texel (6, 15), (74, 123, 31); (900, 640)
//   at (288.2, 41.1): (0.4, 6.7), the texel (0, 6), (57, 99, 23); each within
//   the texel by more than the half of a pixel's footprint there. The
//   last two lie in the pond (water.nif.scene, 80 across round (300, 20)),
//   which the map's waters group holds and the client does not draw. The
//   lights on the meadow's white material add up to 0.99968 / 0.99968 /
//   0.99971 (see TheDemoAccountReachesTheWorld), the texture laid over that
//   colour as it is: the texels times that, 0.04 of a level below the texel
//   at most (123 x 0.99968 = 122.96): the texels themselves.
// - The fighter, the package's humanoid (fighter.nif.model) facing the
//   camera, its feet at (120, 80, 0): its chest's front (the skin's texels
//   20 to 28 across, 20 to 32 down) is 2.1 x 5.3 before the feet, at y =
//   74.44. The rays of the pixels (490, 504) and (534, 504) meet it at
//   (110.4, 74.44, 48.4) and (130.0, 74.44, 48.4), 6.3 x 5.3 + 15.0 above
//   the hips, 36.2 / 33.4 of the chest's height below its top and 4.8 /
//   22.3 and 24.4 / 22.3 of its width from its left: in the texels 20 and
//   27 of row 26 (the middle of each, give or take 0.3 of a texel), both
//   (44, 110, 21) in character.png; lit by the fill light alone, as the
//   plate was, (22, 55, 12). Its stand sways its body by 0.6 degrees at
//   most: a fifth of a pixel there.
// - The slime, a closed body 50 wide and deep and 60 tall (8 bands of 16
//   slices) with its feet at (-100, 200, 0): a convex body, its pixels'
//   box is that of its vertices. The outermost: on its equator (z 30) the
//   slices 9 and 1 (at 202.5 and 22.5 degrees from +x, 25 from the axis:
//   (-123.1, 190.4) at depth 559.1 and (-76.9, 209.6) at 576.9) for the
//   left and right edges; the ring 7 (57.7 high) and the ring 1 (2.3) on the
//   slices 4 and 12 (+y and -y, depths 566.9 and 569.2) for the top and
//   bottom: columns 79 (79.1) to 172 (172.2) and rows 377 (377.1) to 480
//   (479.6); moved to (0, 350, 0), columns 308 (308.0) to
//   378 (378.4) and rows 302 (301.6) to 384 (384.2). Standing, its crown bob
//   lowers the upper half by 2 (the rows between by their share of the way
//   up to the crown): columns 80 (79.7) to 173 (172.7) and rows 380 (380.3)
//   to 480 (479.8); on (0, 350) columns 308 to 379 (378.5), rows 304 (304.3)
//   to 384 (384.4).
// - The player's spot light (data/5_Effect/Light): a pool of 120 by 120 at
//   (120, 80, 1) whose texture of 16 x 16 texels (89, 77, 51) has the alpha
//   1 - d / 8 at the distance d of a texel's middle from the texture's; it
//   adds colour times alpha to the meadow. Beside the feet, 30 units to
//   either side at (90 or 150, 80, 1), depth 466.8, the columns 448 and 576
//   of row 589: the texture is sampled half way between the columns 3 and
//   4 (or 12 and 11) in the rows 7 and 8, whose alpha is 111 and 142:
//   126.5 / 255 of (89, 77, 51), (44.2, 38.2, 25.3), over the meadow. The
//   meadow there, (90.2, 80.8) and (150.3, 80.8): the grass texels (4, 13),
//   (65, 111, 25), and (1, 13), (68, 118, 28) (the columns 4.2 and 1.7, the
//   row 13.9), as they are (see above): (109, 149, 50) and (112, 156, 53).
// The slime stands left of the player, whose column 460 the search keeps
// to the left of.
constexpr uint32_t kLeftOfTheFighter = 460;
const BobbingBox kSlimeOnArrival{{79, 377, 172, 480}, {80, 380, 173, 480}};
const BobbingBox kSlimeMoved{{308, 302, 378, 384}, {308, 304, 379, 384}};

void ExpectMapAroundThePlayer(const vtest::PngImage& picture, int tolerance) {
  ExpectColour(picture, 10, 60, 0x557DBF, tolerance, "sky");
  ExpectColour(picture, 1000, 200, 0x5E86C3, tolerance, "sky");
  ExpectColour(picture, 10, 700, 0x42761C, tolerance, "meadow");
  ExpectColour(picture, 1000, 700, 0x4A7B1F, tolerance, "meadow");
  ExpectColour(picture, 900, 640, 0x396317, tolerance, "meadow");
  ExpectColour(picture, 490, 504, 0x16370C, tolerance, "fighter's chest");
  ExpectColour(picture, 534, 504, 0x16370C, tolerance, "fighter's chest");
  ExpectColour(picture, 448, 589, 0x6D9532, tolerance, "spot light left of the feet");
  ExpectColour(picture, 576, 589, 0x709C35, tolerance, "spot light right of the feet");
}

// With the demo account the client walks the road by itself to the
// character list, its character standing on the selection stage's first
// place, starts it and arrives on the demo map at its spawn point; the
// server's log shows each step in order, and no log of either side holds
// the password.
// The slime's steps the road's tests watch the client play, from the
// player's first request on: it stands eight seconds on (-100, 200), runs
// left for two (13112, action 100000201, and 13117), turns (13117 from
// (-300, 200)) and runs right for two more, stops (13112, action
// 100000101) and a second later is put on (0, 350) (63: in the frame of
// the stop it would be undone by the stop's place). The demo's slime has
// none: it stands where the server fights it.
void ScriptTheSlimesSteps(const RoadRun& run) {
  const std::string monster = vtest::ReadFile(run / "server/monster.xml");
  const std::string steps = R"(>
  <STEP AT="8000" PACKET="13112" ACTION="100000201" FACING="1" MOVING="1" X="-100" Y="200" Z="26"/>
  <STEP AT="8000" PACKET="13117" FACING="1" MOVING="1" X="-100" Y="200" Z="26"/>
  <STEP AT="10000" PACKET="13117" FACING="2" MOVING="2" X="-300" Y="200" Z="26"/>
  <STEP AT="12000" PACKET="13112" ACTION="100000101" FACING="2" MOVING="0" X="-100" Y="200" Z="26"/>
  <STEP AT="12000" PACKET="13117" FACING="0" MOVING="0" X="-100" Y="200" Z="26"/>
  <STEP AT="13000" PACKET="63" X="0" Y="350" Z="26"/>
</MONSTER>
)";
  const std::string scripted = std::regex_replace(monster, std::regex("/>\\s*$"), steps);
  ASSERT_NE(scripted, monster) << monster;
  vtest::WriteFile(run / "server/monster.xml", scripted);
}

void RoadToTheWorld(bool packed) {
  RoadRun run(packed);
  ScriptTheSlimesSteps(run);
  if (::testing::Test::HasFatalFailure()) return;
  const uint16_t port = run.StartServer();
  ASSERT_NE(port, 0);
  std::string output;
  // The log-in pieces as a launcher writes them: a blank would belong to
  // the value before it. The client draws until the server put the slime
  // on its last place and three seconds more, however fast its frames come;
  // stopped, it saves its last frame.
  std::unique_ptr<vtest::ChildProcess> client =
      run.StartClient({std::string("/ID:demo/PW:") + kRoadPassword + "/ServerAddr:127.0.0.1/ServerPort:" +
                           std::to_string(port),
                       "--headless", "--frames", "1000000", "--picture", "Log/map.png"});
  const bool put = ReadUntil(*client, output, ")PosChange(1)(0.000000,350.000000,", kProcessWaitMs);
  if (put) ReadFor(*client, output, 3000);
  client->Terminate();
  output += client->ReadRest(kProcessWaitMs);
  const int code = client->Wait(kProcessWaitMs);
  const std::vector<std::string> lines = run.StopServer();
  EXPECT_TRUE(put) << output;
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
                                std::regex("AddPlayerObject ([0-9A-F-]+)\\(1\\), \\(-57\\.0+, 110\\.0+, 0\\.0+\\)")))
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
  // The last frame is the map seen from behind and above the player, with
  // the sky beyond the meadow's far end, the player on the spawn point and
  // the monster where the server put it last (see kSlimeMoved). The sun
  // (0.61, 0.61, 0.549) shines along its x axis turned -55 degrees about y,
  // (cos 55, 0, -sin 55): on the meadow's up-facing normal it gives sin 55
  // = 0.819152 of its colour. The fill light (0.5, 0.5, 0.55) and that share
  // of the sun on the meadow's white material give 0.5 + 0.61 * 0.819152 =
  // 0.99968 twice and 0.55 + 0.549 * 0.819152 = 0.99971, no channel above
  // 1: the grass texels times that, the texels as they are (see
  // ExpectMapAroundThePlayer), where the character list showed dark windows.
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadPng(run / "bin/Log/map.png", picture, error)) << error;
  ExpectMapAroundThePlayer(picture, 2);
  ExpectBox(SlimeBox(picture, kLeftOfTheFighter), kSlimeMoved, 1);
  EXPECT_EQ(run.AllFilesBelow("bin/Log").find(kRoadPassword), std::string::npos);
  EXPECT_EQ(output.find(kRoadPassword), std::string::npos);
  // The demo's scripts answer every script function the road calls.
  const size_t missing = output.find("(not a function)");
  EXPECT_EQ(missing, std::string::npos) << output.substr(output.rfind('\n', missing) + 1, 120);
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

// On a display of its own the client enters the map with the test server's
// monster. The server's scripted steps move the monster: from the player's
// first request on, it stands eight seconds on (-100, 200), runs left (13112, action 100000201, and 13117),
// turns (13117 from (-300, 200)) and runs right, stops (13112, action
// 100000101) and is put on (0, 350) (63). The print-screen key saves the
// frame before the monster moves and after it was put: the monster stands in
// each where the map's camera shows its place. Then the right arrow, pressed
// on the display for two seconds and again for one, reaches the player
// through the window, the input system and the pilots: the player runs (the
// action 100000201 of the skill table) and stands again when the key goes
// up (100000101). The server receives the stop from where the run ended: to
// the right, along +x as the camera looks along +y, 150 units a second for
// up to two seconds; and each run's request as built from the player's state
// in its frame.
TEST(ClientRoadTest, TheServersMonsterMovesAndTheRightArrowRunsThePlayerRight) {
  DisplayRun run;
  ScriptTheSlimesSteps(run.Folder());
  ASSERT_FALSE(HasFatalFailure());
  // The welcome notice would open the chat's output over the meadow the
  // pictures read at the screen's foot.
  fs::remove(run / "server/notice.xml");
  const std::string documents = run.Pictures();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, monster;
  ASSERT_TRUE(run.WaitForUnits(player, monster)) << output;

  // The player stands on the map (its first request, which starts the
  // monster's steps): a few frames later every actor is drawn, well before
  // the monster's first step.
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const bool firstShot = TakeScreenShot(x, client, output, documents, 1);
  const bool putThere = ReadUntil(client, output, "[QdWorld] Unit(" + monster + ")PosChange", kProcessWaitMs);
  ReadForFrames(x, client, output, 3000, kWholeFrames);
  const bool secondShot = putThere && TakeScreenShot(x, client, output, documents, 2);
  const KeyCode right = XKeysymToKeycode(x, XK_Right);
  for (const int holdMs : {2000, 1000}) {
    XTestFakeKeyEvent(x, right, True, CurrentTime);
    XSync(x, False);
    ReadFor(client, output, holdMs);
    XTestFakeKeyEvent(x, right, False, CurrentTime);
    XSync(x, False);
    ReadFor(client, output, 2000);
  }
  const std::string all = run.End();
  ASSERT_TRUE(firstShot) << output;
  ASSERT_TRUE(putThere) << output;
  ASSERT_TRUE(secondShot) << output;

  // The monster came with the map-entry notice and moved by the server's
  // packets: its actions, and the position change, which found it where its
  // run to the right from (-300, 200) ended two seconds later.
  EXPECT_NE(output.find("Slime(" + monster + ") SkillID: 100000201"), std::string::npos) << output;
  EXPECT_NE(output.find("Slime(" + monster + ") SkillID: 100000101"), std::string::npos) << output;
  std::smatch put;
  ASSERT_TRUE(std::regex_search(output, put,
                                std::regex("\\[QdWorld\\] Unit\\(" + monster +
                                           "\\)PosChange\\(1\\)\\(0\\.0+,350\\.0+,1\\.0+\\) before\\((-?[0-9.]+),")))
      << output;
  EXPECT_NEAR(std::stof(put[1]), -100.0f, 40.0f) << output;

  // The pictures: the map around the player, the monster where it stood and
  // where it was put (screenshots: JPEG, a few levels and pixels off).
  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), 2u);
  vtest::PngImage before, after;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], before, error)) << error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[1], after, error)) << error;
  ASSERT_EQ(before.uiWidth, 1024u);
  ASSERT_EQ(before.uiHeight, 768u);
  ASSERT_EQ(after.uiWidth, 1024u);
  ExpectMapAroundThePlayer(before, 8);
  ExpectMapAroundThePlayer(after, 8);
  const PixelBox standing = SlimeBox(before, kLeftOfTheFighter), moved = SlimeBox(after, kLeftOfTheFighter);
  ExpectBox(standing, kSlimeOnArrival, 4);
  ExpectBox(moved, kSlimeMoved, 4);
  EXPECT_GT(moved.left, standing.right) << "the monster's picture moved";

  // The player ran along the path: the stop from further right.
  float runX = 0, runY = 0, stopX = 0, stopY = 0;
  bool ran = false, stopped = false;
  for (const std::string& served : Lines(all)) {
    if (!ran) {
      ran = ActionStart(served, "100000201", player, runX, runY);
    } else if (!stopped) {
      stopped = ActionStart(served, "100000101", player, stopX, stopY);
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

  // Each run's request, worked out from the player's state as the key goes
  // down (the key's direction is the actor's before the request is built):
  // the player's GUID; enabled; the direction byte 0x22, facing right (2,
  // high nibble) and moving right (2, low nibble); the moving direction
  // (1, 0, 0) times 120 as signed bytes, (120, 0, 0); the start 25 below the
  // actor's centre, its feet on the meadow: (120, 80, 0) for the first run,
  // where the first run ended for the second; the path normal (0, 1) as
  // (0, 120); the run's number; step parameter 2 (a run is no toggled or
  // cast skill); no unit state; no find-target value, no targets and no
  // extra data. The term, the server time and the synchronised time are
  // clock readings in milliseconds. The first run comes after the six
  // seconds read before the key. The second run's term is the client's own
  // reading of the time since the stop, and the stop's the time since the
  // first run: the server and synchronised times between the two runs span
  // more than either, on any machine's frame pace. The instance numbers
  // count up.
  const std::regex bodyLine("13110: body ([0-9A-F]+)\n[^\n]*13110: action 100000201 of " + player);
  std::vector<std::string> hex;
  std::vector<Bytes> sent;
  for (auto at = std::sregex_iterator(all.begin(), all.end(), bodyLine); at != std::sregex_iterator(); ++at) {
    hex.push_back((*at)[1].str());
    sent.push_back(vtest::HexBytes(hex.back()));
  }
  ASSERT_EQ(sent.size(), 2u) << all;
  constexpr size_t kStartAt = 16 + 1 + 1 + 3;
  constexpr size_t kTermAt = kStartAt + 12 + 2;
  constexpr size_t kInstanceAt = kTermAt + 4 + 4;
  constexpr size_t kStampAt = kInstanceAt + 4 + 1;
  constexpr size_t kSyncAt = kStampAt + 4 + 4;
  auto U32At = [](const Bytes& bytes, size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
  };
  const float startX[] = {120.0f, stopX};
  for (size_t run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1) + ": " + hex[run]);
    const Bytes& body = sent[run];
    Bytes expected = GuidTextBytes(player);
    expected.insert(expected.end(), {0x01, 0x22, 0x78, 0x00, 0x00});
    expected.resize(kStartAt + 12);  // the start, compared as numbers below
    expected.insert(expected.end(), {0x00, 0x78});
    expected.resize(kTermAt + 4);  // the term, a clock reading
    vtest::PutU32(expected, 100000201);
    expected.resize(kInstanceAt + 4);  // the instance number, counted
    expected.push_back(0x02);
    expected.resize(kStampAt + 4);  // the server time
    vtest::PutU32(expected, 0);     // unit state
    expected.resize(kSyncAt + 4);   // the synchronised time
    vtest::PutU32(expected, 0);     // find-target value
    expected.insert(expected.end(), {0x00, 0x00});
    ASSERT_EQ(body.size(), expected.size());
    for (size_t at : {kStartAt, kStartAt + 4, kStartAt + 8, kTermAt, kInstanceAt, kStampAt, kSyncAt}) {
      std::copy(body.begin() + long(at), body.begin() + long(at) + 4, expected.begin() + long(at));
    }
    EXPECT_EQ(body, expected);
    EXPECT_NEAR(FloatAt(body, kStartAt), startX[run], 1.0f);
    EXPECT_NEAR(FloatAt(body, kStartAt + 4), 80.0f, 1.0f);
    EXPECT_NEAR(FloatAt(body, kStartAt + 8), 0.0f, 0.5f) << "its feet on the meadow";
    EXPECT_GE(U32At(body, kTermAt), run == 0 ? 6000u : 1u);
    EXPECT_LT(U32At(body, kTermAt), 60000u);
    EXPECT_GT(U32At(body, kInstanceAt), 0u);
  }
  EXPECT_GT(U32At(sent[1], kInstanceAt), U32At(sent[0], kInstanceAt));
  // The client's log tells each run's request as it went.
  const std::regex requestLine("PT_C_M_REQ_ACTION\\([0-9]+\\) ActionNo : 100000201 byActionParam : 2 "
                               "byTargetNum : 0 InstanceID : ([0-9]+) ActionPos:[-0-9.,]+ ActionTerm  : ([0-9]+)");
  std::vector<std::smatch> requests;
  for (auto at = std::sregex_iterator(output.begin(), output.end(), requestLine); at != std::sregex_iterator(); ++at) {
    requests.push_back(*at);
  }
  ASSERT_EQ(requests.size(), 2u) << output;
  for (size_t run = 0; run < 2; ++run) {
    EXPECT_EQ(std::stoul(requests[run][1]), U32At(sent[run], kInstanceAt));
    EXPECT_EQ(std::stoul(requests[run][2]), U32At(sent[run], kTermAt));
  }
  const uint32_t stampGap = U32At(sent[1], kStampAt) - U32At(sent[0], kStampAt);
  const uint32_t syncGap = U32At(sent[1], kSyncAt) - U32At(sent[0], kSyncAt);
  // The stop's request, between the two runs, tells the time since the first.
  std::smatch stop;
  const std::string afterFirst = output.substr(size_t(requests[0].position(0)));
  ASSERT_TRUE(std::regex_search(afterFirst, stop,
                                std::regex("PT_C_M_REQ_ACTION\\([0-9]+\\) ActionNo : 100000101 [^\n]* ActionTerm  : ([0-9]+)")))
      << output;
  const uint32_t runMs = uint32_t(std::stoul(stop[1])), sinceStopMs = U32At(sent[1], kTermAt);
  EXPECT_GT(runMs, 0u);
  for (const uint32_t gap : {stampGap, syncGap}) {
    EXPECT_GT(gap, runMs);
    EXPECT_GT(gap, sinceStopMs);
    EXPECT_LT(gap, 60000u);
  }
}

TEST(ClientRoadTest, TheDemoAccountReachesTheWorldFromLooseFiles) { RoadToTheWorld(false); }

}  // namespace
}  // namespace demodata
