// The log-in road as a person walks it, through the real client on a
// display of its own started with no account, a low one (1024 x 600,
// below the smallest layout) on which the 1024 x 768 frame is shown shrunk
// into a window of 761 x 571:
// every click goes where the window shows its target. The account box has
// the keyboard when the dialog shows. A click on the password box and
// "wrong", a click on the account box and "demo" (its first letters typed
// with the click, before a frame) fill the boxes; Tab moves back to the
// password box (and runs none of the map's Tab) and Enter brings the
// server's refusal, which names the whole account, in the message box,
// whose OK gives the emptied password box the keyboard again. The right
// password and Enter log in: a click on the realm step's background leaves
// it behind the other windows, a click on the remember box checks it, and
// the realm window shows the one realm selected; a click on it and on
// Select ask for its channels, a click on Channel 3 and on Connect hand
// the client over to the switch server. The character list shows a card a
// character, Aldric's selected; a click on Seren's card selects her and
// Start enters the map with her. Then the server goes: the log-in window
// comes back, though the refused log-in's session closes in the same frame
// as the switch's, and the account and password typed again once the
// server is back log in at the first try.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/LogInScreens.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window, besides the log-in screens' common places: the
// realm window, sized for six realms (552 wide, centred: at 236, 112 down),
// holds its first item 7 pixels left of it, at (229, 152), 92 x 40; its
// Select button at (666, 226), 110 x 36, clear of Back (at 457). The
// character list's cards at (454, 164) and (454, 220), 260 x 48.
constexpr int kRealmX = 275, kRealmY = 172, kSelectX = 721, kSelectY = 244;
constexpr int kCardX = 584, kCard1Y = 188, kCard2Y = 244;
// A place of the realm step's background that no window covers.
constexpr int kRealmBackgroundX = 100, kRealmBackgroundY = 400;
// The middle of the "Remember the realm" box: the title (400 wide,
// centred: at 312, 40 down) holds it at (110, 48), 20 x 20; checked, its
// cell shows a green (120, 230, 120) square 5 to 15 in. The title is drawn
// into a picture of its own, which the checked box has drawn again.
constexpr int kRememberRealmX = 432, kRememberRealmY = 98;

// A card's cells (xml's Card.dds: a character (150, 156, 180), the
// selected one (250, 235, 200) within a 2-pixel frame), left of its name.
bool CardLooks(const vtest::PngImage& picture, int cardY, bool selected) {
  const uint32_t pixel = picture.At(470, uint32_t(cardY - 14));
  return selected ? NearColour(pixel, 250, 235, 200) : NearColour(pixel, 150, 156, 180);
}

std::string AccountsWithSeren() {
  return std::string("<ACCOUNTS>\n<ACCOUNT ID=\"demo\" PASSWORD=\"") + kRoadPassword +
         "\">\n<CHARACTER NAME=\"Aldric\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\"/>\n"
         "<CHARACTER NAME=\"Seren\" CLASS=\"1\" GENDER=\"2\" ELEMENT=\"2\" LEVEL=\"1\" SLOT=\"2\"/>\n"
         "</ACCOUNT>\n</ACCOUNTS>\n";
}

