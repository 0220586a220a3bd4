// The PvP lobby through the real client on a display of its own. On the map
// V asks the server for the lobby (30700), which opens its window; its
// Leave goes back to the map (30703), where the map's windows stand again
// and V works again. The lobby opens with the password box focused; the
// password typed, a click on the create button
// asks for the room (30707), which the server logs with its level bounds
// and joins (30710): the room's windows open with its options. A click on the start button
// (30717) brings the short match: the count-down, the match display at
// the top with its clock, the player's points (30574), which the player's
// team counts up to on its counter with two energy bars lit, the game-set
// banner and the result window. Five seconds later the server brings the
// room back (30713), where a line typed in the chat is said as on the map;
// the room's Leave asks for the lobby again (30700), which takes the player
// out of the room, and the lobby's Leave goes back to the map. The password
// is in no log, the client's or the server's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The lobby lies at (212, 134), its password box at (352, 484), 200 x 26,
// its create button at (442, 554), 140 x 36, its leave button at (652,
// 554), 140 x 36;
// the room's attribute window at (212, 400), its start button at
// (442, 440), its leave button at (602, 440), 140 x 36. The match display at (312, 10), 400 x 60, its clock from
// (467, 25); the result window at (262, 184), 500 x 400.
constexpr int kPasswordX = 452, kPasswordY = 497;
constexpr int kCreateX = 512, kCreateY = 572;
constexpr int kLeaveX = 722, kLeaveY = 572;
constexpr int kStartX = 512, kStartY = 458;
constexpr int kRoomLeaveX = 672, kRoomLeaveY = 458;
// The room's chat output: the chat list's place on the map, 400 x 180, 8
// from the left and 228 above the foot, over the chat bar.
constexpr uint32_t kRoomChatX = 8, kRoomChatY = 768 - 228, kRoomChatW = 400, kRoomChatH = 180;

// The match display's deep blue (30, 60, 160), far from the sky's light
// blue behind it, and the result panel's magenta (150, 40, 120), far from
// the meadow's greens; a JPEG's few levels aside.
bool IsDisplayBlue(uint32_t pixel) {
  const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
  return red < 60 && green < 90 && blue > 130;
}

// Every file the client wrote into its log folder, one after the other.
std::string LogFiles(const std::string& folder) {
  std::string text;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    text.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return text;
}

bool IsResultMagenta(uint32_t pixel) {
  const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
  return red > 120 && green < 80 && blue > 90;
}

// The room's slate panel (40, 44, 70) from (212, 134), 600 x 200, and the
// lobby's dark green (20, 70, 40) from (212, 134), 600 x 500.
bool IsRoomSlate(uint32_t pixel) { return NearColour(pixel, 40, 44, 70, 10); }
bool IsLobbyGreen(uint32_t pixel) { return NearColour(pixel, 20, 70, 40, 10); }
// Inside both panels, left and right of the player and of the titles.
constexpr uint32_t kPanelPlaces[][2] = {{230, 250}, {230, 320}, {790, 250}, {790, 320}};
size_t CountPanel(const vtest::PngImage& picture, bool (*shown)(uint32_t)) {
  size_t count = 0;
  for (const auto& place : kPanelPlaces) count += shown(picture.At(place[0], place[1])) ? 1 : 0;
  return count;
}

