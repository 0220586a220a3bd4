// The characters that wait after the realm combine, through the real
// client on a display of its own started with no account: the run's demo
// account holds the demo's two waiting characters, Tamsin (marked for a
// new name) and Edric. The account and the password typed log in, Channel
// 3 and Connect bring the list; Waiting shows their cards, and Tamsin's
// New name opens the combine request, its OK disabled. "Aldric" typed and
// Enter is refused as taken; "Rowan" and Check is free, which enables OK,
// and OK joins her as Rowan. The list then holds Edric's card alone: his
// Combine opens the request with OK enabled, and OK joins him as he is,
// which takes the list away. Both stand on the stage's cards afterwards,
// beside Aldric.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The character list at (434, 104): Waiting at (524, 474), 120 x 36; the
// cards of slots 2 and 3 at (454, 220) and (454, 276), 260 x 48, a point
// of each clear of its frame and its name.
constexpr int kWaitingX = 524 + 60, kWaitingY = 474 + 18;
constexpr int kCard2X = 454 + 8, kCard2Y = 220 + 8, kCard3X = 454 + 8, kCard3Y = 276 + 8;
// The waiting list at (60, 144), cards of 320 x 120 one under the other:
// New name or Combine at (192, 36) of a card, 120 x 36; a point of each
// card clear of its texts and buttons.
constexpr int kFirstButtonX = 60 + 192 + 60, kFirstButtonY = 144 + 36 + 18;
constexpr int kFirstCardX = 60 + 186, kFirstCardY = 144 + 112, kSecondCardX = 60 + 186, kSecondCardY = 264 + 112;
// The combine request, 400 x 300, in the middle of the screen at (312,
// 234): Check at (322, 484), OK at (452, 484), 120 x 36 (a point of OK
// clear of its text).
constexpr int kCheckX = 322 + 60, kCheckY = 484 + 18;
constexpr int kOkX = 452 + 60, kOkY = 484 + 18;
constexpr int kOkCornerX = 452 + 6, kOkCornerY = 484 + 6;

// The label over a waiting card's buttons (FRM_CARD_DISABLER at (192, 8)
// of the card, 120 x 20, its text centred on its column 60) in dark red
// (122, 16, 16); below it the card's first button at (192, 36). The
// label's text is the demo's DejaVu Sans at 12 pixels (2048 units an em,
// a line 1901 + 483 units, 14 pixels). Tamsin's, text 50507 "Needs a new
// name", advances 19668 units, 115 pixels: one line, its ink some 113
// columns wide (the first and last letters' bearings off). Edric's, text
// 50506 "Waits to be combined", advances 131 pixels, more than the
// label's 120: it breaks after "be", "Waits to be" (11637 units, 68
// pixels) over "combined" (59 pixels), two lines whose ink stands a line
// and a line's letters high (14 + 9 rows), some 67 columns wide. Both are
// centred on the card's column 252.
constexpr int kLabelLeft = 192, kLabelRight = 192 + 120, kLabelTop = 8, kLabelBottom = 36, kLabelMiddle = 192 + 60;
constexpr int kFirstCardTop = 144, kSecondCardTop = 264;

// The label's dark red, and its blend into the card's light colours:
// green well below the cards' 214 and red 28 and more above it, and red
// above blue. Neither card picture (226, 214, 190 and 200, 214, 232, with
// the JPEG's colour noise), the card's grey text nor the buttons' blue
// come near it.
bool LabelRed(uint32_t pixel) {
  const int red = static_cast<int>((pixel >> 16) & 0xFF), green = static_cast<int>((pixel >> 8) & 0xFF),
            blue = static_cast<int>(pixel & 0xFF);
  return green <= 180 && red >= green + 28 && red > blue;
}

// The label's ink on the card of the list whose top is at the row.
PixelsFound LabelInk(const vtest::PngImage& picture, int cardTop) {
  return FindPixels(picture, {60 + kLabelLeft, cardTop + kLabelTop, 60 + kLabelRight, cardTop + kLabelBottom},
                    LabelRed);
}

// The card pictures of base classes 1 and 2 (chaCd01, chaCd02), the list's
// card (Card.dds) and panel (ListPanel.dds), and the narrow button's cells up
// and disabled (SmallButton.dds).
constexpr PixelColour kFirstClassCard{226, 214, 190}, kSecondClassCard{200, 214, 232};
constexpr PixelColour kCardNormal{150, 156, 180}, kPanel{24, 28, 48};
constexpr PixelColour kButtonUp{70, 90, 150}, kButtonDisabled{60, 60, 66};

// The demo's waiting characters, as its accounts file gives them, go into
// the run's demo account.
void GiveTheDemoAccountTheWaitingCharacters(StepRun& run) {
  const std::string demo = vtest::ReadFile(vtest::RepoPath("demo/server/accounts.xml"));
  std::string waiting;
  for (const char* name : {"Tamsin", "Edric"}) {
    const size_t at = demo.find(std::string("<CHARACTER NAME=\"") + name + "\"");
    ASSERT_NE(at, std::string::npos) << name;
    const size_t end = demo.find("/>", at);
    ASSERT_NE(end, std::string::npos) << name;
    waiting += demo.substr(at, end + 2 - at) + "\n";
  }
  const std::string accounts = run.Run() / "server/accounts.xml";
  std::string text = vtest::ReadFile(accounts);
  const size_t account = text.find("<ACCOUNT ID=\"demo\"");
  ASSERT_NE(account, std::string::npos) << text;
  text.insert(text.find("</ACCOUNT>", account), waiting);
  vtest::WriteFile(accounts, text);
}

