// B-spline curves: the basis, the pools, compact decoding and the
// interpolators over them.
#include <gtest/gtest.h>

#include "StepStream.h"
#include "engine/animation/NiBSplineBasis.h"
#include "engine/animation/NiBSplineCompPoint3Interpolator.h"
#include "engine/animation/NiBSplineFloatInterpolator.h"
#include "engine/animation/NiBSplineTransformInterpolator.h"
#include "engine/system/NiPointer.h"

namespace {

// Checks cubic B-spline curves from the basis weights up to the interpolators that use them.
// Control points are appended to a shared NiBSplineData, which returns a handle; an interpolator
// combines that data, a basis for the number of points and the handle. Its time range maps a time
// to 0 to 1 along the curve, the basis picks four neighbouring points and their weights, and the
// weighted sum is the value. Parts without a usable curve fall back to the stored value.
struct BasisCase {
  uint32_t uiQuantity;
  float fTime;
  // Index of the first of the four control points; afWeights[i] belongs to point iMin + i.
  int32_t iMin;
  float afWeights[4];
};

TEST(NiBSplineBasis, WeighsFourControlPointsOfTheSpan) {
  const BasisCase akCases[] = {
      {4, 0.5f, 0, {0.125f, 0.375f, 0.375f, 0.125f}},
      {7, 0.5f, 2, {1.0f / 6, 2.0f / 3, 1.0f / 6, 0.0f}},
      {7, 1.0f, 3, {0, 0, 0, 1}},
      {7, 0.0f, 0, {1, 0, 0, 0}},
      // Cox-de Boor by hand on 0,0,0,0,1,2,2,2,2 at u = 1, on
      // 0,0,0,0,1,2,3,3,3,3 at u = 1.5, on the first inner span of
      // 0,0,0,0,1,...,5,5,5,5 at u = 2.5 and on a wholly uniform span of
      // ten points at u = 3.5.
      {5, 0.5f, 1, {0.25f, 0.5f, 0.25f, 0.0f}},
      {6, 0.5f, 1, {1.0f / 32, 15.0f / 32, 15.0f / 32, 1.0f / 32}},
      {8, 0.5f, 2, {1.0f / 48, 23.0f / 48, 23.0f / 48, 1.0f / 48}},
      {10, 0.5f, 3, {1.0f / 48, 23.0f / 48, 23.0f / 48, 1.0f / 48}},
      // Times outside the curve are held at its ends.
      {7, 1.5f, 3, {0, 0, 0, 1}},
      {7, -0.5f, 0, {1, 0, 0, 0}},
  };
  for (const BasisCase& kCase : akCases) {
    NiBSplineBasis kBasis;
    // The quantity must be set before Compute, because the knots follow from it.
    kBasis.SetQuantity(kCase.uiQuantity);
    int32_t iMin = -1;
    const float* pfWeights = kBasis.Compute(kCase.fTime, iMin);
    EXPECT_EQ(iMin, kCase.iMin) << kCase.uiQuantity << " " << kCase.fTime;
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(pfWeights[i], kCase.afWeights[i], 1e-6f) << kCase.uiQuantity << " " << kCase.fTime << " " << i;
    }
  }
}


TEST(NiBSplineData, CompactValuesStandForOffsetPlusAShareOfTheHalfRange) {
  // The compact value is divided by 32767 and scaled by the half-range: 10 + 1 * 5 = 15, and with
  // the sign reversed 10 - 5 = 5.
  EXPECT_FLOAT_EQ(NiBSplineData::DecodeCompact(32767, 10.0f, 5.0f), 15.0f);
  EXPECT_FLOAT_EQ(NiBSplineData::DecodeCompact(-32767, 10.0f, 5.0f), 5.0f);
  EXPECT_FLOAT_EQ(NiBSplineData::DecodeCompact(0, 10.0f, 5.0f), 10.0f);
}

// Equal values have no range to divide by.
TEST(NiBSplineData, EncodesEqualValuesAsZero) {
  NiPointer<NiBSplineData> spData = new NiBSplineData;
  const float afPoints[] = {2, 2, 2, 2};
  // The half-range starts at 1 so that the 0 expected below proves it was written.
  float fOffset = 0.0f, fHalfRange = 1.0f;
  // The handle is 0 because these are the first compact values in the pool. With a half-range of
  // 0, decoding gives back the offset, 2, whatever the stored value.
  EXPECT_EQ(spData->AppendCompactControlPoints(afPoints, 4, 1, fOffset, fHalfRange), 0u);
  EXPECT_EQ(fOffset, 2.0f);
  EXPECT_EQ(fHalfRange, 0.0f);
  EXPECT_EQ(spData->GetCompactControlPointCount(), 4u);
}