TEST(PvPEndToEndTest, ARoomMadeInTheLobbyPlaysItsMatchToTheResult) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_v).Await("[Demo] the PvP lobby opens", 30000);
  run.Settle(500).Click(kLeaveX, kLeaveY).Await("[Demo] the PvP lobby is left", 30000);
  const size_t left = run.Mark();
  run.Settle(500).Tap(XK_v).AwaitSince(left, "[Demo] the PvP lobby opens", 30000);
  run.Click(kPasswordX, kPasswordY).Settle(500).Type({XK_q, XK_z, XK_j, XK_y}).Click(kCreateX, kCreateY)
      .Await("[Demo] the PvP room opens", 30000);
  run.Await("[Demo] the PvP room's options: kind 0, type 1, 3 minutes, 2 players", 30000);
  // Each window is pictured once it has faded in.
  run.Click(kStartX, kStartY).Await("[Demo] the match display opens", 30000);
  // The steps after the start come on the server's clock: each is read for
  // from the start, whatever a picture read past.
  const size_t started = run.Mark();
  run.Settle(1500).Picture();
  // The player's 250 points, his team's (team 1); team 2 holds none.
  run.AwaitSince(started, "[Demo] team 1's point counter shows 250", 30000);
  run.Picture();
  run.AwaitSince(started, "[Demo] the result window opens", 30000);
  run.Settle(1500).Picture();
  // The room again, on the server's clock; a line said in it.
  run.AwaitSince(started, "[Demo] the PvP room opens", 30000);
  run.Settle(1500).Picture();
  // The line said comes back from the server; once taken it fades in over
  // frames.
  const size_t saying = run.Mark();
  run.ChatLine({XK_g, XK_g}).AwaitSince(saying, "[QdRemoteManager] OnProcessPacketEnd(50004,", 30000);
  run.Settle(1000).Picture();
  const size_t inRoom = run.Mark();
  run.Click(kRoomLeaveX, kRoomLeaveY).AwaitSince(inRoom, "[Demo] the PvP lobby opens", 30000);
  run.Settle(1500).Picture();
  const size_t inLobby = run.Mark();
  run.Click(kLeaveX, kLeaveY).AwaitSince(inLobby, "[Demo] the PvP lobby is left", 30000);
  run.Settle(1500).Picture();
  ASSERT_TRUE(run.End());
  const std::string& served = run.Served();
  // Aldric is level 1: ten levels either side, the lower bound -9.
  for (const char* line : {" 30700: the PvP lobby 2 entered: 1 room, 3 users", " 30703: the PvP lobby left",
                           " 30707: room \"Meadow match\" asked: type 1, levels -9 to 11 (F7 FF 0B 00), locked, "
                           "1 rounds, options 0",
                           " 30707: body withheld: it carries a room password (",
                           " 30717: room \"Meadow match\" started: type 1",
                           " 50003: chat mode 2 \"gg\" (67 00 67 00)",
                           " 30700: room \"Meadow match\" left for the lobby"}) {
    run.ExpectServed(line);
  }
  EXPECT_EQ(CountOf(served, " 30703: the PvP lobby left"), 2u) << "once before the room, once after";
  run.ExpectShown("[Demo] the PvP room is left for the lobby");
  run.ExpectNotShown("Not Support Chat Mode");
  run.ExpectShown("[Demo] the PvP count-down starts: 2 s");
  // Both counters rest at 0 before the server's points.
  run.ExpectShown("[Demo] team 1's point counter shows 0");
  run.ExpectShown("[Demo] team 2's point counter shows 0");
  // The password "qzjy", as text or as its bytes.
  const std::string logs = LogFiles(run.Run() / "bin/Log");
  for (const char* password : {"qzjy", "717A6A79", "71 7A 6A 79", "71 7a 6a 79"}) {
    EXPECT_EQ(run.Output().find(password), std::string::npos) << password << " in the client's output";
    EXPECT_EQ(logs.find(password), std::string::npos) << password << " in the client's log files";
    EXPECT_EQ(served.find(password), std::string::npos) << password << " in the server's log";
  }
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  // The match display at the top, its clock's white digits; then the
  // result window over the middle, the display closed.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 7u);
  const vtest::PngImage& match = pictures[0];
  const vtest::PngImage& counted = pictures[1];
  const vtest::PngImage& end = pictures[2];
  const vtest::PngImage& room = pictures[3];
  const vtest::PngImage& said = pictures[4];
  const vtest::PngImage& lobby = pictures[5];
  const vtest::PngImage& map = pictures[6];
  for (const uint32_t column : {330u, 420u, 690u}) {
    EXPECT_TRUE(IsDisplayBlue(match.At(column, 40))) << "display " << column << ": " << std::hex << match.At(column, 40);
    EXPECT_FALSE(IsDisplayBlue(end.At(column, 40))) << "closed " << column << ": " << std::hex << end.At(column, 40);
  }
  int light = 0;
  for (uint32_t row = 25; row < 55; ++row) {
    for (uint32_t column = 467; column < 557; ++column) light += (match.At(column, row) & 0xFF) > 200 ? 1 : 0;
  }
  EXPECT_GT(light, 20) << "the clock's digits";
  // Team 1's energy bars from (342, 58), 6 x 6 and 7 apart: two lit
  // (255, 190, 40) for 250 points, the third not.
  const auto isBar = [](uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 140 && ((pixel >> 8) & 0xFF) < 230 &&
           (pixel & 0xFF) < 100;
  };
  EXPECT_TRUE(isBar(counted.At(345, 61))) << std::hex << counted.At(345, 61);
  EXPECT_TRUE(isBar(counted.At(352, 61))) << std::hex << counted.At(352, 61);
  EXPECT_FALSE(isBar(counted.At(359, 61))) << std::hex << counted.At(359, 61);
  // Beside the player, who stands in front of the window's lower middle.
  for (const uint32_t column : {290u, 400u, 700u}) {
    EXPECT_TRUE(IsResultMagenta(end.At(column, 560))) << "result " << column << ": " << std::hex << end.At(column, 560);
    EXPECT_FALSE(IsResultMagenta(match.At(column, 560))) << "no result yet " << column;
    EXPECT_FALSE(IsResultMagenta(room.At(column, 560))) << "the result closed " << column;
  }
  // The room's chat output, in its place over the chat bar, shows the line
  // said there: its white letters join the lines shown before.
  const int before = LightPixels(room, kRoomChatX, kRoomChatY, kRoomChatW, kRoomChatH);
  EXPECT_GT(LightPixels(said, kRoomChatX, kRoomChatY, kRoomChatW, kRoomChatH), before + 20) << before;
  // The room's panel, then the lobby's in its place, then the map.
  EXPECT_EQ(CountPanel(room, &IsRoomSlate), 4u) << std::hex << room.At(230, 250);
  EXPECT_EQ(CountPanel(lobby, &IsLobbyGreen), 4u) << std::hex << lobby.At(230, 250);
  EXPECT_EQ(CountPanel(lobby, &IsRoomSlate), 0u);
  EXPECT_EQ(CountPanel(map, &IsRoomSlate), 0u) << std::hex << map.At(230, 250);
  EXPECT_EQ(CountPanel(map, &IsLobbyGreen), 0u) << std::hex << map.At(230, 250);
}

}  // namespace
}  // namespace demodata
