// The fight won with the strike alone, end to end: on a display of its own
// the player walks up to the slime and strikes it once, walks off out of
// its bite, and the slime runs after him and stops where its bite reaches
// him. From there, without another step, the strike key alone kills it:
// the server takes every blow (the slime stops within the strike's reach,
// and the strike's start, which the client sends before the blow finds its
// target, is no blow of its own), and no warning of a blow out of reach
// comes into the chat.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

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

// The strike's reach and the slime's bite's, in units.
constexpr float kStrikeReach = 80.0f;
constexpr float kBiteReach = 75.0f;
// Walked off to the right past this x, the player stands out of the bite's
// reach and within the slime's aggro range of 300.
constexpr float kWalkedOff = 40.0f;

TEST(FightReachEndToEndTest, TheStrikeAloneKillsTheSlimeFromWhereItStops) {
  DisplayRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const std::string slimeHP = "[QdActor::RefreshHPGaugeBar] Actor:" + slime + " Current HP : ";
  // Beside the slime, one blow provokes it.
  const bool beside = WalkTo(x, client, output, kSlimesSide);
  const bool provoked = beside && StrikeUntil(x, client, output, slimeHP);
  // Off to the right: the slime runs after the player (its run may begin
  // during the walk) and, its run over, stands.
  const size_t provokedAt = output.size();
  const bool off = provoked && WalkUntil(x, client, output, XK_Right, true, kWalkedOff, false);
  const size_t walkedOff = output.size();
  const std::string runs = "Slime(" + slime + ") SkillID: 100000201";
  const std::string stands = "Slime(" + slime + ") SkillID: 100000101";
  const bool ran = off && ReadUntilSince(client, output, provokedAt, runs, 20000);
  if (ran) ReadForFrames(x, client, output, 3000, kWholeFrames);
  const bool stopped = ran && output.rfind(stands) != std::string::npos && output.rfind(stands) > output.rfind(runs);
  const std::string documents = run / "documents";
  const bool firstShot = stopped && TakeScreenShot(x, client, output, documents, 1);
  // The strike alone, each tap once the last blow had its cool time and
  // frames to play, until the client's record of the slime is 0.
  const size_t striking = output.size();
  for (int blow = 0; blow < 40 && firstShot && output.find(slimeHP + "0\n", striking) == std::string::npos; ++blow) {
    TapKey(x, XK_x);
    ReadForFrames(x, client, output, 900);
  }
  const bool killed = output.find(slimeHP + "0\n", striking) != std::string::npos;
  const bool removed = killed && ReadUntil(client, output, "OnRecvFromSwitch(12336", 20000);
  if (removed) ReadFor(client, output, 2000);
  const bool secondShot = removed && TakeScreenShot(x, client, output, documents, 2);
  const std::string served = run.End();
  ASSERT_TRUE(beside) << output;
  ASSERT_TRUE(provoked) << output << served;
  ASSERT_TRUE(off) << output;
  ASSERT_TRUE(ran) << output.substr(provokedAt) << served;
  ASSERT_TRUE(stopped) << output.substr(provokedAt) << served;
  ASSERT_TRUE(firstShot) << output.substr(walkedOff);
  ASSERT_TRUE(killed) << output.substr(striking) << served;
  ASSERT_TRUE(removed) << output.substr(striking) << served;
  ASSERT_TRUE(secondShot) << output.substr(striking);

  // The slime's last stop, as the server placed it.
  float stopX = 0, stopY = 0;
  const std::regex stopLine("the monster stops on \\((-?[0-9]+), (-?[0-9]+), [0-9]+\\)");
  bool found = false;
  for (auto at = std::sregex_iterator(served.begin(), served.end(), stopLine); at != std::sregex_iterator(); ++at) {
    stopX = std::stof((*at)[1]);
    stopY = std::stof((*at)[2]);
    found = true;
  }
  ASSERT_TRUE(found) << served;
  // Every blow after the walk came from one place, within the bite's reach
  // of the stopped slime and so within the strike's.
  std::set<std::string> places;
  const std::regex blowPlace("ActionNo : 101000101 byActionParam : 5 [^\\n]* ActionPos:(-?[0-9.]+),(-?[0-9.]+),");
  const std::string struck = output.substr(striking);
  for (auto at = std::sregex_iterator(struck.begin(), struck.end(), blowPlace); at != std::sregex_iterator(); ++at) {
    places.insert((*at)[1].str() + "," + (*at)[2].str());
    const float dx = std::stof((*at)[1]) - stopX, dy = std::stof((*at)[2]) - stopY;
    EXPECT_LE(std::hypot(dx, dy), kBiteReach + 1.0f) << (*at)[0];
    EXPECT_LT(std::hypot(dx, dy), kStrikeReach) << (*at)[0];
  }
  EXPECT_EQ(places.size(), 1u) << struck;

  // The server took every blow: none refused for its reach or for having no
  // target, the slime struck down to its death.
  const std::string afterStop = served.substr(served.rfind("the monster stops on"));
  EXPECT_EQ(afterStop.find("past the skill's range"), std::string::npos) << afterStop;
  EXPECT_EQ(served.find("targets, not the monster alone"), std::string::npos) << served;
  EXPECT_NE(afterStop.find("HP left, the monster dies; 13112 sent"), std::string::npos) << afterStop;
  const std::regex blowLine("13110: action ([0-9]+) on the monster");
  for (auto at = std::sregex_iterator(afterStop.begin(), afterStop.end(), blowLine); at != std::sregex_iterator();
       ++at) {
    EXPECT_EQ((*at)[1], "101000101") << "the strike alone";
  }
  EXPECT_EQ(output.find("The target is out of reach"), std::string::npos) << output;
  ExpectNoTrouble(output, run / "bin/Log");

  // The pictures: the stopped slime on the screen beside the player, gone
  // once its body was taken away.
  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), 2u);
  vtest::PngImage pictures[2];
  for (size_t i = 0; i < 2; ++i) {
    std::string error;
    ASSERT_TRUE(vtest::ReadJpeg(shots[i], pictures[i], error)) << error;
    ASSERT_EQ(pictures[i].uiWidth, 1024u);
  }
  const PixelBox stood = SlimeBox(pictures[0]), after = SlimeBox(pictures[1]);
  EXPECT_GT(stood.right, stood.left) << "the stopped slime";
  EXPECT_EQ(after.right, -1) << "the slime's body is gone";
}

}  // namespace
}  // namespace demodata