TEST(NiBSplineInterpolator, EvaluatesItsCurveOverItsTimeSpan) {
  NiPointer<NiBSplineData> spData = new NiBSplineData;
  const float afPoints[] = {0, 3, 6, 9};
  uint32_t uiHandle = spData->AppendControlPoints(afPoints, 4, 1);
  NiPointer<NiBSplineFloatInterpolator> spInterp =
      new NiBSplineFloatInterpolator(spData, new NiBSplineBasisData(4), uiHandle);
  // Time 2 is the middle of the span from 1 to 3, so the curve is evaluated at 0.5.
  spInterp->SetTimeRange(1.0f, 3.0f);
  float fValue = 0.0f;
  ASSERT_TRUE(spInterp->UpdateFloat(2.0f, nullptr, fValue));
  // The weights 1/8, 3/8, 3/8, 1/8 on 0, 3, 6, 9 give 1.125 + 2.25 + 1.125 = 4.5.
  EXPECT_FLOAT_EQ(fValue, 4.5f);
  float fBegin = 0.0f, fEnd = 0.0f;
  spInterp->GetKeyTimeRange(fBegin, fEnd);
  EXPECT_EQ(fBegin, 1.0f);
  EXPECT_EQ(fEnd, 3.0f);
  // This interpolator makes no copy for part of its span; callers get null.
  EXPECT_EQ(spInterp->MakeSequenceCopy(1.0f, 2.0f), nullptr);
}

TEST(NiBSplineInterpolator, ChannelsWithoutACurveKeepTheStoredValue) {
  // Built from a value alone, it has no data, basis or handle, and its key time range is empty at
  // 0.
  NiPointer<NiBSplineFloatInterpolator> spInterp = new NiBSplineFloatInterpolator(7.0f);
  float fBegin = 1.0f, fEnd = 1.0f;
  spInterp->GetKeyTimeRange(fBegin, fEnd);
  EXPECT_EQ(fBegin, 0.0f);
  EXPECT_EQ(fEnd, 0.0f);
  float fValue = 0.0f;
  EXPECT_TRUE(spInterp->UpdateFloat(3.0f, nullptr, fValue));
  EXPECT_EQ(fValue, 7.0f);
  EXPECT_EQ(spInterp->GetControlPointCount(0), 0u);
  EXPECT_EQ(spInterp->GetChannelAllocatedSize(0), 0u);
  EXPECT_TRUE(spInterp->IsChannelPosed(0));
}

// A handle past the pool reads nothing.
TEST(NiBSplineInterpolator, ACurveOutsideThePoolLeavesTheStoredValue) {
  NiPointer<NiBSplineData> spData = new NiBSplineData;
  const float afPoints[] = {0, 3, 6, 9};
  spData->AppendControlPoints(afPoints, 4, 1);
  // Handle 2 needs the pool values 2 to 5, but the pool ends at 3.
  NiPointer<NiBSplineFloatInterpolator> spInterp = new NiBSplineFloatInterpolator(spData, new NiBSplineBasisData(4), 2);
  spInterp->SetTimeRange(0.0f, 1.0f);
  float fValue = 0.0f;
  EXPECT_TRUE(spInterp->UpdateFloat(0.5f, nullptr, fValue));
  // The update still returns true, so a caller has to compare the value with INVALID_FLOAT to
  // notice that nothing was evaluated.
  EXPECT_EQ(fValue, NiInterpolator::INVALID_FLOAT);
}

