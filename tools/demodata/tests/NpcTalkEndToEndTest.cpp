// A click on the guide, end to end: on a display of its own the character
// walks west until the guide stands beside him on screen, and a click on
// the guide runs his pick-up script: he says his click line and opens his
// talk (the request 17751 with his GUID), whose last page shows his menu
// with the entries of his script menu the demo has windows for and his
// warning. Conversion ends the talk and opens the item conversion at him;
// a second click and The errand ask him for his quest, whose offer opens.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the guide's chest once the character stands
// west of x -480 and south of y -250, above the chat lines, where the
// walk's end puts it;
// the talk panel at (112, 500), its menu at (24, 192) in it, buttons 120 x
// 36 every 130.
const std::initializer_list<StepRun::Place> kGuide = {{335, 375}, {300, 375}, {370, 375}, {265, 375}, {405, 375}};
constexpr int kMenuY = 500 + 192 + 18;
constexpr int kErrandX = 112 + 24 + 60, kConvertX = kErrandX + 130;

TEST(NpcTalkEndToEndTest, AClickOnTheGuideOpensHisTalkWhoseMenuOpensHisWindows) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.WalkPast(XK_Left, true, -480.0f, true);
  run.WalkPast(XK_Down, false, -250.0f, true);
  run.Settle(1000);
  run.ClickUntil(kGuide, "[Demo] the player clicks the NPC 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, who answers", 5000);
  run.AwaitShown("[Demo] the NPC's talk menu offers QUEST, ITEMCONVERT, RARITY_BUILD_UP, WARNING", 20000);
  run.Await("[Demo] the talk's page is shown", 20000);
  run.Click(kConvertX, kMenuY).Await("[Demo] the player picks ITEMCONVERT in the NPC's talk menu", 20000);
  run.Await("[Demo] the conversion window opens", 20000);
  run.Tap(XK_KP_Divide).Await("[Demo] the conversion window closes", 20000);
  run.Settle(500).ClickUntil(kGuide, "[Demo] the NPC's talk menu offers", 5000);
  run.Settle(500).Click(kErrandX, kMenuY).Await("[Demo] the player picks QUEST in the NPC's talk menu", 20000);
  run.Await("[Demo] the guide's talk menu opens", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());
  // The menu's entry ended the talk before its window opened.
  run.ExpectShown("[Demo] the NPC's talk ends");
  // The guide, 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01.
  run.ExpectSent(17751, {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C, 0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A, 0x01});
  run.ExpectServed(" 17751: the player talks with the NPC 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01");
  run.ExpectServed(" 12435: quest talk 1001 with 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