TEST(RealmCombineEndToEndTest, TheWaitingCharactersJoinUnderACheckedNameAndTheirOwn) {
  StepRun run;
  run.Run().WithoutAccount();
  run.LogChatLines();
  GiveTheDemoAccountTheWaitingCharacters(run);
  ASSERT_TRUE(run.Run().Start());
  run.Await("[Demo] the log-in window opens", kProcessWaitMs);
  run.LogInByHand();
  run.Settle(3000).Click(kWaitingX, kWaitingY).Await("[Demo] LST_REALM_COMBINE_CHAR_INFO opens", 20000);
  run.Settle(1000).Picture();

  run.Click(kFirstButtonX, kFirstButtonY).Await("[Demo] SFRM_COMBINE_REQUEST opens", 20000);
  run.Settle(1000).Picture();
  // The name box has the keyboard as the request opens.
  const size_t taken = run.Mark();
  run.Type({XK_A, XK_l, XK_d, XK_r, XK_i, XK_c}).Settle(500).Tap(XK_Return);
  run.AwaitSince(taken, "This name is taken.", 20000);
  const size_t free = run.Mark();
  run.Settle(500).Type({XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace});
  run.Type({XK_R, XK_o, XK_w, XK_a, XK_n}).Settle(500).Click(kCheckX, kCheckY);
  run.AwaitSince(free, "OnRecvFromSwitch(4123,", 20000);
  run.Settle(1000).Picture();
  const size_t joined = run.Mark();
  run.Click(kOkX, kOkY).Await("[Demo] the combine request's OK is pressed", 20000);
  run.AwaitSince(joined, "The character joined the realm.", 20000);

  const size_t again = run.Mark();
  run.Settle(1500).Click(kFirstButtonX, kFirstButtonY).AwaitSince(again, "[Demo] SFRM_COMBINE_REQUEST opens", 20000);
  run.Settle(1000).Click(kOkX, kOkY).AwaitSince(again, "The character joined the realm.", 20000);
  // Nobody waits any more: the list goes.
  run.AwaitSince(again, "[Demo] LST_REALM_COMBINE_CHAR_INFO closes", 20000);
  run.Settle(2000).Picture();
  ASSERT_TRUE(run.End());

  const std::string& served = run.Served();
  EXPECT_EQ(CountOf(served, "4122: name refused; 4123 sent"), 1u) << served;
  EXPECT_EQ(CountOf(served, "4122: name free; 4123 sent"), 1u) << served;
  EXPECT_EQ(CountOf(served, "character Tamsin joins the realm as Rowan; 4126 sent"), 1u) << served;
  EXPECT_EQ(CountOf(served, "character Edric joins the realm as Edric; 4126 sent"), 1u) << served;
  EXPECT_EQ(CountOf(served, "character Rowan moved to slot 2"), 1u) << served;
  EXPECT_EQ(CountOf(served, "character Edric moved to slot 3"), 1u) << served;
  EXPECT_EQ(served.find(" enters"), std::string::npos) << "no character started: " << served;
  run.ExpectNotShown("CommonMsgBox");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 4u);
  // Tamsin's card over the first base class's picture, Edric's under it
  // over the second's; the stage's cards of slots 2 and 3 empty (hidden,
  // the list's panel shows).
  EXPECT_EQ(PixelMiss(pictures[0], kFirstCardX, kFirstCardY, kFirstClassCard), "");
  EXPECT_EQ(PixelMiss(pictures[0], kSecondCardX, kSecondCardY, kSecondClassCard), "");
  EXPECT_EQ(PixelMiss(pictures[0], kCard2X, kCard2Y, kPanel), "");
  EXPECT_EQ(PixelMiss(pictures[0], kCard3X, kCard3Y, kPanel), "");
  // Tamsin's label asks for a new name (one line), Edric's says he waits
  // to be combined (two lines, narrower).
  const struct {
    const char* label;
    int cardTop, lowestHeight, highestHeight, narrowest, widest;
  } labels[] = {{"Tamsin's label, one line", kFirstCardTop, 1, 14, 108, 118},
                {"Edric's label, two lines", kSecondCardTop, 20, 27, 62, 70}};
  for (const auto& label : labels) {
    const PixelsFound ink = LabelInk(pictures[0], label.cardTop);
    EXPECT_GE(ink.Height(), label.lowestHeight) << label.label;
    EXPECT_LE(ink.Height(), label.highestHeight) << label.label;
    EXPECT_GE(ink.Width(), label.narrowest) << label.label;
    EXPECT_LE(ink.Width(), label.widest) << label.label;
    EXPECT_NEAR(ink.box.left + ink.box.right, 2 * (60 + kLabelMiddle), 6) << label.label << ", centred";
  }
  // The request's OK disabled until a name is found free.
  EXPECT_EQ(PixelMiss(pictures[1], kOkCornerX, kOkCornerY, kButtonDisabled), "");
  EXPECT_EQ(PixelMiss(pictures[2], kOkCornerX, kOkCornerY, kButtonUp), "");
  // Both joined: their cards on the list.
  EXPECT_EQ(PixelMiss(pictures[3], kCard2X, kCard2Y, kCardNormal), "");
  EXPECT_EQ(PixelMiss(pictures[3], kCard3X, kCard3Y, kCardNormal), "");
}

}  // namespace
}  // namespace demodata
