// The event view, end to end: on a display of its own F4 asks for the
// event list (85); the server's answer (86, the harvest festival with its
// basket) makes the client ask for the coupon events (17163), and their
// answer (17164, the spring coupon) opens the event window showing the
// festival: its title, its period from 2000 to 2063, its text and the claim
// button of an event. The coupon's row shows the coupon with the claim
// button of a coupon event, which asks for its reward (17161); the server
// gives it (17162).
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The window lies at (260, 120) of the 1024 x 768 window; the coupon list
// at (10, 160) within, its first row 180 x 20; the claim button 140 x 36
// at (350, 276).
constexpr int kCouponRowX = 360, kCouponRowY = 290;
constexpr int kClaimX = 680, kClaimY = 414;

TEST(EventViewEndToEndTest, F4OpensTheEventWindowOnTheServersFestivalAndItsCouponIsClaimed) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F4).Await("[Demo] the event list is asked for", 20000);
  run.Await("[Demo] the event view window shows SFRM_EVENT_TITLE: Harvest Festival", 20000);
  run.AwaitShown("[Demo] the event view window shows SFRM_PERIOD: Period : 2000-1-1 0:0 ~ 2063-12-31 23:59", 20000);
  run.AwaitShown("[Demo] the event view window shows SFRM_CONTENT: Bring in the meadow's herbs.", 20000);
  run.AwaitShown("[Demo] the event view window shows BTN_TAKE_ITEM: Coupons", 20000);
  run.Settle(500).Click(kCouponRowX, kCouponRowY);
  run.Await("[Demo] the event view window shows SFRM_EVENT_TITLE: Spring coupon", 20000);
  run.AwaitShown("[Demo] the event view window shows SFRM_CONTENT: A spring gift for every traveller.", 20000);
  run.AwaitShown("[Demo] the event view window shows BTN_TAKE_ITEM: Claim", 20000);
  run.Settle(500).Click(kClaimX, kClaimY).Await("OnRecvFromSwitch(17162,", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  // The server logged each of its answers.
  run.ExpectServed("event list asked for: the harvest festival with its basket (86)");
  run.ExpectServed("coupon event list asked for: the spring coupon (17164)");
  run.ExpectServed("coupon reward asked for: the spring coupon's gift given (17162)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
