// The player's death, end to end: on a display of its own the client walks
// the player to the slime and strikes it once; the slime bites back until
// the player has no hit points left; the client's record of the player
// falls with each bite to 0, as the server counted them, and the client's
// death handling runs. Its death dialog opens. What would close every
// window or move the dead player off the map is refused to him and leaves
// the dialog open: the PvP lobby (V), the house town (2), the boss result
// (R), the Reed Keep's battles (F1, 3), the battle square's join (B, then
// its join button) and the way into the house (H, then the board's Go in);
// none of them reaches the server. A click on the dialog's button then asks
// for the revival for money, the server revives the player on the spawn
// point, the client's gauge of him is full again and the dialog closes. In
// a second run Enter answers the dialog as its button does: the revival is
// asked for, and the chat bar stays shut (its preview line still drawn; I
// then opens the bag, typed nowhere).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The middle of the death dialog's revive button on the 1024 x 768 window.
constexpr int kReviveButtonX = 512;
constexpr int kReviveButtonY = 417;
// The battle square's join button, (582, 254) in the join window at (312,
// 200), 120 x 36; the town board's first Go in, (370, 182) on the board at
// (40, 120), 86 x 36. Neither window covers the revive button.
constexpr int kJoinX = 642, kJoinY = 272;
constexpr int kGoInX = 413, kGoInY = 200;

// Clicks the revive button once the dialog has opened: the pointer comes
// to it in two moves (the first sets where it starts), then the left
// button goes down and up over it; true when the click's script asked.
bool ClickRevive(Display* x, vtest::ChildProcess& client, std::string& output) {
  // The dialog opens with the death, which may have been read already.
  const char* const opened = "[Demo] the death dialog opens";
  if (output.find(opened) == std::string::npos && !ReadUntil(client, output, opened, kProcessWaitMs)) return false;
  MovePointer(x, kReviveButtonX - 4, kReviveButtonY - 4);
  ReadFor(client, output, 300);
  MovePointer(x, kReviveButtonX, kReviveButtonY);
  for (int click = 0; click < 5; ++click) {
    // The button sees the press and the release in frames of their own; a
    // click a slow frame lost is followed by another until the script
    // answers.
    ReadFor(client, output, 300);
    LeftButton(x, true);
    ReadFor(client, output, 300);
    LeftButton(x, false);
    if (ReadUntilRetry(client, output, "[Demo] the player asks to revive", 3000)) return true;
  }
  return false;
}

// Twenty-four bites kill the player (5 damage each of his level's 120 HP);
// the run's slime bites every half second. Before the start.
bool BiteEveryHalfSecond(StepRun& run) {
  const std::string monster = vtest::ReadFile(run.Run() / "server/monster.xml");
  if (monster.find("ATTACK_MS=\"1500\"") == std::string::npos) return false;
  vtest::WriteFile(run.Run() / "server/monster.xml",
                   std::regex_replace(monster, std::regex("ATTACK_MS=\"1500\""), "ATTACK_MS=\"500\""));
  return true;
}

// From the spawn point (120, 80) to the slime's right, (-100, 200), as the
// fight walks; one strike provokes it. The line the client writes of the
// player's hit points.
std::string ProvokeTheSlime(StepRun& run, const std::string& player) {
  run.Walk(kSlimesSide);
  const std::string playerHP = "[QdActor::RefreshHPGaugeBar] Actor:" + player + " Current HP : ";
  run.StrikeUntil(playerHP);
  return playerHP;
}

