// The player's own hit points on the screen, end to end: on a display of
// its own the map's interface shows them in the top left corner, a red bar
// as long as the hit points left of their maximum; the player walks to the
// slime and strikes it, the slime bites back, and the bar is shorter by
// what the bite took, as the client counted it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The gauge at (8, 8) of the 1024 x 768 window: its groove 224 x 16 and in
// it, 2 in, the bar of 220 x 12, red (210, 40, 40) as long as the hit points
// left: 220 x hit points / maximum, its left end at 10.
constexpr int kBarLeft = 10, kBarRow = 16, kBarWidth = 220;

// The red of the bar, run by run along its middle row from its left end.
int BarLength(const vtest::PngImage& picture) {
  int length = 0;
  while (length < kBarWidth + 4 && NearColour(picture.At(uint32_t(kBarLeft + length), kBarRow), 210, 40, 40, 30)) {
    ++length;
  }
  return length;
}

TEST(PlayerGaugeEndToEndTest, TheGaugeShowsThePlayersHitPointsAndShortensAfterABite) {
  StepRun run;
  // A bite every four seconds: the picture after the first one is taken
  // before the next, its blink of a second over.
  const std::string monster = vtest::ReadFile(run.Run() / "server/monster.xml");
  ASSERT_NE(monster.find("ATTACK_MS=\"1500\""), std::string::npos);
  vtest::WriteFile(run.Run() / "server/monster.xml",
                   std::regex_replace(monster, std::regex("ATTACK_MS=\"1500\""), "ATTACK_MS=\"4000\""));
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  run.Settle(1000).Picture();
  run.Walk(kSlimesSide);
  const std::string playerHP = "[QdActor::RefreshHPGaugeBar] Actor:" + player + " Current HP : ";
  run.StrikeUntil(playerHP);
  const size_t bitten = run.Mark();
  run.Settle(1500).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();

  // The maximum: the first bite's damage and the hit points it left, as the
  // server told them; the hit points the client then held, by its gauge
  // lines.
  const std::regex bite("the monster strikes the player \\(action [0-9]+\\): ([0-9]+) damage, ([0-9]+) HP left");
  std::smatch first;
  ASSERT_TRUE(std::regex_search(run.Served(), first, bite)) << run.Served();
  const int max = std::stoi(first[1]) + std::stoi(first[2]);
  const std::string& output = run.Output();
  const std::regex line(std::regex_replace(playerHP, std::regex("[\\[\\]]"), "\\$&") + "([0-9]+)");
  std::vector<int> held;
  for (auto at = std::sregex_iterator(output.begin(), output.end(), line); at != std::sregex_iterator(); ++at) {
    held.push_back(std::stoi((*at)[1]));
  }
  ASSERT_FALSE(held.empty()) << output.substr(bitten);
  ASSERT_GT(max, held.back());

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(BarLength(pictures[0]), kBarWidth) << "the full gauge";
  // Shorter, by one of the bites the client counted (a later one may have
  // landed before the picture was taken).
  const int after = BarLength(pictures[1]);
  EXPECT_LT(after, kBarWidth - 1);
  bool matched = false;
  for (int hp : held) matched = matched || std::abs(after - kBarWidth * hp / max) <= 2;
  EXPECT_TRUE(matched) << after << " pixels; max " << max << ", last " << held.back();
}

}  // namespace
}  // namespace demodata
