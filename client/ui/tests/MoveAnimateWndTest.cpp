#include <gtest/gtest.h>

#include "base/util/ClockService.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "engine/system/NiSystemClock.h"

namespace {

class MoveAnimateWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_.SetTick(100000);
    NiSystemSeconds();
    window_.VVisible(true);
  }
  // Advances the clock and steps the window.
  void At(uint32_t ms) {
    clock_.SetTick(100000 + ms);
    window_.StepMove();
  }
  int32_t X() const { return window_.Location().x; }
  // Mid-move positions are truncated from float seconds of a running clock:
  // within a pixel.
  void ExpectNear(int32_t x) const { EXPECT_NEAR(X(), x, 1); }

  Kt::ManualClock clock_;
  QdMoveAnimateWnd window_;
};

TEST_F(MoveAnimateWndTest, ANewWindowHasEndedAndStaysPut) {
  EXPECT_TRUE(window_.IsMoveFinished());
  window_.VSetLocation(7, 8, false);
  At(500);
  EXPECT_EQ(X(), 7);
}

TEST_F(MoveAnimateWndTest, AStraightMoveIsHalfWayAtHalfTimeAndExactAtTheEnd) {
  window_.StartMove(POINT3(0, 0, 0), POINT3(100, 0, 0), 1.0f);
  At(500);
  ExpectNear(50);
  EXPECT_FALSE(window_.IsMoveFinished());
  // Just past the end: float seconds of a long-running engine clock may
  // land a hair short of the end itself.
  At(1010);
  EXPECT_EQ(X(), 100);
  EXPECT_TRUE(window_.IsMoveFinished());
}

TEST_F(MoveAnimateWndTest, TheSpeedBiasIsTheValueModuloAHundred) {
  window_.VRegistAttr(L"MDF_SPEED_VAL", L"125");
  window_.StartMove(POINT3(0, 0, 0), POINT3(100, 0, 0), 1.0f);
  At(500);
  EXPECT_NEAR(window_.GetProgress(), 0.25f, 1e-4f);
}

TEST_F(MoveAnimateWndTest, ANegativeBiasMovesUnbiased) {
  window_.VRegistAttr(L"MDF_SPEED_VAL", L"-30");
  window_.StartMove(POINT3(0, 0, 0), POINT3(100, 0, 0), 1.0f);
  At(500);
  ExpectNear(50);
}

TEST_F(MoveAnimateWndTest, APauseHoldsTheWindowOnceAndDelaysTheEnd) {
  window_.VRegistAttr(L"USE_PAUSE", L"1");
  window_.VRegistAttr(L"PAUSE_MOVE_PERCENT", L"40");
  window_.VRegistAttr(L"PAUSE_TIME", L"500");
  window_.StartMove(POINT3(0, 0, 0), POINT3(100, 0, 0), 1.0f);
  At(500);
  const int32_t paused = X();
  ExpectNear(50);
  At(600);  // progress reached the pause point: the pause starts
  EXPECT_TRUE(window_.IsPausing());
  EXPECT_EQ(X(), paused);
  At(1000);
  EXPECT_TRUE(window_.IsPausing());
  At(1110);  // paused 0.51 s: over
  // Moving again from where the time stood when the pause began.
  EXPECT_FALSE(window_.IsPausing());
  ExpectNear(60);
  At(1400);
  EXPECT_FALSE(window_.IsMoveFinished());
  At(1610);
  EXPECT_EQ(X(), 100);
  EXPECT_TRUE(window_.IsMoveFinished());
}

TEST_F(MoveAnimateWndTest, CurvesAreCentredOnTheWindow) {
  window_.VRegistAttr(L"MOVE_TYPE", L"2");
  window_.VSetSize(POINT2(20, 10), false);
  window_.SetModifyPoint1(POINT3(0, 50, 0));
  window_.SetModifyPoint2(POINT3(100, 50, 0));
  window_.StartMove(POINT3(0, 50, 0), POINT3(100, 50, 0), 1.0f);
  At(500);
  // 3 r s^2 0 + 3 r^2 s 100 + r^3 100 = 37.5 + 12.5, less half the size.
  ExpectNear(40);
  EXPECT_EQ(window_.Location().y, 45);
}

TEST_F(MoveAnimateWndTest, AZeroTimeMoveEndsAtOnce) {
  window_.StartMove(POINT3(0, 0, 0), POINT3(30, 40, 0), 0.0f);
  At(0);
  EXPECT_EQ(X(), 30);
  EXPECT_TRUE(window_.IsMoveFinished());
}

}  // namespace
