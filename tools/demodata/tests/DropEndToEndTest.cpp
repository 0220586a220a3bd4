// The map's other units through the real client. With scripts/run.sh on a
// copy of the run folder and the test server beside it with the demo's
// files, the second player (walker.xml: Mirelle of the account "guest") is
// added by the server's add-unit notice and walks its loop: the client
// places her on her place, plays each of her runs and stops and shows her
// chat line. On a display of its own, the player strikes the slime down
// with the attack key while it bites back, its drop box falls, the pick-up
// key asks the server for it, the box's item goes into the player's
// inventory and the bag shows it, and the slime stands again; the fight,
// the death and the pick-up write no error line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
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
#include "tools/demodata/tests/SlimePickUp.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

// Runs the demo account to the map for the frames; the run folder's copy
// keeps the logs.
std::string RunToTheMap(const std::string& folder, int frames) {
  vtest::ChildProcess script({"/bin/bash", vtest::RepoPath("scripts/run.sh"), "--preset", "test", "--no-build", "--run",
                              folder, "--headless", "--frames", std::to_string(frames)});
  const std::string output = script.ReadRest(kProcessWaitMs);
  EXPECT_EQ(script.Wait(kProcessWaitMs), 0) << output;
  return output;
}

TEST(DropEndToEndTest, TheSecondPlayerIsAddedBesideThePlayerAndWalks) {
  const std::string remote = vtest::ReadFile(std::string(VAELORN_RUN_DIR) + "/XML/Input_Remote.xml");
  if (remote.find("KEY=\"100060\"") == std::string::npos) {
    GTEST_SKIP() << "the demo's remote input binds no script to the add-unit notice (60)";
  }
  vtest::TempDir run;
  CopyRunFolder(run.Path());
  // The full log writes the chat text log, one line per routed chat line.
  const std::string config = vtest::ReadFile(run / "Config.ini");
  vtest::WriteFile(run / "Config.ini", std::regex_replace(config, std::regex("LogLevel=FULL_LOG\\b"), "LogLevel=FULL_LOG2"));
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
  // Where her walk ended she greets the map: the client routes her line
  // into the chat output under her name.
  EXPECT_NE(served.find("the walker says \"Good hunting on the meadow!\" (50004)"), std::string::npos) << served;
  EXPECT_NE((terminal + debug).find("[Normal]Mirelle : Good hunting on the meadow!"), std::string::npos)
      << terminal << debug;
  // Her first line once, however many rounds her loop goes.
  const size_t first = served.find("the walker says \"Good hunting on the meadow!\"");
  EXPECT_EQ(served.find("the walker says \"Good hunting on the meadow!\"", first + 1), std::string::npos) << served;
}

// The experience bar at the foot of the screen (its groove at (576, 756),
// 440 x 12, the bar 2 inside it, 436 x 8, rows 758 to 765): empty at level 1 with no
// experience, the trough's (40, 34, 28) all along; after the kill's 30 of
// the 50 between levels 1 and 2, the gold (230, 190, 60) over 436 x 0.6 =
// 261.6, the columns 578 to 838, and the trough after them. The crate, in
// the player's view, shows its faces' browns as their textures give them,
// unlit: the front (153, 89, 31), the sides (140, 82, 26), the lid (191,
// 128, 51); none of them before the kill; and it lies beside where the
// slime fell ((-100, 200)), 50 off the way to the player turned clockwise
// by (0.6, 0.8): from the player's (-66, 177) at (-97, 150), 31 left of
// him, whom the camera keeps in the middle column: its pixels lie left of
// column 512.
void ExpectTheBarAndTheBox(const vtest::PngImage& standing, const vtest::PngImage& lying) {
  ASSERT_EQ(standing.uiWidth, 1024u);
  ASSERT_EQ(lying.uiWidth, 1024u);
  for (const uint32_t column : {580u, 700u, 830u, 860u, 1010u}) {
    EXPECT_TRUE(NearColour(standing.At(column, 762), 40, 34, 28, 12))
        << "empty at " << column << ": " << std::hex << standing.At(column, 762);
  }
  for (const uint32_t column : {592u, 700u, 824u}) {
    EXPECT_TRUE(NearColour(lying.At(column, 762), 230, 190, 60, 12))
        << "filled at " << column << ": " << std::hex << lying.At(column, 762);
  }
  for (const uint32_t column : {848u, 860u, 1010u}) {
    EXPECT_TRUE(NearColour(lying.At(column, 762), 40, 34, 28, 12))
        << "beyond the fill at " << column << ": " << std::hex << lying.At(column, 762);
  }
  const auto Crate = [](uint32_t pixel) {
    return NearColour(pixel, 153, 89, 31) || NearColour(pixel, 140, 82, 26) || NearColour(pixel, 191, 128, 51);
  };
  int before = 0, after = 0;
  int64_t columns = 0;
  for (uint32_t row = 0; row < 740; ++row) {
    for (uint32_t column = 0; column < 1024; ++column) {
      before += Crate(standing.At(column, row)) ? 1 : 0;
      if (!Crate(lying.At(column, row))) continue;
      ++after;
      columns += column;
    }
  }
  EXPECT_LT(before, 10) << "no crate before the kill";
  ASSERT_GT(after, 40) << "the crate's brown";
  EXPECT_LT(columns / after, 512) << "the crate lies left of the player";
}

