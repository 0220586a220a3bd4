// The player's death, end to end: on a display of its own the client walks
// the player to the slime and strikes it once; the slime bites back until
// the player has no hit points left; the client's record of the player
// falls with each bite to 0, as the server counted them, and the client's
// death handling runs.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/XvfbServer.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

TEST(DeathEndToEndTest, TheSlimesBitesLowerThePlayersHitPointsToItsDeath) {
  vtest::XvfbServer display;
  RoadRun run(true);
  // Twenty bites kill the player; this run's slime bites every half second.
  const std::string monster = vtest::ReadFile(run / "server/monster.xml");
  ASSERT_NE(monster.find("ATTACK_MS=\"1500\""), std::string::npos);
  vtest::WriteFile(run / "server/monster.xml",
                   std::regex_replace(monster, std::regex("ATTACK_MS=\"1500\""), "ATTACK_MS=\"500\""));
  const uint16_t port = run.StartServer();
  ASSERT_NE(port, 0);
  std::unique_ptr<vtest::ChildProcess> client = run.StartDisplayClient(port, run / "documents");
  std::string output;
  ASSERT_TRUE(ReadUntil(*client, output, "[lwWorld] DoAddUnit 1 queued", kProcessWaitMs)) << output;
  std::smatch units;
  ASSERT_TRUE(std::regex_search(output, units, std::regex("DoAddUnit 0 queued Guid\\[([0-9A-F-]+)\\]"))) << output;
  const std::string player = units[1];
  ASSERT_TRUE(ReadUntil(*client, output, "PT_C_M_REQ_ACTION(", kProcessWaitMs)) << output;
  ReadFor(*client, output, 3000);
  Display* x = XOpenDisplay(display.Display().c_str());
  ASSERT_NE(x, nullptr);
  // From the spawn point (120, 80) to the slime's right, (-100, 200), as
  // the fight walks; one strike provokes it.
  const bool left = WalkUntil(x, *client, output, XK_Left, true, -20.0f, true);
  const bool up = left && WalkUntil(x, *client, output, XK_Up, false, 170.0f, false);
  const std::string playerHP = "[QdActor::RefreshHPGaugeBar] Actor:" + player + " Current HP : ";
  bool struck = false;
  for (int blow = 0; blow < 10 && up && !struck; ++blow) {
    TapKey(x, XK_x);
    struck = ReadUntil(*client, output, playerHP, 3000);
  }
  // No hit points left, the client's death handling runs (the demo's
  // PilotDieCloseUI writes its line) on the ability change, which may come
  // before or after the last bite's notice has played.
  const bool died = struck && ReadUntil(*client, output, "[Demo] the player has died", kProcessWaitMs);
  const bool zero = died && (output.find(playerHP + "0\n") != std::string::npos ||
                             ReadUntil(*client, output, playerHP + "0", 20000));
  XCloseDisplay(x);
  client->Terminate();
  output += client->ReadRest(kProcessWaitMs);
  EXPECT_EQ(client->Wait(kProcessWaitMs), 0) << output;
  std::string served;
  for (const std::string& line : run.StopServer()) served += line + "\n";
  ASSERT_TRUE(up) << output;
  ASSERT_TRUE(struck) << output << served;
  ASSERT_TRUE(died) << output << served;
  ASSERT_TRUE(zero) << output << served;

  // The bites' hit points as the server left them, and the client's gauge
  // of the player with each of them, down to 0.
  std::vector<std::string> bitten, shown;
  const std::regex biteLine("the monster strikes the player \\(action [0-9]+\\): [0-9]+ damage, ([0-9]+) HP left");
  for (auto at = std::sregex_iterator(served.begin(), served.end(), biteLine); at != std::sregex_iterator(); ++at) {
    if (bitten.empty() || bitten.back() != "0") bitten.push_back((*at)[1]);
  }
  const std::regex hpLine(std::regex_replace(playerHP, std::regex("[\\[\\]]"), "\\$&") + "([0-9]+)");
  for (auto at = std::sregex_iterator(output.begin(), output.end(), hpLine); at != std::sregex_iterator(); ++at) {
    if (shown.empty() || shown.back() != (*at)[1]) shown.push_back((*at)[1]);
  }
  ASSERT_GE(bitten.size(), 2u) << served;
  EXPECT_EQ(bitten.front(), "95") << served;
  EXPECT_EQ(bitten.back(), "0") << served;
  EXPECT_EQ(shown, bitten) << output;
  EXPECT_NE(served.find("HP left, the player dies"), std::string::npos) << served;
  // The low-health warning on the way found its script.
  EXPECT_EQ(output.find("(not a function)"), std::string::npos) << output;
}

}  // namespace
}  // namespace demodata
