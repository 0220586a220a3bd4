/*
 * Drives UIModelEffect against a recorder that keeps the view calls and sounds as strings, with a
 * clock the test sets by hand. Start must return the clock reading, since End later measures the
 * hold from that value.
 */
#include "client/features/enhance/common/UIModelEffect.h"

#include <gtest/gtest.h>

#include "client/features/enhance/common/tests/ModelViewRecorder.h"

namespace {

using enhancetest::ViewRecorder;
using Ops = std::vector<std::string>;

TEST(UIModelEffectTest, StartShowsAnimatesAndSoundsOnceAtTheTableVolume) {
  ViewRecorder recorder("SPECIAL_UNLOCK");
  ViewRecorder::Now() = 12.5f;
  UIModelView* view = UIModelEffect::FindView("SPECIAL_UNLOCK");
  ASSERT_EQ(view, &recorder.view);
  EXPECT_FLOAT_EQ(UIModelEffect::Start(*view, "CraftSpin", "Item-try"), 12.5f);
  EXPECT_EQ(recorder.view.ops, (Ops{"show CraftSpin", "start CraftSpin", "update on"}));
  EXPECT_EQ(recorder.sounds, (Ops{"0 Item-try 0 80 100"}));
}

TEST(UIModelEffectTest, EndWaitsForTheHoldThenHidesOnTheFirstFrameAtOrAfterIt) {
  ViewRecorder recorder("V");
  struct Case {
    float now;
    bool ended;
  };
  // Start at 0.25 s with the long hold of 0.667 s; 0.917 s is exactly the
  // hold in 32-bit floats.
  for (const Case& c : {Case{0.25f, false}, Case{0.85f, false}, Case{0.917f, true}, Case{1.5f, true}}) {
    recorder.view.ops.clear();
    ViewRecorder::Now() = c.now;
    EXPECT_EQ(UIModelEffect::End(recorder.view, "CraftSpin", 0.25f, UIModelEffect::LONG_HOLD), c.ended) << c.now;
    EXPECT_EQ(recorder.view.ops, c.ended ? (Ops{"hide CraftSpin", "update off"}) : Ops{}) << c.now;
  }
  EXPECT_TRUE(recorder.sounds.empty());
}

TEST(UIModelEffectTest, AnUnregisteredViewIsNotFound) {
  ViewRecorder recorder("SPECIAL_UNLOCK");
  recorder.registered = false;
  EXPECT_EQ(UIModelEffect::FindView("SPECIAL_UNLOCK"), nullptr);
}

}  // namespace
