/*
 * Tests positions on a list of way points, each with a place and a wait, in two modes: a cycle
 * that repeats, and an event mode that travels from a start index to a target index. In both, 10
 * units at speed 100 take 0.15 s.
 */
#include "client/actor/WayPointPath.h"

#include <gtest/gtest.h>

namespace {

std::vector<SWayPoint> TwoPoints() { return {{NiPoint3(0, 0, 0), 1.0f}, {NiPoint3(10, 0, 0), 2.0f}}; }

TEST(WayPointPath, CyclePeriodAndPositions) {
  const std::vector<SWayPoint> points = TwoPoints();
  const float period = ComputeCyclePeriod(points, 100);
  // The waits of 1 and 2 plus the way there and back at 0.15 each.
  EXPECT_FLOAT_EQ(period, 3.3f);
  NiPoint3 at;
  // The first wait ends at 1.0, and 0.075 is half of the 0.15 travel.
  ASSERT_TRUE(GetCyclePosition(points, 100, period, 1.075f, at));
  EXPECT_NEAR(at.x, 5.0f, 1e-3f);  // halfway: f = 0.5
  ASSERT_TRUE(GetCyclePosition(points, 100, period, 0.5f, at));
  EXPECT_EQ(at, NiPoint3(0, 0, 0));  // waiting at the first point
  ASSERT_TRUE(GetCyclePosition(points, 100, period, 2.0f, at));
  EXPECT_EQ(at, NiPoint3(10, 0, 0));  // waiting at the second
  ASSERT_TRUE(GetCyclePosition(points, 100, period, 4.3f, at));
  EXPECT_NEAR(at.x, 0.0f, 1e-3f);  // the next cycle's start
  // Wrapped into the cycle, -0.5 would be 2.8, at the second point; a time before the start gives
  // the first point instead.
  ASSERT_TRUE(GetCyclePosition(points, 100, period, -0.5f, at));
  EXPECT_EQ(at, NiPoint3(0, 0, 0));
}

TEST(WayPointPath, WithoutSpeedOnlyTheWaitsCount) {
  const std::vector<SWayPoint> points = TwoPoints();
  EXPECT_EQ(ComputeCyclePeriod(points, 0), 3.0f);
  EXPECT_EQ(ComputeCyclePeriod(points, -5), 3.0f);
  NiPoint3 at;
  EXPECT_FALSE(GetCyclePosition(points, 0, 3.0f, 1.0f, at));
  EXPECT_FALSE(GetCyclePosition(points, -5, 3.0f, 1.0f, at));
  int32_t from = 0;
  EXPECT_FALSE(GetEventPosition(points, 0, 1, from, 0, 1.0f, at));
}

TEST(WayPointPath, OnePointHasNoCycle) {
  const std::vector<SWayPoint> one = {{NiPoint3(1, 2, 3), 4.0f}};
  EXPECT_EQ(ComputeCyclePeriod(one, 100), 0.0f);
  NiPoint3 at;
  EXPECT_FALSE(GetCyclePosition(one, 100, 0.0f, 7.0f, at));
}

TEST(WayPointPath, EventModeTravelsBackToItsTarget) {
  const std::vector<SWayPoint> points = {
      {NiPoint3(0, 0, 0), 0.0f}, {NiPoint3(10, 0, 0), 0.0f}, {NiPoint3(20, 0, 0), 0.0f}};
  // The start index is also an output: arriving sets it to the target's index.
  int32_t from = 2;
  NiPoint3 at;
  // Each segment takes 0.15 s at speed 100; the state started at 1000 ms.
  ASSERT_TRUE(GetEventPosition(points, 100, 0, from, 1000, 1.075f, at));
  // 0.075 s after the start, halfway from 20 to 10; at 1.225 it is halfway along the second
  // segment.
  EXPECT_NEAR(at.x, 15.0f, 1e-3f);
  ASSERT_TRUE(GetEventPosition(points, 100, 0, from, 1000, 1.225f, at));
  EXPECT_NEAR(at.x, 5.0f, 1e-3f);
  EXPECT_FALSE(GetEventPosition(points, 100, 0, from, 1000, 2.0f, at));  // arrived: stays where it is
  EXPECT_EQ(from, 0);
  // With start and target now equal, the call succeeds again and gives the target's place.
  ASSERT_TRUE(GetEventPosition(points, 100, 0, from, 1000, 9.0f, at));
  EXPECT_EQ(at, NiPoint3(0, 0, 0));

  // A start of -1 puts the result right at the target, while another index out of range, such as
  // 7, fails.
  int32_t none = -1;
  ASSERT_TRUE(GetEventPosition(points, 100, 1, none, 0, 0.0f, at));
  EXPECT_EQ(at, NiPoint3(10, 0, 0));
  for (int32_t target : {-1, 3}) EXPECT_FALSE(GetEventPosition(points, 100, target, from, 0, 0.0f, at));
  int32_t outside = 7;
  EXPECT_FALSE(GetEventPosition(points, 100, 1, outside, 0, 0.0f, at));
}

}  // namespace
