/*
 * Checks the approximate arc tangent against known angles, then against std::atan2 around the full
 * circle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/system/NiMath.h"

namespace {

// The origin has no angle; the function must return 0 for it.
TEST(NiApproxAtan2, AxesAndDiagonals) {
  struct Case {
    float fY, fX, fExpected;
  } akCases[] = {
      {0.0f, 0.0f, 0.0f},       {0.0f, -1.0f, NI_PI},      {1.0f, 0.0f, NI_HALF_PI},   {-1.0f, 0.0f, -NI_HALF_PI},
      {0.0f, 1.0f, 0.0f},       {1.0f, 1.0f, 0.78541f},    {1.0f, -1.0f, 2.35618f},    {-1.0f, -1.0f, -2.35618f},
      {-1.0f, 1.0f, -0.78541f},
  };
  for (const Case& kCase : akCases) {
    EXPECT_NEAR(NiApproxAtan2(kCase.fY, kCase.fX), kCase.fExpected, 5e-6f) << kCase.fY << ", " << kCase.fX;
  }
}

// Steps by a tenth of a degree at radius 3, so the inputs are not unit length. Starting just
// inside -pi avoids the jump between -pi and pi.
TEST(NiApproxAtan2, StaysCloseToTheExactAngleAllRound) {
  for (int i = 0; i < 3600; ++i) {
    double dAngle = -3.14159 + i * (6.28318 / 3600);
    float fY = static_cast<float>(std::sin(dAngle) * 3.0);
    float fX = static_cast<float>(std::cos(dAngle) * 3.0);
    EXPECT_NEAR(NiApproxAtan2(fY, fX), std::atan2(fY, fX), 1.3e-5f) << dAngle;
  }
}

}  // namespace
