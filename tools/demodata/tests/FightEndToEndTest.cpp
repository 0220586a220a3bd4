// The fight, end to end: on a display of its own the client logs in, enters
// the demo map, walks to the server's slime and strikes it with the attack
// and skill keys until it dies, through the real keys, actions, skill
// scripts, packets and the test server's fight, writing no error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

TEST(FightEndToEndTest, TheFightersKeysStrikeTheSlimeUntilItDies) {
  DisplayRun run;
  // Twenty bites kill the player, thirty seconds of the slime's 1.5 s
  // period; the blows that kill the slime take longer than that on a slow
  // machine, so this run's slime bites every four seconds. Its hit points
  // are doubled: a loaded machine drops a key now and then, and each of the
  // three skills must still land before the slime dies.
  std::string monster = vtest::ReadFile(run / "server/monster.xml");
  ASSERT_NE(monster.find("ATTACK_MS=\"1500\""), std::string::npos);
  ASSERT_NE(monster.find("HP=\"300\""), std::string::npos);
  monster = std::regex_replace(monster, std::regex("ATTACK_MS=\"1500\""), "ATTACK_MS=\"4000\"");
  vtest::WriteFile(run / "server/monster.xml", std::regex_replace(monster, std::regex(" HP=\"300\""), " HP=\"600\""));
  const std::string documents = run / "documents";
  // The experience gain's chat line shows what the client's record of the
  // player's experience took in.
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const bool firstShot = TakeScreenShot(x, client, output, documents, 1);
  // From the spawn point (120, 80) to the slime's right, (-100, 200).
  const bool up = WalkTo(x, client, output, kSlimesSide);
  // The blows: the smash when its cool time of 4 s is over, else the shock
  // wave after its 1.5 s, else the strike, each pressed once the last had
  // time to play; until the client's record of the slime's hit points is 0.
  const std::string slimeHP = "[QdActor::RefreshHPGaugeBar] Actor:" + slime + " Current HP : ";
  bool secondShot = false;
  auto last = std::chrono::steady_clock::now() - std::chrono::seconds(10);
  auto lastWave = last;
  for (int blow = 0; blow < 120 && up && output.find(slimeHP + "0\n") == std::string::npos; ++blow) {
    const auto now = std::chrono::steady_clock::now();
    KeySym key = XK_x;
    if (now - last > std::chrono::milliseconds(4200)) {
      key = XK_s;
      last = now;
    } else if (now - lastWave > std::chrono::milliseconds(1700)) {
      key = XK_a;
      lastWave = now;
    }
    // Frames, not only time, between the blows: on a starved client the
    // next tap would come before the last blow had played, or be lost.
    TapKey(x, key);
    ReadForFrames(x, client, output, 700);
    if (!secondShot && output.find(slimeHP) != std::string::npos) {
      secondShot = TakeScreenShot(x, client, output, documents, 2);
    }
  }
  const bool removed = ReadUntil(client, output, "OnRecvFromSwitch(12336", 20000);
  ReadFor(client, output, 3000);
  const bool thirdShot = removed && TakeScreenShot(x, client, output, documents, 3);
  const std::string all = run.End();
  ASSERT_TRUE(firstShot);
  ASSERT_TRUE(up) << output;
  ASSERT_TRUE(secondShot) << output;
  ASSERT_TRUE(removed) << output;
  ASSERT_TRUE(thirdShot) << output;

  // The server took each blow by its skill number, struck the slime down
  // and gave the player its experience; the client sent no skill the server
  // did not know.
  std::vector<std::string> struck, hpLeft;
  const std::regex blowLine("13110: action ([0-9]+) on the monster: [0-9]+ damage, ([0-9]+) HP left");
  for (auto at = std::sregex_iterator(all.begin(), all.end(), blowLine); at != std::sregex_iterator(); ++at) {
    struck.push_back((*at)[1]);
    hpLeft.push_back((*at)[2]);
  }
  ASSERT_GE(struck.size(), 2u) << all;
  for (const std::string& skill : {"101000101", "101000201", "101000301"}) {
    EXPECT_NE(std::find(struck.begin(), struck.end(), skill), struck.end()) << skill << "\n" << all;
  }
  EXPECT_NE(all.find("HP left, the monster dies; 13112 sent"), std::string::npos) << all;
  EXPECT_NE(all.find("the player gains 30 experience, 30 in all (12348)"), std::string::npos) << all;
  EXPECT_EQ(all.find("not taken"), std::string::npos) << all;

  // The client's record of the slime fell with each answer to 0; the
  // experience change and the body's removal arrived and were applied.
  std::vector<std::string> shown;
  const std::regex hpLine(std::regex_replace(slimeHP, std::regex("[\\[\\]]"), "\\$&") + "([0-9]+)");
  for (auto at = std::sregex_iterator(output.begin(), output.end(), hpLine); at != std::sregex_iterator(); ++at) {
    if (shown.empty() || shown.back() != (*at)[1]) shown.push_back((*at)[1]);
  }
  EXPECT_EQ(shown, hpLeft) << output;
  EXPECT_EQ(shown.back(), "0");
  EXPECT_NE(output.find("OnProcessPacketEnd(12348,"), std::string::npos) << output;
  EXPECT_NE(output.find("]You gain 30 experience (0 bonus).\n"), std::string::npos) << output;
  EXPECT_NE(output.find("RemoveObjectOnNextUpdate rkGuid:" + slime), std::string::npos) << output;
  EXPECT_EQ(output.find("(not a function)"), std::string::npos) << output;
  // The skills, the slime's bites, its death and the body's removal: no
  // error, assertion or missing-file line in the debug output or the error
  // logs.
  ExpectNoTrouble(output, run / "bin/Log");
  // The blows flashed on the slime's sphere round its crown, which bobs.
  EXPECT_TRUE(std::regex_search(output, std::regex("AttachToPoint kLoc:\\(-100\\.0+,200\\.0+,[0-9.]+\\) ParticleID : "
                                                   "\\.\\./Data/5_Effect/Hit/e_dmg\\.nif")))
      << output;

  // One blow's request as it travels, worked out field by field: the
  // header (the player's GUID; enabled; the direction byte 0x11, facing
  // left and moving left; the moving direction (-1, 0, 0) times 120 as
  // signed bytes; the start, compared as numbers; the path normal (0, 1)
  // times 120; a fresh term, 0; the skill's number; the instance; action
  // param 5, the target list found by the hit timer; the server time; no
  // unit state), the synchronised time, no find-target value, one target:
  // the slime's GUID and its first shape, and no extra data.
  const std::regex bodyLine("13110: body ([0-9A-F]+)\n[^\n]*13110: action 101000101 on the monster");
  std::smatch first;
  ASSERT_TRUE(std::regex_search(all, first, bodyLine)) << all;
  const Bytes body = vtest::HexBytes(first[1].str());
  constexpr size_t kStartAt = 16 + 1 + 1 + 3;
  constexpr size_t kInstanceAt = kStartAt + 12 + 2 + 4 + 4;
  constexpr size_t kStampAt = kInstanceAt + 4 + 1;
  constexpr size_t kSyncAt = kStampAt + 4 + 4;
  Bytes expected = GuidTextBytes(player);
  expected.insert(expected.end(), {0x01, 0x11, 0x88, 0x00, 0x00});
  expected.resize(kStartAt + 12);
  expected.insert(expected.end(), {0x00, 0x78, 0x00, 0x00, 0x00, 0x00, 0xA5, 0x23, 0x05, 0x06});
  expected.resize(kInstanceAt + 4);
  expected.push_back(0x05);
  expected.resize(kStampAt + 4);
  expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00});
  expected.resize(kSyncAt + 4);
  expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00, 0x01});
  const Bytes target = GuidTextBytes(slime);
  expected.insert(expected.end(), target.begin(), target.end());
  expected.insert(expected.end(), {0x00, 0x00});
  ASSERT_EQ(body.size(), expected.size()) << first[1];
  for (size_t at : {kStartAt, kStartAt + 4, kStartAt + 8, kInstanceAt, kStampAt, kSyncAt}) {
    std::copy(body.begin() + long(at), body.begin() + long(at) + 4, expected.begin() + long(at));
  }
  EXPECT_EQ(body, expected) << first[1];
  // Struck from within the strike's reach of 80 around the slime's centre
  // (-100, 200, 26), its feet 25 below the player's centre.
  const float dx = FloatAt(body, kStartAt) + 100.0f, dy = FloatAt(body, kStartAt + 4) - 200.0f;
  EXPECT_LT(dx * dx + dy * dy, 80.0f * 80.0f) << first[1];
  EXPECT_NEAR(FloatAt(body, kStartAt + 8), 0.0f, 0.5f) << first[1];

  // The pictures: the slime on its place before the walk, still there in
  // the fight, gone once its body was taken away.
  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), 3u);
  vtest::PngImage pictures[3];
  for (size_t i = 0; i < 3; ++i) {
    std::string error;
    ASSERT_TRUE(vtest::ReadJpeg(shots[i], pictures[i], error)) << error;
    ASSERT_EQ(pictures[i].uiWidth, 1024u);
    ASSERT_EQ(pictures[i].uiHeight, 768u);
  }
  const PixelBox before = SlimeBox(pictures[0]), fighting = SlimeBox(pictures[1]), after = SlimeBox(pictures[2]);
  EXPECT_GT(before.right, before.left);
  EXPECT_GT(fighting.right, fighting.left);
  EXPECT_EQ(after.right, -1) << "the slime's body is gone";
}

}  // namespace
}  // namespace demodata
