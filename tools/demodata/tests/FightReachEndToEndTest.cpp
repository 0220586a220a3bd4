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

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The strike's reach and the slime's bite's, in units.
constexpr float kStrikeReach = 80.0f;
constexpr float kBiteReach = 75.0f;
// Walked off to the right past this x, the player stands out of the bite's
// reach and within the slime's aggro range of 300.
constexpr float kWalkedOff = 40.0f;

TEST(FightReachEndToEndTest, TheStrikeAloneKillsTheSlimeFromWhereItStops) {
  StepRun run;
  run.LogChatLines();
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  const std::string slimeHP = "[QdActor::RefreshHPGaugeBar] Actor:" + slime + " Current HP : ";
  const std::string runs = "Slime(" + slime + ") SkillID: 100000201";
  const std::string stands = "Slime(" + slime + ") SkillID: 100000101";
  // Beside the slime, one blow provokes it.
  run.Walk(kSlimesSide);
  run.StrikeUntil(slimeHP);
  // Off to the right: the slime runs after the player (its run may begin
  // during the walk) and, its run over, stands.
  const size_t provoked = run.Mark();
  DisplayRun& display = run.Run();
  run.Require(run.Passed() && WalkUntil(display.Keys(), display.Client(), display.Output(), XK_Right, true,
                                        kWalkedOff, false),
              "the walk off to the right never passed its mark");
  run.AwaitSince(provoked, runs, 20000);
  run.Settle(3000);
  const std::string& output = run.Output();
  run.Require(output.rfind(stands) != std::string::npos && output.rfind(stands) > output.rfind(runs),
              "the slime did not stand after its run");
  run.Picture();
  // The strike alone, each tap once the last blow had its cool time and
  // frames to play, until the client's record of the slime is 0.
  const size_t striking = run.Mark();
  for (int blow = 0; blow < 40 && run.Passed() && output.find(slimeHP + "0\n", striking) == std::string::npos; ++blow) {
    run.Tap(XK_x).Settle(900);
  }
  run.Require(output.find(slimeHP + "0\n", striking) != std::string::npos, "forty blows did not kill the slime");
  run.Await("OnRecvFromSwitch(12336", 20000);
  run.Settle(2000).Picture();
  ASSERT_TRUE(run.End());
  const std::string& served = run.Served();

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
  const std::string struck = run.Output().substr(striking);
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
  run.ExpectNotShown("The target is out of reach");
  run.ExpectNoTrouble();

  // The pictures: the stopped slime on the screen beside the player, gone
  // once its body was taken away.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  const PixelBox stood = SlimeBox(pictures[0]), after = SlimeBox(pictures[1]);
  EXPECT_GT(stood.right, stood.left) << "the stopped slime";
  EXPECT_EQ(after.right, -1) << "the slime's body is gone";
}

}  // namespace
}  // namespace demodata
