// Enter on the character list, through the real client on a display of its
// own started with no account: the account and the password typed log in,
// a click on Channel 3 and on Connect bring the character list with the
// account's one character selected, and Enter starts it as the Start
// button does: the server lets Aldric enter and the player stands on the
// map. Before that, where the channel window stood, the list shows the
// selection stage's backdrop, not the window drawn in an earlier frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// A point of the channel window clear of its rows and buttons, and the
// stage's backdrop there once the window has closed.
constexpr int kChannelWindowX = 252 + 10, kChannelWindowY = 290 + 10;
constexpr PixelColour kBackdrop{51, 51, 61};

TEST(CharacterListEnterEndToEndTest, EnterStartsTheSelectedCharacter) {
  StepRun run;
  run.Run().WithoutAccount();
  ASSERT_TRUE(run.Run().Start());
  run.Await("[Demo] the log-in window opens", kProcessWaitMs);
  // The account box has the keyboard as the dialog shows.
  run.LogInByHand();
  run.Settle(3000).Picture();
  const size_t listed = run.Mark();
  run.Tap(XK_Return).AwaitSince(listed, "[Demo] the selected character starts", 20000);
  run.AwaitSince(listed, "PT_C_M_REQ_ACTION(", kProcessWaitMs);
  run.Settle(1000);
  ASSERT_TRUE(run.End());

  run.ExpectServed("3: realm 1 channel 3; hand-over to");
  run.ExpectServed("4128: character Aldric enters");
  EXPECT_EQ(CountOf(run.Served(), ": character Aldric enters"), 1u) << "started once: " << run.Served();
  run.ExpectNoTrouble();

  // The channel window stood at (252, 290): left of the character list and
  // of Aldric on the first place, above the floor's far edge, the stage's
  // back wall shows its texels (0.2, 0.2, 0.24) x 255 = (51, 51, 61) as
  // they are, whatever the lights.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(PixelMiss(pictures[0], kChannelWindowX, kChannelWindowY, kBackdrop), "");
}

}  // namespace
}  // namespace demodata
