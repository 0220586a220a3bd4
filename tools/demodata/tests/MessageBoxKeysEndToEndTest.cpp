// A message box and the keyboard on the map, through the real client on a
// display of its own: the full experience card used up with its book
// brings the notice of the experience it gave. With the notice up, a click
// on the chat bar gives its edit the keyboard: L, M and R type a line
// there and run none of the map's keys (the post, the world map, the boss
// result), and Enter sends the line. The next Enter is the notice's: it
// closes it and opens no chat bar, so C then shows the character window.
// On the log-in window, the refusal's notice stands while a click on the
// password box behind it types the right password there, and the new try
// takes the notice away: the realm window shows with no notice over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/LogInScreens.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the full experience card's working slot at
// (106, 460), 40 wide; the Use buttons of its window and of its question,
// 140 x 36 at (380, 310); the chat bar's edit at (8, 732), 400 x 26.
constexpr int kFullCardX = 126, kFullCardY = 480, kUseX = 450, kUseY = 328;
constexpr int kChatEditX = 200, kChatEditY = 745;

TEST(MessageBoxKeysEndToEndTest, AClickOnAnEditBehindANoticeTypesThereAndEnterAnswersTheNotice) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_apostrophe).Await("[Demo] the experience card's slot opens", 20000);
  run.Settle(1000).RightClick(kFullCardX, kFullCardY).Await("[Demo] the full experience card window opens", 20000);
  run.Settle(500).Click(kUseX, kUseY).Await("[Demo] the experience card question window shows", 20000);
  run.Settle(500).Click(kUseX, kUseY).Await("[Demo] CommonMsgBox shows: ", 20000);
  // The notice up, the chat bar's edit clicked and typed into.
  run.Settle(1000).Click(kChatEditX, kChatEditY).Type({XK_l, XK_m, XK_r}).Settle(1000).Picture();
  run.Tap(XK_Return).Await("[Demo] the chat bar sends a line of 3 characters", 20000);
  // Enter on the notice answers it.
  run.Settle(1000).Tap(XK_Return).Await("[Demo] CommonMsgBox closes", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(500);
  const bool acted = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(acted);
  ASSERT_EQ(pictures.size(), 2u);

  // The notice stood while the line was typed, and went with Enter.
  EXPECT_TRUE(ShowsMessageOk(pictures[0])) << std::hex << pictures[0].At(470, 347);
  EXPECT_FALSE(ShowsMessageOk(pictures[1])) << std::hex << pictures[1].At(470, 347);
  // The line as typed, once; none of its keys ran the map's.
  run.ExpectServed(" 50003: chat mode 2 \"lmr\" (6C 00 6D 00 72 00)");
  EXPECT_EQ(CountOf(run.Served(), " 50003: chat mode"), 1u) << run.Served();
  run.ExpectNotShown("[Demo] the post window opens");
  run.ExpectNotShown("[Demo] the world map opens");
  run.ExpectNotShown("[Demo] the boss result is asked for");
  run.ExpectShown("[Demo] CommonMsgBox shows: The card gave 1000 experience.");
  run.ExpectNoTrouble();
}

TEST(MessageBoxKeysEndToEndTest, ANewLogInTryBehindTheRefusalTakesItsNoticeAway) {
  StepRun run;
  run.Run().WithoutAccount();
  ASSERT_TRUE(run.Run().Start());
  run.Await("[Demo] the log-in window opens", kProcessWaitMs);
  // The account box has the keyboard as the dialog shows.
  run.Settle(1000).Type({XK_d, XK_e, XK_m, XK_o}).Tap(XK_Tab).Settle(500).Type({XK_w, XK_r, XK_o, XK_n, XK_g});
  const size_t wrong = run.Mark();
  run.Tap(XK_Return).AwaitSince(wrong, "[Demo] CommonMsgBox shows: ", 30000);
  // The notice up, the password box behind it clicked and typed into.
  run.Settle(1000).Click(kLogInBoxX + 100, kPasswordBoxY + 13).Settle(500);
  run.Type({XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace});
  run.Type({XK_Z, XK_q, XK_9, XK_p, XK_a, XK_5, XK_5, XK_w, XK_o, XK_r, XK_d}).Settle(500).Picture();
  const size_t typed = run.Mark();
  run.Tap(XK_Return).AwaitSince(typed, "OnRecvFromLogin(13902,", 30000);
  run.Settle(2000).Picture();
  const bool walked = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(walked);
  ASSERT_EQ(pictures.size(), 2u);

  EXPECT_TRUE(ShowsMessageOk(pictures[0])) << std::hex << pictures[0].At(470, 347);
  EXPECT_FALSE(ShowsMessageOk(pictures[1])) << std::hex << pictures[1].At(470, 347);
  run.ExpectServed(" 18: account DEMO refused (wrong account or password); 23 sent");
  run.ExpectServed(" 18: account demo logged in; realm list sent (13901)");
  EXPECT_EQ(CountOf(run.Served(), " 18: account "), 2u) << run.Served();
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
