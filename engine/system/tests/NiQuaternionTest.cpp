/*
 * Checks quaternion algebra, conversion to and from matrices and axis-angle form, and the
 * interpolation functions. Components are given in the order w, x, y, z. Exact comparison is used
 * where the arithmetic allows it, and a tolerance elsewhere, wider for the fast approximate
 * functions. Most expected rotations come from the AxisAngle helper, so a fault in SetAxisAngle
 * would show in several tests at once.
 */
#include "engine/system/NiQuaternion.h"

#include <gtest/gtest.h>

#include "engine/system/NiMemory.h"
#include "engine/system/NiMath.h"
#include "engine/system/tests/MathTestSupport.h"
#include "engine/system/tests/EngineMemoryTest.h"

namespace {

using NiQuaternionMemoryTest = EngineMemoryTest;

NiQuaternion AxisAngle(float fAngle, NiPoint3 kAxis) {
  NiQuaternion kQ;
  kQ.SetAxisAngle(fAngle, kAxis);
  return kQ;
}

// Order matters: i * j is k but j * i is -k. In the numeric product, w is 1*5 - 2*6 - 3*7 - 4*8 =
// -60.
TEST(NiQuaternion, HamiltonProduct) {
  NiQuaternion kI(0, 1, 0, 0), kJ(0, 0, 1, 0), kK(0, 0, 0, 1);
  EXPECT_EQ(kI * kJ, kK);
  EXPECT_EQ(kJ * kI, -kK);
  EXPECT_EQ(kI * kI, NiQuaternion(-1, 0, 0, 0));
  EXPECT_EQ(NiQuaternion(1, 2, 3, 4) * NiQuaternion(5, 6, 7, 8), NiQuaternion(-60, 12, 30, 24));
  EXPECT_EQ(NiQuaternion(1, 2, 3, 4).Conjugate(), NiQuaternion(1, -2, -3, -4));
  EXPECT_EQ(2.0f * NiQuaternion(1, 2, 3, 4), NiQuaternion(2, 4, 6, 8));
}

TEST(NiQuaternion, ToRotation) {
  NiMatrix3 kM;
  NiQuaternion::IDENTITY.ToRotation(kM);
  EXPECT_EQ(kM, NiMatrix3::IDENTITY);
  // 0.7071068 is the cosine and sine of 45 degrees, half the turn, so this is a quarter turn about
  // z. Column 0 is the image of the x axis, which lands on y.
  NiQuaternion(0.7071068f, 0, 0, 0.7071068f).ToRotation(kM);
  EXPECT_TRUE(PointNear(kM.GetCol(0), {0, 1, 0}, 1e-6f));
}

TEST(NiQuaternion, FromRotationInvertsToRotation) {
  NiQuaternion kQ;
  kQ.FromRotation(NiMatrix3::IDENTITY);
  EXPECT_EQ(kQ, NiQuaternion(1, 0, 0, 0));

  // Positive trace, and each largest-diagonal branch of a half turn.
  const NiQuaternion akCases[] = {AxisAngle(0.8f, {0, 0.6f, 0.8f}), AxisAngle(NI_PI, {1, 0, 0}),
                                  AxisAngle(NI_PI, {0, 1, 0}), AxisAngle(NI_PI, {0, 0, 1}),
                                  AxisAngle(2.5f, {0.48f, 0.6f, 0.64f})};
  for (const auto& kCase : akCases) {
    NiMatrix3 kM;
    kCase.ToRotation(kM);
    kQ.FromRotation(kM);
    // A quaternion and its negative describe the same rotation, and the matrix cannot tell which
    // one it came from. The sign is matched before comparing.
    if (NiQuaternion::Dot(kQ, kCase) < 0) kQ = -kQ;
    EXPECT_TRUE(QuaternionNear(kQ, kCase, 1e-6f));
  }
}

TEST(NiQuaternion, AxisAngle) {
  float fAngle;
  NiPoint3 kAxis;
  AxisAngle(1.25f, {0, 0.6f, 0.8f}).GetAxisAngle(fAngle, kAxis);
  EXPECT_NEAR(fAngle, 1.25f, 1e-6f);
  EXPECT_TRUE(PointNear(kAxis, {0, 0.6f, 0.8f}, 1e-6f));
  // A vector part this short counts as no rotation: the angle is exactly 0 and the axis is the
  // zero vector, not a unit one, so callers must not rely on its length.
  NiQuaternion(1, 0.0005f, 0, 0).GetAxisAngle(fAngle, kAxis);
  EXPECT_EQ(fAngle, 0.0f);
  EXPECT_EQ(kAxis, NiPoint3::ZERO);
}

TEST(NiQuaternion, LogarithmAndExp) {
  NiQuaternion kQ = AxisAngle(1.2f, {0.6f, 0, 0.8f});
  NiQuaternion kLog = kQ.Logarithm();
  // The logarithm is the axis times half the angle with w at 0: half of 1.2 is 0.6, giving 0.6 *
  // 0.6 = 0.36 and 0.8 * 0.6 = 0.48.
  EXPECT_TRUE(QuaternionNear(kLog, NiQuaternion(0, 0.36f, 0, 0.48f), 1e-6f));
  EXPECT_TRUE(QuaternionNear(NiQuaternion::Exp(kLog), kQ, 1e-6f));
  // Near zero angle the vector part passes unscaled.
  EXPECT_EQ(NiQuaternion::IDENTITY.Logarithm(), NiQuaternion(0, 0, 0, 0));
  EXPECT_EQ(NiQuaternion::Exp(NiQuaternion(0, 0.0001f, 0, 0)).x, 0.0001f);
}

TEST(NiQuaternion, FastSlerpEndpointsAndMiddle) {
  NiQuaternion kP = NiQuaternion::IDENTITY;
  NiQuaternion kQ = AxisAngle(1.0f, {0, 0, 1});
  // The renormalisation is approximate: within a few parts in 10^4.
  EXPECT_TRUE(QuaternionNear(NiQuaternion::FastSlerp(0.0f, kP, kQ), kP, 5e-4f));
  EXPECT_TRUE(QuaternionNear(NiQuaternion::FastSlerp(1.0f, kP, kQ), kQ, 5e-4f));
  EXPECT_TRUE(QuaternionNear(NiQuaternion::FastSlerp(0.5f, kP, kQ), AxisAngle(0.5f, {0, 0, 1}), 1e-3f));
  // An off-centre parameter matters because plain blending is exact in angle at the middle by
  // symmetry, but not at a quarter.
  EXPECT_TRUE(QuaternionNear(NiQuaternion::FastSlerp(0.25f, kP, kQ), AxisAngle(0.25f, {0, 0, 1}), 1e-3f));
}

TEST(NiQuaternion, SquadThroughItsKeys) {
  NiQuaternion kA = AxisAngle(0.2f, {0, 1, 0});
  EXPECT_TRUE(QuaternionNear(NiQuaternion::SquadControlPoint(kA, kA, kA), kA, 1e-6f));
  NiQuaternion kP = NiQuaternion::IDENTITY, kQ = AxisAngle(0.9f, {0, 1, 0});
  // The arguments are the previous key, the key itself and the next one, here at angles 0, 0.9 and
  // 1.8.
  NiQuaternion kCtl = NiQuaternion::SquadControlPoint(kP, kQ, AxisAngle(1.8f, {0, 1, 0}));
  // Keys evenly spaced about one axis: the control point is the key itself.
  EXPECT_TRUE(QuaternionNear(kCtl, kQ, 1e-5f));
  // The two control points sit between the end keys in the argument list. At 0 and 1 they must
  // have no influence, so an unrelated kA does for the first.
  EXPECT_TRUE(QuaternionNear(NiQuaternion::SquadInterpolate(0.0f, kP, kA, kCtl, kQ), kP, 5e-4f));
  EXPECT_TRUE(QuaternionNear(NiQuaternion::SquadInterpolate(1.0f, kP, kA, kCtl, kQ), kQ, 5e-4f));
}

TEST(NiQuaternion, NormalizeAndSnap) {
  NiQuaternion kQ(2, 0, 0, 0);
  kQ.Normalize();
  EXPECT_EQ(kQ, NiQuaternion::IDENTITY);
  // Starting as far off as 0.6 shows that FastNormalize copes with more than slight drift, though
  // just to within 0.002.
  NiQuaternion kShort(0.6f, 0, 0, 0);
  kShort.FastNormalize();
  EXPECT_NEAR(kShort.w, 1.0f, 2e-3f);
  // Snap zeroes components very close to 0: 5e-9 and -3e-9 vanish, while 2e-8 is large enough to
  // stay.
  NiQuaternion kTiny(1, 5e-9f, -3e-9f, 2e-8f);
  kTiny.Snap();
  EXPECT_EQ(kTiny, NiQuaternion(1, 0, 0, 2e-8f));
}

TEST_F(NiQuaternionMemoryTest, DebugText) {
  // The text is allocated from engine memory, so this test needs the memory fixture and must free
  // the result.
  char* pcText = NiQuaternion(1, 0, 0.5f, 0).GetDebugString("q");
  EXPECT_STREQ(pcText, "q: (w=1,x=0,y=0.5,z=0)");
  NiMemFree(pcText);
}

}  // namespace
