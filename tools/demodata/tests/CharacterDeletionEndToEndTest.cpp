// A character deleted from the character list through the real client on a
// display of its own, started with no account: the demo account holds a
// second character in slot 2 for this run. The account and the password
// typed log in, Channel 3 and Connect bring the list; a click selects
// Aldric's card and the list's Delete opens the confirmation over the
// dimmed screen, its Delete disabled until a text is typed. A word in
// the wrong letter case and Enter bring the notice, whose OK takes the
// windows away; Delete again, the right word and Enter ask once more, and
// Yes sends the request: the server forgets Aldric, and the list shows
// Corwin's card alone, in slot 2, selected. Enter never starts a
// character meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The character list at (434, 104): the card of slot 1 at (454, 164), of
// slot 2 at (454, 220), 260 x 48, a point of each clear of its frame and
// its name; the list's Delete at (594, 524), 120 x 36; a point of the
// panel (24, 28, 48) clear of its cards, buttons and the confirmation.
constexpr int kCard1X = 454 + 8, kCard1Y = 164 + 8, kCard2X = 454 + 8, kCard2Y = 220 + 8;
constexpr int kListDeleteX = 594 + 60, kListDeleteY = 524 + 18;
constexpr int kPanelX = 434 + 266, kPanelY = 104 + 496;
// The confirmation, the second question and the notice, 320 x 200, in the
// middle of the screen at (352, 284): the confirmation's Delete at (382,
// 434), 120 x 36 (a point clear of its text); the question's Yes there
// too; the notice's OK at (452, 434).
constexpr int kDoDeleteX = 382 + 6, kDoDeleteY = 434 + 6;
constexpr int kYesX = 382 + 60, kYesY = 434 + 18;
constexpr int kWrongOkX = 452 + 60, kWrongOkY = 434 + 18;

// The card's cells (Card.dds), the list's panel (ListPanel.dds), the panel
// under the backdrop's black at alpha 128 (each channel x 127 / 255), and
// the narrow button's cells up and disabled (SmallButton.dds).
constexpr PixelColour kCardNormal{150, 156, 180}, kCardSelected{250, 235, 200}, kPanel{24, 28, 48};
constexpr PixelColour kDimmedPanel{12, 14, 24}, kButtonUp{70, 90, 150}, kButtonDisabled{60, 60, 66};

void GiveTheDemoAccountASecondCharacter(StepRun& run) {
  const std::string accounts = run.Run() / "server/accounts.xml";
  std::string text = vtest::ReadFile(accounts);
  const size_t demo = text.find("<ACCOUNT ID=\"demo\"");
  ASSERT_NE(demo, std::string::npos) << text;
  text.insert(text.find("</ACCOUNT>", demo),
              "<CHARACTER NAME=\"Corwin\" CLASS=\"2\" GENDER=\"1\" ELEMENT=\"2\" LEVEL=\"3\" SLOT=\"2\"/>\n");
  vtest::WriteFile(accounts, text);
}

TEST(CharacterDeletionEndToEndTest, TheConfirmedWordDeletesTheSelectedCharacter) {
  StepRun run;
  run.Run().WithoutAccount();
  run.LogChatLines();
  GiveTheDemoAccountASecondCharacter(run);
  ASSERT_TRUE(run.Run().Start());
  run.Await("[Demo] the log-in window opens", kProcessWaitMs);
  run.LogInByHand();
  run.Settle(3000).Click(kCard1X, kCard1Y).Await("[Demo] the character of slot 1 is selected", 20000);
  run.Settle(1000).Picture();

  run.Click(kListDeleteX, kListDeleteY).Await("[Demo] DeleteConfirm opens", 20000);
  run.Settle(1000).Picture();
  // The box has the keyboard as the confirmation opens.
  run.Type({XK_d, XK_e, XK_l, XK_e, XK_t, XK_e}).Settle(500).Tap(XK_Return);
  run.Await("[Demo] WrongInputDeleteConfirm opens", 20000);
  run.Settle(1000).Click(kWrongOkX, kWrongOkY).Settle(1000);

  const size_t again = run.Mark();
  run.Click(kListDeleteX, kListDeleteY).AwaitSince(again, "[Demo] DeleteConfirm opens", 20000);
  run.Settle(1000).Type({XK_D, XK_E, XK_L, XK_E, XK_T, XK_E}).Settle(1000).Picture();
  run.Tap(XK_Return).Await("[Demo] AskOneMoreDeleteConfirm opens", 20000);
  run.Settle(1000).Click(kYesX, kYesY).Await("[Demo] the deletion's Yes is pressed", 20000);
  run.Await("The character was deleted.", 20000);
  run.Settle(1500).Picture();
  ASSERT_TRUE(run.End());

  const std::string& served = run.Served();
  EXPECT_EQ(CountOf(served, "character Aldric deleted; 4116 sent"), 1u) << served;
  EXPECT_EQ(served.find("no such character"), std::string::npos) << served;
  EXPECT_EQ(served.find(" enters"), std::string::npos) << "no character started: " << served;
  run.ExpectNotShown("CommonMsgBox");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 4u);
  // Aldric selected in slot 1, Corwin beside him.
  EXPECT_EQ(PixelMiss(pictures[0], kCard1X, kCard1Y, kCardSelected), "");
  EXPECT_EQ(PixelMiss(pictures[0], kCard2X, kCard2Y, kCardNormal), "");
  EXPECT_EQ(PixelMiss(pictures[0], kPanelX, kPanelY, kPanel), "");
  // The confirmation over the dimmed list, its Delete disabled; then,
  // with a text typed, enabled.
  EXPECT_EQ(PixelMiss(pictures[1], kPanelX, kPanelY, kDimmedPanel), "");
  EXPECT_EQ(PixelMiss(pictures[1], kDoDeleteX, kDoDeleteY, kButtonDisabled), "");
  EXPECT_EQ(PixelMiss(pictures[2], kDoDeleteX, kDoDeleteY, kButtonUp), "");
  // Slot 1 empty, Corwin's card selected, no backdrop.
  EXPECT_EQ(PixelMiss(pictures[3], kCard1X, kCard1Y, kPanel), "");
  EXPECT_EQ(PixelMiss(pictures[3], kCard2X, kCard2Y, kCardSelected), "");
  EXPECT_EQ(PixelMiss(pictures[3], kPanelX, kPanelY, kPanel), "");
}

}  // namespace
}  // namespace demodata