TEST(DropEndToEndTest, TheSlimesDropBoxIsPickedUpIntoTheInventory) {
  DisplayRun run;
  KeepTheSlimeStill(run.Folder());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  SlimePickUp picked;
  picked.pictureFolder = run / "documents";
  PickUpTheSlimesDrop(x, client, output, picked);
  if (HasFatalFailure()) return;
  const std::string &player = picked.player, &slimeDown = picked.slimeDown;
  const size_t killed = picked.killed;
  const bool up = picked.up, dropped = picked.dropped, answered = picked.answered, removed = picked.removed;
  // The bag key opens the bag over the map; its picture shows what the
  // inventory holds.
  const bool opened = removed && (TapKey(x, XK_i), ReadUntil(client, output, "[Demo] the bag opens", 20000));
  if (opened) ReadFor(client, output, 1500);  // frames with the bag open
  const bool pictured = opened && TakeScreenShot(x, client, output, run / "documents", 3);
  // Ten seconds after its death the slime stands on its place again: the
  // client makes it anew from the add-unit notice (which may have come
  // while the bag opened).
  const std::string remade = "CreatePilot " + picked.slime + " - End Create Pilot";
  const bool back = pictured && (output.find(remade, picked.killed) != std::string::npos ||
                                 ReadUntil(client, output, remade, 30000));
  const std::string served = run.End();
  ASSERT_TRUE(up) << output;
  ASSERT_NE(output.find(slimeDown), std::string::npos) << output;
  ASSERT_TRUE(dropped) << output.substr(killed);
  ASSERT_TRUE(answered) << output.substr(killed) << served;
  ASSERT_TRUE(removed) << output.substr(killed);

  // The slime bit back: the server's bites took the player's hit points,
  // and the client played them, each bite's hit flashing on the player
  // where it stood striking.
  std::vector<std::string> bitten;
  const std::regex biteLine("the monster strikes the player \\(action 600000101\\): [0-9]+ damage(?: \\(missed\\))?, ([0-9]+) HP left");
  for (auto at = std::sregex_iterator(served.begin(), served.end(), biteLine); at != std::sregex_iterator(); ++at) {
    bitten.push_back((*at)[1]);
  }
  ASSERT_FALSE(bitten.empty()) << served;
  EXPECT_LT(std::stoi(bitten.back()), 120) << served;  // Aldric's level's
  const std::string fight = output.substr(0, killed);
  const size_t firstBite = fight.find("Slime(" + picked.slime + ") SkillID: 600000101");
  ASSERT_NE(firstBite, std::string::npos) << fight;
  std::smatch stood;
  const std::regex standLine("ActionNo : 101000101 [^\n]* ActionPos:(-?[0-9.]+),(-?[0-9.]+),");
  ASSERT_TRUE(std::regex_search(fight.cbegin() + long(firstBite), fight.cend(), stood, standLine)) << fight;
  const float standX = std::stof(stood[1]), standY = std::stof(stood[2]);
  const std::regex flashLine("AttachToPoint kLoc:\\((-?[0-9.]+),(-?[0-9.]+),[0-9.]+\\) ParticleID : "
                             "\\.\\./Data/5_Effect/Hit/e_dmg\\.nif");
  int onThePlayer = 0;
  for (auto at = std::sregex_iterator(fight.begin() + long(firstBite), fight.end(), flashLine);
       at != std::sregex_iterator(); ++at) {
    onThePlayer += std::abs(std::stof((*at)[1]) - standX) < 1.0f && std::abs(std::stof((*at)[2]) - standY) < 1.0f;
  }
  EXPECT_GT(onThePlayer, 0) << fight.substr(firstBite);

  // The server dropped the box with the slime jelly, took the pick-up and
  // gave the item.
  std::smatch box;
  const std::regex drop("the monster drops the box ([0-9A-F-]+) holding item 20001 \\(60\\)");
  ASSERT_TRUE(std::regex_search(served, box, drop)) << served;
  const std::string boxGuid = box[1];
  const std::string taken = "the player picks up the box " + boxGuid + ": item 20001 into the inventory";
  EXPECT_NE(served.find(taken), std::string::npos) << served;
  EXPECT_EQ(served.find("pick-up of " + boxGuid + " refused"), std::string::npos) << served;
  // The client made the box's crate, put the item into the inventory's
  // common bag (3) and took the box away, with no text or script missing.
  const std::string after = output.substr(killed);
  EXPECT_NE(output.find("CreatePilot " + boxGuid + " - End Create Pilot(1)"), std::string::npos) << output;
  EXPECT_NE(after.find("[Demo] a new item in the inventory 3"), std::string::npos) << after;
  EXPECT_NE(after.find("RemoveObjectOnNextUpdate rkGuid:" + boxGuid), std::string::npos) << after;
  EXPECT_EQ(after.find("TextTable is not exist"), std::string::npos) << after;
  EXPECT_EQ(output.find("(not a function)"), std::string::npos) << after;
  // From the log-in to the bag's picture the client's debug output and
  // error logs hold no error, assertion or missing-file line.
  ExpectNoTrouble(output, run / "bin/Log");
  // The request as it travels: the looter's GUID, the player's, then the
  // box's, nothing after.
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("12368: body ([0-9A-F]+)"))) << served;
  Bytes expected = GuidTextBytes(player);
  const Bytes boxBytes = GuidTextBytes(boxGuid);
  expected.insert(expected.end(), boxBytes.begin(), boxBytes.end());
  EXPECT_EQ(vtest::HexBytes(request[1].str()), expected) << request[1];

  // The bag (at (760, 240) of the 1024 x 768 window, its first slot 10
  // across and 30 down) shows the slime jelly's icon in its first slot: the
  // jelly's teal (40, 170, 160) fills the icon's cells 10 to 29 across and
  // 14 to 31 down; the second slot is empty, the dialog's own colour.
  ASSERT_TRUE(picked.pictured) << output.substr(killed);
  ASSERT_TRUE(pictured) << output.substr(killed);
  const std::vector<std::string> shots = ScreenShots(run / "documents");
  ASSERT_EQ(shots.size(), 3u);
  vtest::PngImage standing, lying, bag;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], standing, error)) << error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[1], lying, error)) << error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[2], bag, error)) << error;
  ExpectTheBarAndTheBox(standing, lying);
  ASSERT_EQ(bag.uiWidth, 1024u);
  // Within 8 levels a channel: the picture is a JPEG.
  const auto Near = [&bag](uint32_t x, uint32_t y, int r, int g, int b) {
    const uint32_t pixel = bag.At(x, y);
    const int channels[3] = {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                             static_cast<int>(pixel & 0xFF)};
    return std::abs(channels[0] - r) <= 8 && std::abs(channels[1] - g) <= 8 && std::abs(channels[2] - b) <= 8;
  };
  for (const uint32_t y : {290u, 296u}) {
    for (const uint32_t x : {784u, 792u}) EXPECT_TRUE(Near(x, y, 40, 170, 160)) << x << "," << y;
  }
  EXPECT_FALSE(Near(840, 292, 40, 170, 160)) << "the second slot holds nothing";

  EXPECT_NE(served.find("the monster is back on its place with 300 HP (60)"), std::string::npos) << served;
  EXPECT_TRUE(back) << output.substr(killed);
}

}  // namespace
}  // namespace demodata
