/*
 * Checks the transform, plane and bound types against small cases worked out by hand. Make builds
 * a transform from a Z angle, a translation and a scale, and feeds both the transform cases and
 * the bound update. Matrices and points computed through a turn are compared within a tolerance,
 * because sines and cosines round; the other results are compared exactly or nearly so. The cases
 * that ask for debug text run on the engine memory fixture, as they hand that text back to
 * NiMemFree.
 */
#include "engine/system/NiTransform.h"

#include <gtest/gtest.h>

#include "engine/system/NiMemory.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiPlane.h"
#include "engine/system/tests/MathTestSupport.h"
#include "engine/system/tests/EngineMemoryTest.h"

namespace {

using NiPlaneTest = EngineMemoryTest;
using NiBoundTest = EngineMemoryTest;

NiTransform Make(float fAngleZ, NiPoint3 kTranslate, float fScale) {
  NiTransform kT;
  kT.m_Rotate.SetRotationAboutZ(fAngleZ);
  kT.m_Translate = kTranslate;
  kT.m_fScale = fScale;
  return kT;
}

TEST(NiTransform, InverseUndoesTheTransform) {
  NiTransform kT;
  kT.MakeIdentity();
  kT.m_Translate = NiPoint3(2, 0, 0);
  kT.m_fScale = 2.0f;
  NiTransform kInverse;
  kT.Invert(kInverse);
  EXPECT_EQ(kInverse.m_fScale, 0.5f);
  // The inverse translation is the negated one times the inverse scale: -2 * 0.5 = -1.
  EXPECT_EQ(kInverse.m_Translate, NiPoint3(-1, 0, 0));
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  EXPECT_EQ(kT * kInverse, kIdentity);
  EXPECT_EQ(kInverse * kT, kIdentity);

  NiTransform kTurned = Make(0.7f, {1, 2, 3}, 4.0f);
  kTurned.Invert(kInverse);
  NiTransform kBoth = kTurned * kInverse;
  EXPECT_TRUE(MatrixNear(kBoth.m_Rotate, NiMatrix3::IDENTITY, 1e-6f));
  EXPECT_TRUE(PointNear(kBoth.m_Translate, NiPoint3::ZERO, 1e-6f));
  EXPECT_FLOAT_EQ(kBoth.m_fScale, 1.0f);
}

TEST(NiTransform, CompositionAppliesTheChildFirst) {
  // Parent: quarter turn about Z, scale 2, at (10, 0, 0); child at (1, 0, 0).
  NiTransform kParent = Make(NI_HALF_PI, {10, 0, 0}, 2.0f);
  NiTransform kChild = Make(0.0f, {1, 0, 0}, 3.0f);
  NiTransform kWorld = kParent * kChild;
  // The parent turns and scales the child's offset before adding its own: (1, 0, 0) turns to (0,
  // -1, 0) in this Z convention, doubles to (0, -2, 0) and lands at (10, -2, 0).
  EXPECT_TRUE(PointNear(kWorld.m_Translate, {10, -2, 0}, 1e-6f));
  EXPECT_EQ(kWorld.m_fScale, 6.0f);
  // The child takes (0, 1, 0) to (1, 3, 0); the parent turns that to (3, -1, 0), doubles it and
  // adds 10 to x: (16, -2, 0).
  EXPECT_TRUE(PointNear(kWorld * NiPoint3(0, 1, 0), kParent * (kChild * NiPoint3(0, 1, 0)), 1e-5f));
}

TEST(NiTransform, Interpolate) {
  NiTransform kA = Make(0.0f, {0, 0, 0}, 1.0f);
  NiTransform kB = Make(0.0f, {2, 4, 6}, 3.0f);
  NiTransform kOut;
  NiTransform::Interpolate(0.5f, kA, kB, kOut);
  EXPECT_EQ(kOut.m_Translate, NiPoint3(1, 2, 3));
  EXPECT_EQ(kOut.m_fScale, 2.0f);
  EXPECT_EQ(kOut.m_Rotate, NiMatrix3::IDENTITY);

  NiTransform::Interpolate(0.5f, kB, kB, kOut);
  EXPECT_EQ(kOut, kB);
  NiTransform kTurned = Make(0.6f, {1, 1, 1}, 1.0f);
  NiTransform::Interpolate(0.5f, kTurned, kTurned, kOut);
  EXPECT_TRUE(MatrixNear(kOut.m_Rotate, kTurned.m_Rotate, 1e-3f));

  NiTransform kEnd = Make(1.0f, {0, 0, 0}, 1.0f);
  NiTransform::Interpolate(0.5f, kA, kEnd, kOut);
  EXPECT_TRUE(MatrixNear(kOut.m_Rotate, Make(0.5f, {}, 1).m_Rotate, 2e-3f));
  // A fraction below 0 gives the start transform instead of extrapolating.
  NiTransform::Interpolate(-1.0f, kA, kEnd, kOut);
  EXPECT_EQ(kOut, kA);
  NiTransform::Interpolate(1.0f, kA, kEnd, kOut);
  EXPECT_EQ(kOut, kEnd);
}

TEST(NiTransform, InequalityLooksAtEveryPart) {
  NiTransform kA = Make(0.3f, {1, 2, 3}, 2.0f);
  NiTransform kB = kA;
  EXPECT_FALSE(kA != kB);
  kB.m_Rotate.SetEntry(2, 1, 0.5f);
  EXPECT_TRUE(kA != kB);
  kB = kA;
  kB.m_Translate.z = 4;
  EXPECT_TRUE(kA != kB);
  kB = kA;
  kB.m_fScale = 1;
  EXPECT_TRUE(kA != kB);
}

TEST_F(NiPlaneTest, ConstructionAndDistance) {
  NiPlane kCollinear(NiPoint3(0, 0, 0), NiPoint3(1, 1, 1), NiPoint3(2, 2, 2));
  // Points on one line span no plane, so the normal stays zero.
  EXPECT_EQ(kCollinear.m_kNormal, NiPoint3::ZERO);
  EXPECT_EQ(kCollinear.m_fConstant, 0.0f);

  NiPlane kFloor(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0));
  EXPECT_EQ(kFloor.m_kNormal, NiPoint3(0, 0, 1));
  EXPECT_EQ(kFloor.m_fConstant, 0.0f);

