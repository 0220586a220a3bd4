// The event view, end to end: on a display of its own F4 asks for the
// event list (85); the server's answer (86, the harvest festival with its
// basket) makes the client ask for the coupon events (17163), and their
// answer (17164, none) opens the event window showing the festival: its
// title, its period from 2000 to 2063, its text and the claim button of an
// event.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(EventViewEndToEndTest, F4OpensTheEventWindowOnTheServersFestival) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F4).Await("[Demo] the event list is asked for", 20000);
  run.Await("[Demo] the event view window shows SFRM_EVENT_TITLE: Harvest Festival", 20000);
  run.AwaitShown("[Demo] the event view window shows SFRM_PERIOD: Period : 2000-1-1 0:0 ~ 2063-12-31 23:59", 20000);
  run.AwaitShown("[Demo] the event view window shows SFRM_CONTENT: Bring in the meadow's herbs.", 20000);
  run.AwaitShown("[Demo] the event view window shows BTN_TAKE_ITEM: Coupons", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  // The server answers only requests without a body.
  run.ExpectServed("event list asked for: the harvest festival with its basket (86)");
  run.ExpectServed("coupon event list asked for: none (17164)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