TEST(DeathEndToEndTest, TheSlimesBitesLowerThePlayersHitPointsToItsDeathAndTheDialogRevivesHim) {
  StepRun run;
  ASSERT_TRUE(BiteEveryHalfSecond(run));
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  const std::string playerHP = ProvokeTheSlime(run, player);
  // No hit points left, the client's death handling runs (the demo's
  // PilotDieCloseUI writes its line) on the ability change, which may come
  // before or after the last bite's notice has played.
  run.Await("[Demo] the player has died", kProcessWaitMs);
  if (run.Output().find(playerHP + "0\n") == std::string::npos) run.Await(playerHP + "0", 20000);
  // The lobby would close every window, the death dialog with it.
  run.Tap(XK_v).Await("[Demo] the PvP lobby is refused: the player is dead", kProcessWaitMs);
  // The moves off the map would stand him alive on the next map for the
  // client, dead for the server; the result hides every window and its exit
  // moves him; the battles take the meadow's revival away with its ground.
  run.Tap(XK_2).Await("[Demo] the house town is refused: the player is dead", kProcessWaitMs);
  run.Tap(XK_r).Await("[Demo] the result is refused: the player is dead", kProcessWaitMs);
  const size_t battles = run.Mark();
  run.Tap(XK_F1).AwaitSince(battles, "[Demo] the Reed Keep's battle is refused: the player is dead", kProcessWaitMs);
  const size_t dragon = run.Mark();
  run.Tap(XK_3).AwaitSince(dragon, "[Demo] the Reed Keep's battle is refused: the player is dead", kProcessWaitMs);
  // The windows before the moves open as ever; their buttons are refused.
  run.Tap(XK_b).Await("[Demo] the battle square's join window opens", kProcessWaitMs);
  run.Settle(1000).Click(kJoinX, kJoinY).Await("[Demo] the battle square is refused: the player is dead",
                                               kProcessWaitMs);
  run.Tap(XK_h).Await("[Demo] the town board shows Greenhollow house 1 / ", kProcessWaitMs);
  run.Settle(1000).Click(kGoInX, kGoInY).Await("[Demo] the way into the house is refused: the player is dead",
                                               kProcessWaitMs);
  if (run.Passed()) {
    DisplayRun& display = run.Run();
    run.Require(ClickRevive(display.Keys(), display.Client(), display.Output()), "the revival was never asked for");
  }
  run.Await(playerHP + "120", kProcessWaitMs);
  // The revival closes the dialog.
  run.Await("[Demo] the death dialog closes", kProcessWaitMs);
  ASSERT_TRUE(run.End());
  const std::string& served = run.Served();
  const std::string& output = run.Output();

  // The revival the button asked for, and nothing refused.
  EXPECT_NE(served.find("the player revives with 120 HP on the spawn point (65, 63)"), std::string::npos)
      << served;
  EXPECT_EQ(served.find("revival refused"), std::string::npos) << served;
  EXPECT_EQ(output.find("[Demo] the player cannot revive here"), std::string::npos) << output;
  // Nothing refused was asked for (the lobby, the town travel, the mission's
  // restart, the keep's join, the guild's record the first join asks for,
  // the square's join, the way home), and the dialog stayed until the
  // revival.
  for (const char* request : {" 30700: ", " 17223: ", " 13410: ", " 30812: ", " 50101: ", " 17610: ", " 17203: "}) {
    EXPECT_EQ(served.find(request), std::string::npos) << request << "\n" << served;
  }
  EXPECT_EQ(output.find("[Demo] the PvP lobby is asked for"), std::string::npos) << output;
  EXPECT_GT(output.find("[Demo] the death dialog closes"), output.find("[Demo] the player asks to revive")) << output;
  // The bites' hit points as the server left them, and the client's gauge
  // of the player with each of them, down to 0.
  std::vector<std::string> bitten, shown;
  const std::regex biteLine("the monster strikes the player \\(action [0-9]+\\): [0-9]+ damage, ([0-9]+) HP left");
  for (auto at = std::sregex_iterator(served.begin(), served.end(), biteLine); at != std::sregex_iterator(); ++at) {
    if (bitten.empty() || bitten.back() != "0") bitten.push_back((*at)[1]);
  }
  const std::regex hpLine(std::regex_replace(playerHP, std::regex("[\\[\\]]"), "\\$&") + "([0-9]+)");
  const std::string untilDeath = output.substr(0, output.find("[Demo] the player asks to revive"));
  for (auto at = std::sregex_iterator(untilDeath.begin(), untilDeath.end(), hpLine); at != std::sregex_iterator();
       ++at) {
    if (shown.empty() || shown.back() != (*at)[1]) shown.push_back((*at)[1]);
  }
  ASSERT_GE(bitten.size(), 2u) << served;
  EXPECT_EQ(bitten.front(), "115") << served;
  EXPECT_EQ(bitten.back(), "0") << served;
  // A bite lands when the monster's next one replaces it, and the monster
  // plays what it is sent from its queue after the frame's packets: when the
  // killing bite and the death notice come in one frame, the bite before the
  // kill lands on the dead player and is not shown.
  std::vector<std::string> overtaken = bitten;
  overtaken.erase(overtaken.end() - 2);
  EXPECT_TRUE(shown == bitten || shown == overtaken) << ::testing::PrintToString(shown) << "\n" << output;
  EXPECT_NE(served.find("HP left, the player dies"), std::string::npos) << served;
  // The low-health warning on the way found its script, and neither the
  // death nor the revival wrote a trouble line.
  EXPECT_EQ(output.find("(not a function)"), std::string::npos) << output;
  run.ExpectNoTrouble();
}

// The chat bar's edit at (8, 732), 400 x 26, of the 1024 x 768 window:
// its preview line, light on the dark edit, from (14, 737) while the bar
// is shut; an open bar shows an empty edit.
constexpr uint32_t kChatPreviewX = 14, kChatPreviewY = 735, kChatPreviewW = 160, kChatPreviewH = 18;

TEST(DeathEndToEndTest, EnterAnswersTheDeathDialogAndOpensNoChatBar) {
  StepRun run;
  ASSERT_TRUE(BiteEveryHalfSecond(run));
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  ProvokeTheSlime(run, player);
  run.Await("[Demo] the death dialog opens", kProcessWaitMs);
  run.Settle(1000).Tap(XK_Return).Await("[Demo] the player asks to revive", 20000);
  run.Await("[Demo] the death dialog closes", kProcessWaitMs);
  run.Settle(1500).Picture();
  run.Tap(XK_i).Await("[Demo] the bag opens", 20000);
  run.Settle(500);
  const bool revived = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(revived);
  ASSERT_EQ(pictures.size(), 1u);

  EXPECT_GT(LightPixels(pictures[0], kChatPreviewX, kChatPreviewY, kChatPreviewW, kChatPreviewH), 40)
      << "the chat bar's preview line";
  EXPECT_NE(run.Served().find("the player revives with 120 HP on the spawn point (65, 63)"), std::string::npos)
      << run.Served();
  EXPECT_EQ(CountOf(run.Served(), " 50003: chat mode"), 0u) << run.Served();
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
