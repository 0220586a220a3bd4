// Edits give the keyboard back to the game, through the real client on a
// display of its own: on the map a chat line is sent with Enter and C then
// shows the character window, nothing more said; in the community window,
// whose name box has the keys once clicked, "demo2" and Enter ask for the
// friend and F then closes the window. In the trade with Mirelle a click
// on the copper box, Backspace and 5 put up five copper; a click on the
// world behind the windows leaves the box typing (0 makes it fifty, the
// map's key of 0 does not act) and Enter ends the typing; a click on the
// gold box, Backspace, 7 and Enter do the same; C acts after each and
// neither box takes a letter. The PvP lobby, which holds the map's keys,
// opens with the password box focused: 12, Escape, which leaves the box
// typing and the lobby open, and Enter; Enter opens the chat bar, x, y,
// Escape (the line stays as typed), o, k and Enter send "xyok".
#include <gtest/gtest.h>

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

// Of the 1024 x 768 window: the trade window at (262, 200), the player's
// gold and copper boxes at (278, 338) and (430, 338), 72 x 26; a place of
// the world where no window lies, right of it below the minimap.
constexpr int kGoldX = 314, kCopperX = 466, kCoinY = 351;
constexpr int kWorldX = 900, kWorldY = 300;
// The community window's name box at (736, 328), 276 x 26.
constexpr int kFriendNameX = 870, kFriendNameY = 341;

std::string FocusRunAccounts() {
  return std::string("<ACCOUNTS>\n<ACCOUNT ID=\"demo\" PASSWORD=\"") + kRoadPassword +
         "\">\n<CHARACTER NAME=\"Aldric\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n"
         "<ACCOUNT ID=\"demo2\" PASSWORD=\"demo2\">\n<CHARACTER NAME=\"demo2\" CLASS=\"2\" GENDER=\"2\" ELEMENT=\"2\" "
         "LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n";
}

TEST(EditFocusEndToEndTest, TheGamesKeysActOnceALineIsSentOrTheTypingEnds) {
  StepRun run;
  vtest::WriteFile(run.Run() / "server/accounts.xml", FocusRunAccounts());
  run.Run().AddSecondPlayer();
  ASSERT_TRUE(run.Start());
  // The chat line, then the character window's key.
  run.ChatLine({XK_h, XK_i}).Await("[Demo] the chat bar sends a line of 2 characters", 20000);
  run.Settle(1000).Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(3000).Picture();
  run.Tap(XK_c).Await("[Demo] the character window closes", 20000);
  // The friend's name and Enter, then the window's own key.
  run.Settle(500).Tap(XK_f).Await("[Demo] the community window opens", 20000);
  run.Settle(1000).Click(kFriendNameX, kFriendNameY).Type({XK_d, XK_e, XK_m, XK_o, XK_2}).Tap(XK_Return);
  run.Await("[Demo] the player asks to add demo2 as a friend", 20000);
  run.Settle(1000).Tap(XK_f).Await("[Demo] the community window closes", 20000);
  // The trade's boxes: a click on the world leaves the typing, Enter ends
  // it.
  run.Settle(500).Tap(XK_F5).Await("[Demo] the trade with Mirelle opens", 20000);
  run.Settle(1000).Click(kCopperX, kCoinY).Type({XK_BackSpace, XK_5}).Click(kWorldX, kWorldY);
  run.Settle(500).Type({XK_0}).Tap(XK_Return);
  run.Settle(500).Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(500).Tap(XK_c).Await("[Demo] the character window closes", 20000);
  run.Settle(500).Click(kGoldX, kCoinY).Type({XK_BackSpace, XK_7}).Tap(XK_Return);
  run.Settle(500).Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(3000).Picture();
  run.Tap(XK_c).Await("[Demo] the character window closes", 20000);
  run.AwaitShown("[Demo] the trade shows Mirelle: 0 / 1 / 50, ready; the player: 7 /  / 50, not ready", 20000);
  // The lobby's password box, left with Enter (Escape leaves it typing):
  // the lobby holds the map's keys, Enter still opens the chat bar for the
  // next line.
  run.Settle(500).Tap(XK_v).Await("[Demo] the PvP lobby opens", 30000);
  run.Settle(1000).Type({XK_1, XK_2}).Tap(XK_Escape).Settle(500).Tap(XK_Return);
  // Escape in the line leaves it as typed: the letters after it join it.
  run.Settle(500).Tap(XK_Return).Settle(1000).Type({XK_x, XK_y}).Tap(XK_Escape);
  run.Settle(500).Type({XK_o, XK_k}).Tap(XK_Return);
  run.Await("[Demo] the chat bar sends a line of 4 characters", 20000);
  run.Settle(1000);
  const bool acted = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(acted);
  ASSERT_EQ(pictures.size(), 2u);
  // The character window's page, in both pictures.
  EXPECT_TRUE(ShowsCharacterPage(pictures[0])) << std::hex << pictures[0].At(300, 210);
  EXPECT_TRUE(ShowsCharacterPage(pictures[1])) << std::hex << pictures[1].At(300, 210);

  // The two lines said, as typed: no key after the first reached the chat,
  // and the second none of the password box's; Escape took nothing from it.
  run.ExpectServed(" 50003: chat mode 2 \"hi\" (68 00 69 00)");
  run.ExpectServed(" 50003: chat mode 2 \"xyok\" (78 00 79 00 6F 00 6B 00)");
  EXPECT_EQ(CountOf(run.Served(), " 50003: chat mode"), 2u) << run.Served();
  run.ExpectServed(" 50006: friend add by name \"demo2\"");
  // The boxes kept what was typed into them, and no letter of a key after.
  run.ExpectNotShown("; the player: 7c");
  run.ExpectNotShown("0 / 5c");
  // Backspace typed into the boxes stays there: the map's key of it does
  // not act.
  run.ExpectNotShown("[Demo] the defence window opens");
  // The 0 typed after the click on the world, and the Escapes, were the
  // boxes': the new-quest notice's key did not act, the lobby stayed open.
  run.ExpectNotShown("[Demo] the player asks for new quests");
  run.ExpectNotShown("[Demo] the PvP lobby is left");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
