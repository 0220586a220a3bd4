// Paths: segments by key time and by arc length, the frame, bank and flip,
// the stream form, and the controller form.
#include <gtest/gtest.h>

#include <cmath>

#include "KeyBuilders.h"
#include "StepStream.h"
#include "engine/animation/NiPathController.h"
#include "engine/animation/NiPathInterpolator.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;

// Linear keys (0, 0, 0) at 0, (1, 0, 0) at 0.5 and (4, 0, 0) at 1, walked
// at the fraction t.
NiPathInterpolator* StraightPath(uint16_t usFlags) {
  // The two segments take equal key time but have lengths 1 and 3, so matching by key time and by
  // arc length give different points: the fraction 0.75 is (2.5, 0, 0) by time and (3, 0, 0) by
  // length. The percent keys run from 0 to 1 over the same time, which makes the time equal to the
  // fraction.
  auto* pkPath = new NiPathInterpolator;
  NiPathCurve& kCurve = pkPath->GetCurve();
  kCurve.SetFlags(usFlags);
  kCurve.SetPathKeys(
      animtest::PosKeys(Key::LINKEY, {{0.0f, NiPoint3(0, 0, 0)}, {0.5f, NiPoint3(1, 0, 0)}, {1.0f, NiPoint3(4, 0, 0)}}),
      3, Key::LINKEY);
  kCurve.SetPercentKeys(animtest::FloatKeys(Key::LINKEY, {{0, 0}, {1, 1}}), 2, Key::LINKEY);
  return pkPath;
}

// Finds the pair of keys and the position between them by arc length, then evaluates that segment.
// It bypasses the percent keys, so a test can pass fractions outside 0 to 1.
NiPoint3 PointAtFraction(NiPathCurve& kCurve, float fFraction) {
  uint32_t uiI1 = 0, uiI2 = 0;
  float fU = 0.0f;
  kCurve.FindConstantVelocitySegment(fFraction, uiI1, uiI2, fU);
  return kCurve.GetPositionAt(uiI1, uiI2, fU);
}

void ExpectNearPoint(const NiPoint3& kA, const NiPoint3& kB) {
  EXPECT_NEAR(kA.x, kB.x, 1e-4f);
  EXPECT_NEAR(kA.y, kB.y, 1e-4f);
  EXPECT_NEAR(kA.z, kB.z, 1e-4f);
}

// 0.75 is halfway between the keys at 0.5 and 1, so x is 1 + 0.5 * 3 = 2.5. Without FOLLOW the
// rotation stays unset.
TEST(NiPathInterpolator, MatchesTheFractionAgainstKeyTimes) {
  NiPointer<NiPathInterpolator> spPath = StraightPath(NiPathCurve::OPEN_CURVE);
  NiQuatTransform kValue;
  ASSERT_TRUE(spPath->UpdateTransform(0.75f, nullptr, kValue));
  ExpectNearPoint(kValue.GetTranslate(), NiPoint3(2.5f, 0, 0));
  EXPECT_FALSE(kValue.IsRotateValid());
  float fBegin = 9, fEnd = 9;
  spPath->GetKeyTimeRange(fBegin, fEnd);
  EXPECT_EQ(fBegin, 0.0f);
  EXPECT_EQ(fEnd, 1.0f);
}

TEST(NiPathInterpolator, ConstantVelocityMeasuresArcLength) {
  NiPointer<NiPathInterpolator> spPath = StraightPath(NiPathCurve::CONSTANT_VELOCITY);
  NiPathCurve& kCurve = spPath->GetCurve();
  // The lengths are 1 + 3 = 4. A fraction of 0.25 is then exactly the end of the first segment,
  // and 0.75 is 3 units along.
  EXPECT_NEAR(kCurve.GetTotalLength(), 4.0f, 1e-5f);
  ExpectNearPoint(PointAtFraction(kCurve, 0.25f), NiPoint3(1, 0, 0));
  // The curve is not marked open, so fractions wrap: 1.25 becomes 0.25, and -0.25 below becomes
  // 0.75.
  ExpectNearPoint(PointAtFraction(kCurve, 1.25f), NiPoint3(1, 0, 0));
  ExpectNearPoint(PointAtFraction(kCurve, 0.75f), NiPoint3(3, 0, 0));
  ExpectNearPoint(PointAtFraction(kCurve, -0.25f), NiPoint3(3, 0, 0));
  // Exactly 1 is the end of the path and must not wrap to the start.
  ExpectNearPoint(PointAtFraction(kCurve, 1.0f), NiPoint3(4, 0, 0));
  // A fraction that is not a number gives the start of the path, so it never leads to a bad key
  // index.
  ExpectNearPoint(PointAtFraction(kCurve, std::nanf("")), NiPoint3(0, 0, 0));
}