TEST(NiBSplineInterpolator, CompactCurvesTakeHalfTheBytes) {
  NiPointer<NiBSplineData> spData = new NiBSplineData;
  float afPoints[30] = {};
  // Point i is (3i, 3i + 1, 3i + 2), so the values run from 0 to 29.
  for (int i = 0; i < 30; ++i) afPoints[i] = static_cast<float>(i);
  NiPointer<NiBSplineBasisData> spBasis = new NiBSplineBasisData(10);
  NiPointer<NiBSplinePoint3Interpolator> spFloats =
      new NiBSplinePoint3Interpolator(spData, spBasis, spData->AppendControlPoints(afPoints, 10, 3));
  float fOffset = 0.0f, fHalfRange = 0.0f;
  // Offset and half-range are outputs that belong to this handle. They must be passed on to the
  // interpolator, or the 16-bit values can't be decoded.
  uint32_t uiHandle = spData->AppendCompactControlPoints(afPoints, 10, 3, fOffset, fHalfRange);
  NiPointer<NiBSplineCompPoint3Interpolator> spCompact =
      new NiBSplineCompPoint3Interpolator(spData, spBasis, uiHandle, fOffset, fHalfRange);
  // Ten points of three floats take 10 * 3 * 4 = 120 bytes; compact values take two bytes each, so
  // 60.
  EXPECT_EQ(spFloats->GetChannelAllocatedSize(0), 120u);
  EXPECT_EQ(spCompact->GetChannelAllocatedSize(0), 60u);
  spFloats->SetTimeRange(0.0f, 1.0f);
  spCompact->SetTimeRange(0.0f, 1.0f);
  NiPoint3 kFloat, kCompact;
  ASSERT_TRUE(spFloats->UpdatePoint3(0.3f, nullptr, kFloat));
  ASSERT_TRUE(spCompact->UpdatePoint3(0.3f, nullptr, kCompact));
  // The tolerance allows for rounding to 16 bits; over a range of 29 one step is below 0.001.
  EXPECT_NEAR(kFloat.y, kCompact.y, 1e-2f);
  // A channel the curve does not have: no range, the largest float for both;
  // setting one there changes nothing.
  float fMissingOffset = 0.0f, fMissingHalf = 0.0f;
  EXPECT_FALSE(spCompact->GetCompactRange(1, fMissingOffset, fMissingHalf));
  EXPECT_EQ(fMissingOffset, 3.4028235e38f);
  EXPECT_EQ(fMissingHalf, 3.4028235e38f);
  spCompact->SetCompactRange(1, 1.0f, 1.0f);
  // Channel 0 is read back to show that setting channel 1 didn't overwrite the real range.
  ASSERT_TRUE(spCompact->GetCompactRange(0, fMissingOffset, fMissingHalf));
  EXPECT_EQ(fMissingOffset, fOffset);
  EXPECT_EQ(fMissingHalf, fHalfRange);
}

TEST(NiBSplineTransformInterpolator, OnlyTheRotationCurveLeavesTheOtherPartsAsStored) {
  NiPointer<NiBSplineData> spData = new NiBSplineData;
  // Four identity rotations with w first. The weights add up to 1, so the curve is the identity
  // throughout.
  const float afRotations[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  uint32_t uiHandle = spData->AppendControlPoints(afRotations, 4, 4);
  // INVALID_HANDLE marks a part without a curve; the rotation's handle is the middle one.
  NiPointer<NiBSplineTransformInterpolator> spInterp = new NiBSplineTransformInterpolator(
      spData, new NiBSplineBasisData(4), NiBSplineInterpolator::INVALID_HANDLE, uiHandle,
      NiBSplineInterpolator::INVALID_HANDLE);
  spInterp->SetTimeRange(0.0f, 1.0f);
  NiQuatTransform kValue;
  ASSERT_TRUE(spInterp->UpdateTransform(0.5f, nullptr, kValue));
  EXPECT_TRUE(kValue.IsRotateValid());
  EXPECT_NEAR(kValue.GetRotate().w, 1.0f, 1e-3f);
  // No value was stored for these parts, so they stay invalid, and a caller must test each part
  // before using it.
  EXPECT_FALSE(kValue.IsTranslateValid());
  EXPECT_FALSE(kValue.IsScaleValid());
}

TEST(NiBSplineInterpolator, EqualTimesButOtherDataAreNotEqual) {
  NiPointer<NiBSplineData> spA = new NiBSplineData;
  NiPointer<NiBSplineData> spB = new NiBSplineData;
  const float afPoints[] = {0, 1, 2, 3};
  spB->AppendControlPoints(afPoints, 4, 1);
  // Handle and time range match in both interpolators, so only the contents of the data, none
  // against four points, can make them differ. Nothing is evaluated, so no basis is needed.
  NiPointer<NiBSplineFloatInterpolator> spFirst = new NiBSplineFloatInterpolator(spA, nullptr, 0);
  NiPointer<NiBSplineFloatInterpolator> spSecond = new NiBSplineFloatInterpolator(spB, nullptr, 0);
  EXPECT_FALSE(spFirst->IsEqual(spSecond));
}

TEST(NiBSplineBasisData, RefusesFewerThanFourControlPoints) {
  // A little-endian count of 3. A cubic span needs four points, so the load has to fail.
  vtest::Bytes kBytes = {3, 0, 0, 0};
  animtest::StepReader kReader(kBytes);
  NiPointer<NiBSplineBasisData> spBasis = new NiBSplineBasisData;
  spBasis->LoadFromStream(kReader.Stream());
  EXPECT_TRUE(kReader.Stream().LoadFailed());
}

}  // namespace
