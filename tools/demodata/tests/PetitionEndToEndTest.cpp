// The GM petition, end to end: on a display of its own F12 asks through the
// client's petition script class how many reports remain; the server's
// count opens the petition window. The title and the note typed there go
// with Send (50605), and the server's answer (50606) closes the window and
// says in the message box how many reports were sent today.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The petition window stands at (300, 200) of the 1024 x 768 window: its
// title field at (322, 256), its note field at (322, 316), each 276 x 26;
// Send, 100 x 36, at (350, 396).
constexpr int kFieldX = 460, kTitleY = 269, kNoteY = 329;
constexpr int kSendX = 400, kSendY = 414;

TEST(PetitionEndToEndTest, ATitledReportIsSentAndCounted) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F12).Await("[Demo] the petition window opens", 20000);
  run.Settle(500).Click(kFieldX, kTitleY).Settle(500).Type({XK_h, XK_i});
  run.Click(kFieldX, kNoteY).Settle(500).Type({XK_o, XK_k});
  run.Click(kSendX, kSendY).Await("[Demo] CommonMsgBox shows: Your report is sent: 1 today.", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the petition asks what remains: true");
  run.ExpectShown("[Demo] the petition's Send: true");
  run.ExpectServed("petition count asked: 0 sent (50608)");
  run.ExpectServed("petition of Aldric: \"hi\", \"ok\" (50606)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