TEST(NiPathInterpolator, FollowsWithFlipAndFollowAxis) {
  NiPointer<NiPathInterpolator> spPath = StraightPath(NiPathCurve::FOLLOW);
  NiPathCurve& kCurve = spPath->GetCurve();
  // Column 0 is the direction of travel. After the flip and the change of follow axis, column 1
  // takes that direction, reversed.
  NiMatrix3 kFrame = kCurve.ComputeRotation(0, 1, 0.5f);
  ExpectNearPoint(kFrame.GetCol(0), NiPoint3(1, 0, 0));
  ExpectNearPoint(kFrame.GetCol(1), NiPoint3(0, 1, 0));
  kCurve.SetFlag(NiPathCurve::FLIP, true);
  kCurve.SetFollowAxis(1);
  kFrame = kCurve.ComputeRotation(0, 1, 0.5f);
  ExpectNearPoint(kFrame.GetCol(1), NiPoint3(-1, 0, 0));
}

// A straight path has no curvature at all: the whole bank applies.
TEST(NiPathInterpolator, BanksFullyOnAStraightPath) {
  NiPointer<NiPathInterpolator> spPath = StraightPath(NiPathCurve::FOLLOW | NiPathCurve::BANK);
  NiPathCurve& kCurve = spPath->GetCurve();
  // A quarter turn about the direction of travel: column 0 stays (1, 0, 0), column 1 goes to (0,
  // 0, -1) and column 2 to (0, 1, 0). With a greatest curvature of 0 there is nothing to scale the
  // bank by, so the full angle is used.
  kCurve.SetMaxBankAngle(static_cast<float>(M_PI / 2));
  EXPECT_EQ(kCurve.GetMaxCurvature(), 0.0f);
  const NiMatrix3 kFrame = kCurve.ComputeRotation(0, 1, 0.5f);
  const float aafExpected[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) EXPECT_NEAR(kFrame.GetEntry(r, c), aafExpected[r][c], 1e-6f) << r << c;
  }
}

// A segment needs two keys, so valid percent keys do not help here.
TEST(NiPathInterpolator, OneKeyIsNoPath) {
  NiPointer<NiPathInterpolator> spPath = new NiPathInterpolator;
  spPath->GetCurve().SetPathKeys(animtest::PosKeys(Key::LINKEY, {{0.0f, NiPoint3(1, 2, 3)}}), 1, Key::LINKEY);
  spPath->GetCurve().SetPercentKeys(animtest::FloatKeys(Key::LINKEY, {{0, 0}, {1, 1}}), 2, Key::LINKEY);
  // Valid on entry, to tell the two failures apart: the first leaves it at (7, 7, 7), while the
  // second, at the stored time, marks it unset.
  NiQuatTransform kValue(NiPoint3(7, 7, 7), NiQuaternion::IDENTITY, 1.0f);
  EXPECT_FALSE(spPath->UpdateTransform(0.5f, nullptr, kValue));
  EXPECT_EQ(kValue.GetTranslate(), NiPoint3(7, 7, 7));
  // The last time is still unset: a call at it finds no stored position.
  EXPECT_FALSE(spPath->UpdateTransform(NiInterpolator::INVALID_FLOAT, nullptr, kValue));
  EXPECT_TRUE(kValue.IsTransformInvalid());
}

// Flags, bank direction, bank angle, smoothing, follow axis, two links.
TEST(NiPathInterpolator, ReadsAndWritesItsFields) {
  vtest::Bytes kBytes;
  vtest::PutU16(kBytes, 0x0030);
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // bank direction -1
  animtest::PutF32s(kBytes, {0.5f, 0.25f});
  vtest::PutU16(kBytes, 2);
  // The same bits that meant -1 as a bank direction mean no object as a link.
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::StepReader kReader(kBytes, animtest::V20_2_0_8);
  NiPointer<NiPathInterpolator> spPath = new NiPathInterpolator;
  spPath->LoadFromStream(kReader.Stream());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  const NiPathCurve& kCurve = spPath->GetCurve();
  EXPECT_TRUE(kCurve.GetFlag(NiPathCurve::CONSTANT_VELOCITY));
  EXPECT_TRUE(kCurve.GetFlag(NiPathCurve::FOLLOW));
  EXPECT_EQ(kCurve.GetBankDir(), -1);
  EXPECT_EQ(kCurve.GetMaxBankAngle(), 0.5f);
  EXPECT_EQ(kCurve.GetSmoothing(), 0.25f);
  EXPECT_EQ(kCurve.GetFollowAxis(), 2);
  // Writing must give back the same 24 bytes, which also covers the order and width of the fields.
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spPath->SaveToStream(kStream); }), kBytes);
}

TEST(NiPathController, WritesThePointIntoItsTarget) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiPathController> spController = new NiPathController;
  spController->GetCurve().SetPathKeys(
      animtest::PosKeys(Key::LINKEY, {{0.0f, NiPoint3(0, 0, 0)}, {1.0f, NiPoint3(0, 2, 0)}}), 2, Key::LINKEY);
  // Set through the controller and not through its curve, because this call also moves the high
  // key time to the last key, 2. Time 1 then gives the fraction 0.5, halfway to (0, 2, 0).
  spController->SetPercentKeys(animtest::FloatKeys(Key::LINKEY, {{0, 0}, {2, 1}}), 2, Key::LINKEY);
  EXPECT_EQ(spController->GetHiKeyTime(), 2.0f);
  spController->SetTarget(spNode);
  spController->Update(1.0f);
  ExpectNearPoint(spNode->GetTranslate(), NiPoint3(0, 1, 0));
}

}  // namespace
