// The event box, end to end: on a display of its own Delete opens the
// shelf of items to use; a right click on the festival box uses it, which
// opens the event box window offering it, and its button sends the box
// (12422: the box's place and the server time). The server draws the
// ruby, which the window shows, the button now offering the next box.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the shelf's third slot at (162, 400), 40
// wide; the event box window at (40, 120), its button 140 x 36 at (90, 150).
constexpr int kBoxX = 182, kBoxY = 420, kOpenX = 40 + 90 + 70, kOpenY = 120 + 150 + 18;

TEST(EventBoxEndToEndTest, TheFestivalBoxDrawsTheRuby) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Delete).Await("[Demo] the shelf opens", 20000);
  run.Settle(1000).RightClick(kBoxX, kBoxY)
      .Await("[Demo] the event box window shows SFRM_COLOR_TEXT: Open the festival box to draw its gift.", 20000);
  run.Settle(500).Click(kOpenX, kOpenY).Await("[Demo] the event box window shows item 30917", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the event box window shows BTN_TRY_REFINE: Open >");
  run.ExpectShown("[Demo] the event box is opened");
  run.ExpectShown("[Demo] the event box window shows SFRM_COLOR_TEXT: The box gave its gift.");
  run.ExpectShown("[Demo] the event box window shows BTN_TRY_REFINE: Again >");
  run.ExpectServed(" 12422: body 0220");
  run.ExpectServed("item use of event box 30918 at (2, 32): draws item 30917 (17743, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
