// The emporia battle through the real client on a display of its own. On
// the map, once the guild's information has come with its emporia record,
// F1 asks to join the Reed Keep's battle with that record (30812); the server prepares it (the waiting panel), counts it down
// (the PvP count-down script) and starts it: the display shows the
// attacking Dawnwatch over red and the defending Reed Wardens over blue,
// and the player's kill, listed and flown to the bar, fills a fifth of the
// attack's; Tab shows both sides' board and the battle areas. The end closes
// the display and shows the result with both guilds, the player's line
// and the core-destroyed banner of a win; with no battle left in the
// guild's record the player leaves the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The fills, a JPEG's few levels aside: red (180, 30, 30), blue (30, 50,
// 180), the bar's green (80, 180, 90), the result's orange (200, 100, 20),
// the banner's gold (240, 200, 40).
int Red(uint32_t pixel) { return (pixel >> 16) & 0xFF; }
int Green(uint32_t pixel) { return (pixel >> 8) & 0xFF; }
int Blue(uint32_t pixel) { return pixel & 0xFF; }
bool IsRed(uint32_t pixel) { return Red(pixel) > 140 && Green(pixel) < 70 && Blue(pixel) < 70; }
bool IsBlue(uint32_t pixel) { return Red(pixel) < 70 && Green(pixel) < 90 && Blue(pixel) > 140; }
bool IsBarGreen(uint32_t pixel) { return Red(pixel) < 120 && Green(pixel) > 150 && Blue(pixel) < 130; }
bool IsOrange(uint32_t pixel) { return Red(pixel) > 165 && Green(pixel) > 65 && Green(pixel) < 135 && Blue(pixel) < 60; }
bool IsGold(uint32_t pixel) { return Red(pixel) > 200 && Green(pixel) > 160 && Blue(pixel) < 90; }

TEST(EmporiaBattleEndToEndTest, TheJoinedBattleIsFoughtToTheAttacksWinAndLeft) {
  StepRun run;
  // Aldric leads Dawnwatch, as in the demo's own accounts.
  ASSERT_TRUE(run.Run().DressAldric("GUILD=\"Dawnwatch\" "));
  ASSERT_TRUE(run.Start());
  // The guild's record comes with its information, which the guild line
  // under the player's name asks for; its answers come together.
  run.AwaitSince(0, "OnRecvFromSwitch(50102,", 30000);
  run.Settle(1500).Tap(XK_F1).Await("[Demo] the Reed Keep's battle is asked to join", 30000);
  run.Await("[Demo] the emporia battle waits for its start", 30000);
  run.Await("[Demo] the PvP count-down starts: 3 s", 30000);
  run.Await("[Demo] the emporia battle starts", 30000);
  run.Await("[Demo] the emporia battle shows Dawnwatch 20 against Reed Wardens 0", 30000);
  run.Settle(500).Picture();
  // Tab's board, told as Tab's release closes it: both guilds with one of
  // ten each, the player's kill and points and his victim's death; the area
  // panel under it holds both fighters in area 1.
  run.Tap(XK_Tab).AwaitShown("[Demo] the Tab board shows Attack Dawnwatch 1{C=0xFFF9F9EB/}/10: Aldric 1 0 20; "
                             "Defence Reed Wardens 1{C=0xFFF9F9EB/}/10: Tarsin 0 1 0",
                             30000);
  run.AwaitShown("[Demo] the battle areas show Area 1 1/10 against 1/10, Area 2 0/10 against 0/10", 30000);
  // The picture's wait may have read the lines after it.
  run.AwaitShown("[Demo] the emporia battle's result: Attack Dawnwatch, Defence Reed Wardens; Aldric 1 kills, 0 deaths, "
            "20 points; won",
            30000);
  // The result and its banner fade in over a few frames, slow ones on a
  // busy machine; the server leaves the battle 3.5 s after its end.
  run.Settle(1500).Picture();
  run.AwaitShown("[Demo] the emporia battle is left", 30000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());

  // 30812: the Reed Keep's GUID (21 7C 3A 0E ...) and join value 0.
  run.ExpectServed(" 30812: body 217C3A0E601F5B4D139A2E8CF7D6B40100\n");
  run.ExpectServed(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401: Dawnwatch attacks the Reed Wardens");
  run.ExpectServed(" 8244: ");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  // The display at the top, each panel filling its window: the attack's
  // (312-502) red, the defence's (522-712) blue; the attack's bar
  // (312-432, rows 66-78) green to a fifth, 336, the defence's empty. Then the display gone, the
  // result's panel (312-712, 200-400) and the banner (412-612, 150-190).
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& battle = pictures[0];
  const vtest::PngImage& end = pictures[1];
  for (const uint32_t column : {316u, 380u, 448u}) {
    EXPECT_TRUE(IsRed(battle.At(column, 46))) << "attack " << column << ": " << std::hex << battle.At(column, 46);
    EXPECT_FALSE(IsRed(end.At(column, 46))) << "attack closed " << column << ": " << std::hex << end.At(column, 46);
  }
  for (const uint32_t column : {526u, 590u, 658u}) {
    EXPECT_TRUE(IsBlue(battle.At(column, 46))) << "defence " << column << ": " << std::hex << battle.At(column, 46);
  }
  for (const uint32_t column : {314u, 322u, 332u}) {
    EXPECT_TRUE(IsBarGreen(battle.At(column, 72))) << "attack bar " << column << ": " << std::hex << battle.At(column, 72);
  }
  for (const uint32_t column : {350u, 420u, 526u, 600u}) {
    EXPECT_FALSE(IsBarGreen(battle.At(column, 72))) << "beyond the bar " << column << ": " << std::hex
                                                    << battle.At(column, 72);
  }
  for (const uint32_t column : {320u, 500u, 700u}) {
    EXPECT_TRUE(IsOrange(end.At(column, 390))) << "result " << column << ": " << std::hex << end.At(column, 390);
    EXPECT_FALSE(IsOrange(battle.At(column, 390))) << "no result yet " << column << ": " << std::hex
                                                   << battle.At(column, 390);
  }
  EXPECT_TRUE(IsGold(end.At(416, 154))) << "the won banner: " << std::hex << end.At(416, 154);
  EXPECT_FALSE(IsGold(battle.At(416, 154))) << "no banner yet: " << std::hex << battle.At(416, 154);
}

}  // namespace
}  // namespace demodata
