#include <gtest/gtest.h>

#include "client/world/camera/DampedFollowStep.h"

namespace {

struct DampedStepCase {
  const char* pcName;
  NiPoint3 kFollower;
  NiPoint3 kTarget;
  float fRest;
  float fLimit;
  float fFrameTime;
  NiPoint3 kExpected;
};

}  // namespace

// Spring 7, no damping, the reference at the target.
TEST(DampedFollowStep, MovesTowardsTheRestDistanceOnly) {
  const DampedStepCase cases[] = {
      // (L - r) k dt / 2 = (10 - 0.2) 7 0.05 = 3.43 towards the target.
      {"pulled in", NiPoint3(10, 0, 0), NiPoint3(0, 0, 0), 0.2f, 0.0f, 0.1f, NiPoint3(6.57f, 0, 0)},
      {"within 0.32 units stays", NiPoint3(0.3f, 0, 0), NiPoint3(0, 0, 0), 0.0f, 0.0f, 0.1f, NiPoint3(0.3f, 0, 0)},
      {"closer than the rest distance stays", NiPoint3(5, 0, 0), NiPoint3(0, 0, 0), 20.0f, 0.0f, 0.1f,
       NiPoint3(5, 0, 0)},
      // A whole second: the step (10 - 0.2) 3.5 would pass the target.
      {"a step past the target is dropped", NiPoint3(10, 0, 0), NiPoint3(0, 0, 0), 0.2f, 0.0f, 1.0f,
       NiPoint3(10, 0, 0)},
      // 20 level and 10 up: pulled onto the line at 8 from the target.
      {"limited on level ground", NiPoint3(20, 0, 10), NiPoint3(0, 0, 0), 40.0f, 8.0f, 0.1f,
       NiPoint3(20, 0, 10) * (8.0f / NiPoint3(20, 0, 10).Length())},
      // 30 up is not below 2.1 x 8: no limit.
      {"no limit on steep ground", NiPoint3(20, 0, 30), NiPoint3(0, 0, 0), 40.0f, 8.0f, 0.1f, NiPoint3(20, 0, 30)},
  };
  for (const DampedStepCase& c : cases) {
    SCOPED_TRACE(c.pcName);
    const NiPoint3 next =
        DampedFollowStep(c.kFollower, c.kTarget, c.kTarget, c.fFrameTime, 7.0f, 0.0f, c.fRest, c.fLimit, true);
    EXPECT_NEAR(next.x, c.kExpected.x, 1e-4f);
    EXPECT_NEAR(next.y, c.kExpected.y, 1e-4f);
    EXPECT_NEAR(next.z, c.kExpected.z, 1e-4f);
  }
}

TEST(DampedFollowStep, SteepGroundIsLimitedWithoutTheFlag) {
  const NiPoint3 next = DampedFollowStep(NiPoint3(20, 0, 30), NiPoint3(0, 0, 0), NiPoint3(0, 0, 0), 0.1f, 7.0f, 0.0f,
                                         40.0f, 8.0f, false);
  EXPECT_NEAR(next.Length(), 8.0f, 1e-4f);
}
