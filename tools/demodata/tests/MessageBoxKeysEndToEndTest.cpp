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
// The quit question (Alt+F4) holds the keys while it stands: on the map
// R, L, M and Q open nothing behind it, a click on the chat bar gives its
// edit the keys and those letters type a line there, Escape answers the
// question No and the map's keys act again; Enter then opens the chat bar
// and, on the empty line, gives the keys back. Asked over a chat line being
// typed, the question takes the keys (its own letters type nothing) and
// its No gives the line back: the letters after it join the line. On the
// log-in window, on a
// 1280 x 720 screen (the 1024 x 768 layout scaled into the window) and at
// 1920 x 1080, the question stands clear of the account box, whose click
// takes the keys (the letters typed before the click go nowhere), and
// Enter in the account box logs in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/LogInScreens.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the full experience card's working slot at
// (106, 460), 40 wide; the Use buttons of its window and of its question,
// 140 x 36 at (380, 310); the chat bar's edit at (8, 732), 400 x 26.
constexpr int kFullCardX = 126, kFullCardY = 480, kUseX = 450, kUseY = 328;
constexpr int kChatEditX = 200, kChatEditY = 745;

// The yes/no box's Yes and No up cells (SmallButton.dds: (70, 90, 150)),
// away from their words, for a box at (x, y): its buttons at (60, 108) and
// (220, 108), 120 x 36.
bool ShowsQuestionButtons(const vtest::PngImage& picture, int x, int y) {
  for (const int button : {60, 220}) {
    const uint32_t pixel = picture.At(uint32_t(x + button + 6), uint32_t(y + 108 + 6));
    if (!NearColour(pixel, 70, 90, 150, 12) && !NearColour(pixel, 90, 115, 185, 12)) return false;
  }
  return true;
}

std::string BoxRunLine(const char* words) { return std::string("[Demo] ") + words; }

// A box that opens or closes while no edit has the keys asks for no window
// that is not there: the warning of a script's empty window, which the
// terminal shows a person, is not written.
void ExpectNoEmptyWindowWarning(const std::string& output) {
  for (const std::string& line : Lines(output)) {
    EXPECT_FALSE(line.find("[WARNING]") != std::string::npos && line.find(" pWnd") != std::string::npos) << line;
  }
}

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
  ExpectNoEmptyWindowWarning(run.Output());
}

TEST(MessageBoxKeysEndToEndTest, ANewLogInTryBehindTheRefusalTakesItsNoticeAway) {
  StepRun run;
  run.Run().WithoutAccount();
  ASSERT_TRUE(run.Run().Start());
  run.Await("[Demo] the log-in window opens", kProcessWaitMs);
  // The account box has the keyboard as the dialog shows.
  run.Settle(1000).Type(kAccountKeys).Tap(XK_Tab).Settle(500).Type({XK_w, XK_r, XK_o, XK_n, XK_g});
  const size_t wrong = run.Mark();
  run.Tap(XK_Return).AwaitSince(wrong, "[Demo] CommonMsgBox shows: ", 30000);
  // The notice up, the password box behind it clicked and typed into.
  run.Settle(1000).Click(kLogInBoxX + 100, kPasswordBoxY + 13).Settle(500);
  run.Type({XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace});
  run.TypePassword().Settle(500).Picture();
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
  ExpectNoEmptyWindowWarning(run.Output());
}

TEST(MessageBoxKeysEndToEndTest, TheQuitQuestionHoldsTheMapsKeysAndAClickedEditTypes) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(1000).TapWith(XK_Alt_L, XK_F4).Await("[Demo] the box asks: Quit the game?", 20000);
  run.Settle(500).Type({XK_r, XK_l, XK_m, XK_q}).Settle(1500).Picture();
  // The chat bar's edit clicked behind the question: the letters type there.
  run.Click(kChatEditX, kChatEditY).Type({XK_r, XK_l, XK_m, XK_q});
  run.Tap(XK_Return).Await(BoxRunLine("the chat bar sends a line of 4 characters"), 20000);
  const size_t held = run.Mark();
  // Escape answers No; the world map's key acts again.
  run.Settle(500).Tap(XK_Escape).Settle(500).Tap(XK_m).Await(BoxRunLine("the world map opens"), 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_m).Await(BoxRunLine("the world map closes"), 20000);
  // Enter opens the chat bar; on its empty line Enter gives the keys back,
  // and I opens the bag, nothing typed.
  run.Settle(500).Tap(XK_Return).Settle(1000).Tap(XK_Return);
  run.Await(BoxRunLine("the chat bar gives the keys back"), 20000);
  run.Settle(500).Tap(XK_i).Await(BoxRunLine("the bag opens"), 20000);
  run.Settle(500);
  const bool acted = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(acted);
  ASSERT_EQ(pictures.size(), 2u);

  // The question at (312, 231) with its two buttons, then gone.
  EXPECT_TRUE(ShowsQuestionButtons(pictures[0], 312, 231)) << std::hex << pictures[0].At(378, 345);
  EXPECT_FALSE(ShowsQuestionButtons(pictures[1], 312, 231)) << std::hex << pictures[1].At(378, 345);
  // The letters before the click opened nothing; those after it are the
  // line, sent once.
  const std::string& output = run.Output();
  for (const char* opened : {"the post window opens", "the ranking opens", "the boss result is asked for"}) {
    EXPECT_EQ(output.find(BoxRunLine(opened)), std::string::npos) << opened;
  }
  EXPECT_LT(held, output.find(BoxRunLine("the world map opens"))) << "the world map opened behind the question";
  run.ExpectServed(" 50003: chat mode 2 \"rlmq\" (72 00 6C 00 6D 00 71 00)");
  EXPECT_EQ(CountOf(run.Served(), " 50003: chat mode"), 1u) << run.Served();
  run.ExpectNoTrouble();
  ExpectNoEmptyWindowWarning(run.Output());
}

