/*
 * Flies the two animated windows along their paths on a clock the test sets, and compares the
 * sprites they draw with known points. Drawing is what moves a flight on: FrameAt sets the clock,
 * displays the window once and returns the sprite that was added, or null. Start takes its time
 * from the same clock, so the times in the tables count from the last value the clock was given.
 */
#include <gtest/gtest.h>

#include "client/features/gamewindows/QdFormAnimatedMoveWnd.h"
#include "client/features/gamewindows/QdMissionFormAnimatedMoveWnd.h"
#include "client/script/RuntimeGlobals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/tests/XuiFixture.h"

namespace {

float g_fFlightClock = 0.0f;
// A plain function over a global, because the application clock is installed as a function
// pointer.
float FlightClock() { return g_fFlightClock; }

// The application's clock in the test's hand, a window at the origin with
// an image (handle 5), put back after each test.
class FlyingWindowsTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    RuntimeGlobals::SetApplicationClock(&FlightClock);
    // Flights started right after SetUp begin at 10, so 10.3 in a table means 0.3 s into the
    // flight.
    g_fFlightClock = 10.0f;
  }
  void TearDown() override {
    RuntimeGlobals::SetApplicationClock(nullptr);
    XuiTest::TearDown();
  }
  // One frame at the time; the sprite it drew, if one.
  template <class Window>
  const XUI::SDrawRecord* FrameAt(Window& kWnd, float fNow) {
    g_fFlightClock = fNow;
    const size_t uiBefore = renderer.sprites.size();
    kWnd.VDisplay();
    // The pointer refers into the renderer's list, so use it before the next frame adds to that
    // list.
    return renderer.sprites.size() > uiBefore ? &renderer.sprites.back() : nullptr;
  }
};

// Points worked out by hand from the curves: at 0.125 s the pop-out's
// parameter is 0.5^1.0589 = 0.48 (174.29, 50.98); at 0.82 s the fall's is
// 0.5^0.2176 = 0.86 (73.34, 132.71).
TEST_F(FlyingWindowsTest, TheItemIconPopsOutWaitsAndFallsThenIsNoLongerDrawn) {
  QdFormAnimatedMoveWnd kIcon;
  kIcon.SetDefaultImg(5);
  EXPECT_EQ(FrameAt(kIcon, 10.0f), nullptr) << "nothing before the start";
  kIcon.Start();
  struct Case {
    float at;
    int x, y;
    float scale;
  };
  // Positions are cut to whole pixels, not rounded: 50.98 gives 50 and 132.71 gives 132. Halfway
  // through the pop-out the scale is 1.5, half of the 3.0 it has while waiting.
  const Case aCases[] = {{10.125f, 174, 50, 1.5f}, {10.3f, 130, 1, 3.0f}, {10.82f, 73, 132, 2.4375f}};
  for (const Case& kCase : aCases) {
    const XUI::SDrawRecord* pkSprite = FrameAt(kIcon, kCase.at);
    ASSERT_NE(pkSprite, nullptr) << kCase.at;
    EXPECT_EQ(pkSprite->position.x, kCase.x) << kCase.at;
    EXPECT_EQ(pkSprite->position.y, kCase.y) << kCase.at;
    EXPECT_NEAR(pkSprite->scale, kCase.scale, 1e-3f) << kCase.at;
    EXPECT_FLOAT_EQ(pkSprite->alpha, 1.0f);
  }
  // This frame is drawn and ends the flight at once, so the icon is no longer animating directly
  // after it.
  EXPECT_NE(FrameAt(kIcon, 10.92f), nullptr) << "the last frame still draws";
  EXPECT_FALSE(kIcon.IsAnimating());
  EXPECT_EQ(FrameAt(kIcon, 11.0f), nullptr);
  // The clock still stands at 11.0 from the frame before, so 11.1 is 0.1 s into the new flight.
  kIcon.Start();
  EXPECT_NE(FrameAt(kIcon, 11.1f), nullptr) << "a new start flies again";
}

TEST_F(FlyingWindowsTest, AnIconWithoutImageKeepsItsTimeButDrawsNothing) {
  QdFormAnimatedMoveWnd kIcon;
  kIcon.Start();
  EXPECT_EQ(FrameAt(kIcon, 10.5f), nullptr);
  EXPECT_TRUE(kIcon.IsAnimating());
  // Called only to let the time pass; without a display the flight would not end.
  FrameAt(kIcon, 10.95f);
  EXPECT_FALSE(kIcon.IsAnimating());
}

TEST_F(FlyingWindowsTest, TheBadgeFollowsItsTypesPathAndAnUnknownTypeNeverFlies) {
  QdMissionFormAnimatedMoveWnd kBadge;
  kBadge.SetDefaultImg(5);
  kBadge.Start();
  EXPECT_EQ(FrameAt(kBadge, 12.0f), nullptr) << "type 0";
  EXPECT_TRUE(kBadge.IsAnimating()) << "and its flight never ends";
  kBadge.SetAddType(2);
  // Restarts at 12.0, where the last frame left the clock, so the table covers 0 to 0.6 s.
  kBadge.Start();
  struct Case {
    float at;
    int x, y;
    float scale;
  };
  // At 12.6 the badge has shrunk to scale 0 but still adds a sprite, so the check for null holds
  // there too.
  const Case aCases[] = {{12.0f, 220, 10, 0.4f}, {12.3f, 90, 20, 1.0f}, {12.5f, 101, 31, 0.5f}, {12.6f, 101, 31, 0.0f}};
  for (const Case& kCase : aCases) {
    const XUI::SDrawRecord* pkSprite = FrameAt(kBadge, kCase.at);
    ASSERT_NE(pkSprite, nullptr) << kCase.at;
    EXPECT_EQ(pkSprite->position.x, kCase.x) << kCase.at;
    EXPECT_EQ(pkSprite->position.y, kCase.y) << kCase.at;
    EXPECT_FLOAT_EQ(pkSprite->scale, kCase.scale) << kCase.at;
  }
  // 1.46 s after the start, past the end of the path for type 2.
  FrameAt(kBadge, 13.46f);
  EXPECT_FALSE(kBadge.IsAnimating());
  EXPECT_EQ(FrameAt(kBadge, 13.5f), nullptr);
}

}  // namespace