  NiPlane kRaised(NiPoint3(0, 0, 5), NiPoint3(0, 4, 5), NiPoint3(3, 4, 5));
  // The order of the points picks the side: (0, 4, 0) x (3, 0, 0) points down z. The constant is
  // normal dot point, here -1 * 5.
  EXPECT_EQ(kRaised.m_kNormal, NiPoint3(0, 0, -1));
  EXPECT_EQ(kRaised.m_fConstant, -5.0f);

  NiPlane kWall(NiPoint3(0, 1, 0), NiPoint3(5, 3, 2));
  EXPECT_EQ(kWall.m_fConstant, 3.0f);
  const struct {
    NiPoint3 kPoint;
    float fDistance;
  } akCases[] = {{{0, 10, 0}, 7.0f}, {{9, 3, -4}, 0.0f}, {{0, -1, 0}, -4.0f}};
  // Distance is normal dot point minus the constant, so it is signed: 10 - 3 = 7 in front, -1 - 3
  // = -4 behind.
  for (const auto& kCase : akCases) EXPECT_EQ(kWall.Distance(kCase.kPoint), kCase.fDistance);
  EXPECT_EQ(NiPlane(NiPoint3(1, 0, 0), 2.5f).Distance(NiPoint3(1, 7, 7)), -1.5f);

  char* pcText = kWall.GetDebugString("m_kModelPlane");
  EXPECT_STREQ(pcText, "(0,1,0), 3");
  NiMemFree(pcText);
}

TEST(NiBound, Merge) {
  NiBound kLarge{{0, 0, 0}, 10.0f};
  NiBound kInside{{2, 0, 0}, 1.0f};
  NiBound kMerged = kLarge;
  kMerged.Merge(kInside);
  EXPECT_EQ(kMerged, kLarge);
  kMerged = kInside;
  kMerged.Merge(kLarge);
  EXPECT_EQ(kMerged, kLarge);
  kMerged = kLarge;
  kMerged.Merge(kLarge);
  EXPECT_EQ(kMerged, kLarge);

  NiBound kLeft{{0, 0, 0}, 1.0f};
  kLeft.Merge(NiBound{{4, 0, 0}, 1.0f});
  // The merged sphere spans x from -1 to 5, so its radius is 3 and its centre 2.
  EXPECT_EQ(kLeft, (NiBound{{2, 0, 0}, 3.0f}));

  NiBound kNear{{0, 0, 0}, 1.0f};
  kNear.Merge(NiBound{{1e-7f, 0, 0}, 1.0f});
  EXPECT_EQ(kNear.m_kCenter, NiPoint3::ZERO);
  EXPECT_FLOAT_EQ(kNear.m_fRadius, 1.0f);
}

TEST_F(NiBoundTest, UpdateThroughATransform) {
  NiBound kOut;
  kOut.Update(NiBound{{1, 0, 0}, 2.0f}, Make(NI_HALF_PI, {10, 0, 0}, 2.0f));
  EXPECT_TRUE(PointNear(kOut.m_kCenter, {10, -2, 0}, 1e-6f));
  // The radius takes only the scale, 2 * 2; the turn and translation move just the centre.
  EXPECT_EQ(kOut.m_fRadius, 4.0f);
  char* pcText = kOut.GetDebugString("m_kWorldBound");
  EXPECT_STREQ(pcText, "m_kWorldBound = (10, -2, 0) , 4");
  NiMemFree(pcText);
}

}  // namespace