TEST(MessageBoxKeysEndToEndTest, TheQuitQuestionOverATypedLineGivesItBackAtNo) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(1000).Tap(XK_Return).Settle(1000).Type({XK_a, XK_b});
  run.Settle(500).TapWith(XK_Alt_L, XK_F4).Await("[Demo] the box asks: Quit the game?", 20000);
  // Held by the question: typed nowhere.
  run.Settle(500).Type({XK_x}).Settle(1000).Picture();
  // Escape answers No; the line has the keys again, its text kept.
  run.Tap(XK_Escape).Settle(1000).Type({XK_c, XK_d}).Tap(XK_Return);
  run.Await(BoxRunLine("the chat bar sends a line of 4 characters"), 20000);
  run.Settle(1000).Picture();
  const bool acted = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(acted);
  ASSERT_EQ(pictures.size(), 2u);

  EXPECT_TRUE(ShowsQuestionButtons(pictures[0], 312, 231)) << std::hex << pictures[0].At(378, 345);
  EXPECT_FALSE(ShowsQuestionButtons(pictures[1], 312, 231)) << std::hex << pictures[1].At(378, 345);
  run.ExpectServed(" 50003: chat mode 2 \"abcd\" (61 00 62 00 63 00 64 00)");
  EXPECT_EQ(CountOf(run.Served(), " 50003: chat mode"), 1u) << run.Served();
  run.ExpectNoTrouble();
  ExpectNoEmptyWindowWarning(run.Output());
}

TEST(MessageBoxKeysEndToEndTest, TheQuitQuestionOnTheLogInWindowLeavesTheAccountBoxToTypeIn) {
  // In the frame: the dialog (320 x 200) at (free width / 2, free height x
  // 74 / 100), its account and password boxes at (100, 24) and (100, 62),
  // 200 x 26; the question (400 x 160) at (free width / 2, free height x
  // 38 / 100). A window of 720 rows, fewer than the layouts' 768, draws a
  // frame of 1024 x 768: dialog (352, 420), question (312, 231), the
  // question's foot (391) clear of the dialog's top.
  struct Screen {
    int width, height, frameWidth, frameHeight, dialogX, dialogY, questionX, questionY;
  };
  for (const Screen screen :
       {Screen{1280, 720, 1024, 768, 352, 420, 312, 231}, Screen{1920, 1080, 1920, 1080, 800, 651, 760, 349}}) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    StepRun run(DisplayScreen{screen.width, screen.height + 120}, WindowChoice{screen.width, screen.height},
                uint32_t(screen.frameWidth), uint32_t(screen.frameHeight));
    run.Run().WithoutAccount();
    ASSERT_TRUE(run.Run().Start());
    run.Await("[Demo] the log-in window opens", kProcessWaitMs);
    const int boxX = screen.dialogX + 100 + 100;
    const int accountY = screen.dialogY + 24 + 13, passwordY = screen.dialogY + 62 + 13;
    run.Settle(1000).TapWith(XK_Alt_L, XK_F4).Await("[Demo] the box asks: Quit the game?", 20000);
    // Held by the question: typed into no box.
    run.Settle(500).Type({XK_x, XK_y});
    run.Click(boxX, accountY).Settle(500).Type(kAccountKeys).Settle(1000).Picture();
    // A Shift let go as the click is taken would be lost: the typing waits.
    run.Click(boxX, passwordY).Settle(500).TypePassword();
    run.Settle(500).Click(screen.questionX + 220 + 60, screen.questionY + 108 + 18).Settle(1000);
    // Enter in the account box logs in.
    run.Click(boxX, accountY).Settle(500);
    const size_t typed = run.Mark();
    run.Tap(XK_Return).AwaitSince(typed, "OnRecvFromLogin(13901,", 30000);
    run.Settle(500);
    const bool walked = run.End();
    std::vector<vtest::PngImage> pictures;
    ASSERT_TRUE(run.Pictures(pictures));
    ASSERT_TRUE(walked);
    ASSERT_EQ(pictures.size(), 1u);

    const vtest::PngImage& asked = pictures[0];
    EXPECT_TRUE(ShowsQuestionButtons(asked, screen.questionX, screen.questionY));
    // The account box whole beside the question: its frame (120, 120,
    // 130) and fill (8, 8, 12), and "demo" in it.
    const uint32_t left = uint32_t(screen.dialogX + 100), top = uint32_t(screen.dialogY + 24);
    EXPECT_TRUE(NearColour(asked.At(left, top + 13), 0x78, 0x78, 0x82, 12)) << std::hex << asked.At(left, top + 13);
    EXPECT_TRUE(NearColour(asked.At(left + 198, top + 13), 8, 8, 12, 12)) << std::hex << asked.At(left + 198, top + 13);
    EXPECT_TRUE(NearColour(asked.At(left + 100, top), 0x78, 0x78, 0x82, 12)) << std::hex << asked.At(left + 100, top);
    EXPECT_GT(LightPixels(asked, left + 4, top + 3, 192, 20), 20) << "the account typed";
    run.ExpectServed(" 18: account demo logged in; realm list sent (13901)");
    EXPECT_EQ(CountOf(run.Served(), " 18: account "), 1u) << "one try: " << run.Served();
    run.ExpectNoTrouble();
  ExpectNoEmptyWindowWarning(run.Output());
  }
}

}  // namespace
}  // namespace demodata
