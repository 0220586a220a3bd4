/*
 * Compares points, matrices and quaternions component by component and returns gtest assertion
 * results, so a failed EXPECT_TRUE prints both values. The matrix check runs the point check on
 * each row.
 */
#pragma once
// Tolerant comparisons of the engine's value types.
#include <gtest/gtest.h>

#include "engine/system/NiMath.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

// The tolerance applies to each axis separately and includes its limit, so the points may lie
// further apart than fTolerance in a straight line. A NaN component fails, because its comparison
// is false.
inline ::testing::AssertionResult PointNear(const NiPoint3& kActual, const NiPoint3& kExpected, float fTolerance) {
  if (NiAbs(kActual.x - kExpected.x) <= fTolerance && NiAbs(kActual.y - kExpected.y) <= fTolerance &&
      NiAbs(kActual.z - kExpected.z) <= fTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << kActual.x << ", " << kActual.y << ", " << kActual.z
                                       << ") is not near (" << kExpected.x << ", " << kExpected.y << ", "
                                       << kExpected.z << ")";
}

// Stops at the first row that differs and adds its index, counted from 0, to the point message.
inline ::testing::AssertionResult MatrixNear(const NiMatrix3& kActual, const NiMatrix3& kExpected, float fTolerance) {
  for (uint32_t r = 0; r < 3; ++r) {
    auto kResult = PointNear(kActual.GetRow(r), kExpected.GetRow(r), fTolerance);
    if (!kResult) return kResult << " in row " << r;
  }
  return ::testing::AssertionSuccess();
}

// Compares components, not rotations: q and -q turn a point the same way but count as different
// here. The message prints w first.
inline ::testing::AssertionResult QuaternionNear(const NiQuaternion& kActual, const NiQuaternion& kExpected,
                                                 float fTolerance) {
  if (NiAbs(kActual.w - kExpected.w) <= fTolerance && NiAbs(kActual.x - kExpected.x) <= fTolerance &&
      NiAbs(kActual.y - kExpected.y) <= fTolerance && NiAbs(kActual.z - kExpected.z) <= fTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << kActual.w << ", " << kActual.x << ", " << kActual.y << ", "
                                       << kActual.z << ") is not near (" << kExpected.w << ", " << kExpected.x
                                       << ", " << kExpected.y << ", " << kExpected.z << ")";
}