TEST(LoginEndToEndTest, APersonTypesTheLogInAndWalksTheWindowsToTheMap) {
  StepRun run(DisplayScreen{1024, 600});
  run.Run().WithoutAccount();
  vtest::WriteFile(run.Run() / "server/accounts.xml", AccountsWithSeren());
  ASSERT_TRUE(run.Run().Start());
  run.Await("[Demo] the log-in window opens", kProcessWaitMs);
  run.Settle(2000).Picture();
  run.Click(kLogInBoxX + 100, kPasswordBoxY + 13).Type({XK_w, XK_r, XK_o, XK_n, XK_g});
  // The account's first letters come with the click, before the frame that
  // gives the box the keyboard, as a fast typist's do.
  run.QuickClickAndType(kLogInBoxX + 100, kAccountBoxY + 13, {XK_d, XK_e}).Type({XK_m, XK_o}).Settle(500).Picture();
  run.Tap(XK_Tab).Settle(500).Tap(XK_Return);
  const size_t typed = run.Mark();
  run.AwaitSince(typed, "[Demo] CommonMsgBox shows: ", 30000);
  run.Settle(1000).Picture();
  run.Click(kMessageOkX, kMessageOkY).Settle(1000).Picture();
  run.TypePassword();
  run.Tap(XK_Return).Await("OnRecvFromLogin(13902,", 30000);
  run.Settle(1000).Click(kRealmBackgroundX, kRealmBackgroundY).Settle(500);
  // The remember box checked for the picture, then cleared again: the run
  // goes on as it would without it.
  run.Click(kRememberRealmX, kRememberRealmY).Settle(1000).Picture();
  run.Click(kRememberRealmX, kRememberRealmY).Settle(500);
  run.Click(kRealmX, kRealmY).Settle(500).Click(kSelectX, kSelectY);
  const size_t realm = run.Mark();
  run.ConnectToChannel3(realm);
  run.Settle(3000).Picture();
  run.Click(kCardX, kCard2Y).Await("[Demo] the character of slot 2 is selected", 20000);
  run.Settle(1000).Picture();
  // Start is clicked as a quick tap makes it: its press and release within
  // one frame.
  const size_t chosen = run.Mark();
  run.QuickClick(kStartX, kStartY).AwaitSince(chosen, "[Demo] the selected character starts", 20000);
  run.AwaitSince(chosen, "PT_C_M_REQ_ACTION(", kProcessWaitMs);
  run.Settle(2000);
  // The server goes: the log-in window comes back with its box, and the
  // account and password typed again, into a password box emptied of the
  // lost log-in's, let in.
  const size_t lost = run.Mark();
  run.EndServer().AwaitSince(lost, "[Demo] the log-in window shows again", 60000);
  run.AwaitSince(lost, "[Demo] CommonMsgBox shows: The connection to the server is lost.", 20000);
  run.Settle(1000).Tap(XK_Return).AwaitSince(lost, "[Demo] CommonMsgBox closes", 20000);
  run.Require(run.Run().StartServerAgain(), "the server did not start again");
  run.TypeLogIn();
  const size_t again = run.Mark();
  run.Tap(XK_Return).AwaitSince(again, "OnRecvFromLogin(13901,", 30000);
  run.Settle(1000);
  const bool walked = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(walked);
  ASSERT_EQ(pictures.size(), 7u);

  // The dialog shows with the account box focused: no preview there, the
  // password box's idle preview. The clicks filled both boxes: "demo", and
  // the five stars of "wrong", some four light pixels each.
  EXPECT_EQ(LogInBoxText(pictures[0], kAccountBoxY), 0);
  EXPECT_GT(LogInBoxText(pictures[0], kPasswordBoxY), 20);
  EXPECT_GT(LogInBoxText(pictures[1], kAccountBoxY), 20);
  EXPECT_GE(LogInBoxText(pictures[1], kPasswordBoxY), 10);
  // The refusal's box over the dialog; OK closed it, the account kept and
  // the password box emptied and focused.
  EXPECT_TRUE(ShowsMessageOk(pictures[2])) << std::hex << pictures[2].At(470, 347);
  EXPECT_FALSE(ShowsMessageOk(pictures[3])) << std::hex << pictures[3].At(470, 347);
  EXPECT_GT(LogInBoxText(pictures[3], kAccountBoxY), 20);
  EXPECT_EQ(LogInBoxText(pictures[3], kPasswordBoxY), 0);
  // The realm window with the one realm selected (Item.dds's third cell,
  // (250, 235, 200), inside its frame).
  EXPECT_TRUE(NearColour(pictures[4].At(238, 160), 250, 235, 200)) << std::hex << pictures[4].At(238, 160);
  EXPECT_TRUE(NearColour(pictures[4].At(kRememberRealmX, kRememberRealmY), 120, 230, 120, 30))
      << "the remember box " << std::hex << pictures[4].At(kRememberRealmX, kRememberRealmY);
  // The character list: Aldric's card selected, then Seren's.
  EXPECT_TRUE(CardLooks(pictures[5], kCard1Y, true));
  EXPECT_TRUE(CardLooks(pictures[5], kCard2Y, false));
  EXPECT_TRUE(CardLooks(pictures[6], kCard1Y, false));
  EXPECT_TRUE(CardLooks(pictures[6], kCard2Y, true));

  // The wrong password was refused, the right one let in; the realm was
  // asked for twice (by itself, then by Select), Channel 3 connected; the
  // second server's log-in asked for it by itself once more.
  // (The server names a refused account as it looked it up, in capitals.)
  run.ExpectServed("login#1 18: account DEMO refused (wrong account or password); 23 sent");
  run.ExpectServed("login#2 18: account demo logged in; realm list sent (13901)");
  EXPECT_EQ(CountOf(run.Served(), "13904: realm 1; channel list sent (13902)"), 3u) << run.Served();
  run.ExpectServed("3: realm 1 channel 3; hand-over to");
  run.ExpectServed("4128: character Seren enters");
  // The second server let the account in at the first try.
  EXPECT_EQ(CountOf(run.Served(), " 18: account demo logged in"), 2u) << run.Served();
  EXPECT_EQ(CountOf(run.Served(), " refused (wrong account or password)"), 1u) << run.Served();
  // Her GUID, then the pass-tutorial flag 0.
  EXPECT_TRUE(std::regex_search(run.Served(), std::regex("4128: body [0-9A-F]{32}00\n"))) << run.Served();
  // The keys typed into the boxes stayed there: Tab ran none of the map's.
  EXPECT_EQ(run.Output().find("Tab hides the object list"), std::string::npos);
  EXPECT_EQ(run.Output().find(kRoadPassword), std::string::npos);
  EXPECT_EQ(run.Served().find(kRoadPassword), std::string::npos);
  EXPECT_EQ(run.Output().find("(not a function)"), std::string::npos);
  run.ExpectNoTroubleAfterLoss(lost);
}

}  // namespace
}  // namespace demodata
