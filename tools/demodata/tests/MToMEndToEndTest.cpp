// The person-to-person chat through the real client on a display of its
// own: "mirelle" said on the map makes the map's second player answer
// person to person, and the conversation waits as a small button at the
// screen's foot; a click on it opens the dialog with her line; "ok" typed
// into the dialog's edit and Enter send it to her by her GUID (the line in
// the server's log), and the dialog shows her answer. A click on her name
// turns the dialog back into the small button.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the small buttons 60 x 24 where the client
// tells they wait; the dialog at (600, 400), its name button at (14, 8),
// 140 x 24, its edit at (14, 164), 292 x 26.
constexpr int kMiniW = 60, kMiniH = 24;
constexpr int kNameX = 600 + 14 + 70, kNameY = 400 + 8 + 12;
constexpr int kEditX = 600 + 14 + 146, kEditY = 400 + 164 + 13;

TEST(MToMEndToEndTest, TheSecondPlayerAnswersPersonToPerson) {
  StepRun run;
  // The second player walks the map and answers.
  run.Run().AddSecondPlayer();
  ASSERT_TRUE(run.Start());
  const std::string waiting = "[Demo] a person-to-person chat waits at ";
  int miniX = 0, miniY = 0;
  if (run.ChatLine({XK_m, XK_i, XK_r, XK_e, XK_l, XK_l, XK_e}).Await(waiting, 20000)) {
    std::sscanf(run.Output().c_str() + run.Output().find(waiting) + waiting.size(), "%d, %d", &miniX, &miniY);
  }
  run.Settle(500).Click(miniX + kMiniW / 2, miniY + kMiniH / 2)
      .Await("[Demo] the chat with Mirelle shows [Mirelle] : Hello! Shall we hunt together?", 20000);
  // Typed characters reach the client ahead of the frame's pointer events:
  // on a slow frame a key right after the click would find the edit not
  // focused yet.
  run.Click(kEditX, kEditY).Settle(1000).Type({XK_o, XK_k}).Tap(XK_Return)
      .Await("[Demo] the chat with Mirelle shows [Mirelle] : Gladly! Meet me by the slime.", 20000);
  const size_t before = run.Mark();
  run.Click(kNameX, kNameY).AwaitSince(before, "[Demo] a person-to-person chat waits", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectServed("Mirelle answers person to person");
  run.ExpectServed(" 50003: chat mode 7 \"ok\" (6F 00 6B 00)");
  run.ExpectShown("[Demo] the chat with Mirelle shows [Aldric] : ok");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
