// The key-based interpolators: caching, poses, collapsing, ranges and
// sequence copies.
#include <gtest/gtest.h>

#include "KeyBuilders.h"
#include "StepStream.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolTimelineInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiQuaternionInterpolator.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;
// The sentinel for a time or float pose that has not been set. The tests compare it exactly, so it
// has to be the interpolator's own constant and not a similar large number.
constexpr float UNSET_FLOAT = NiInterpolator::INVALID_FLOAT;

// Builds float keys of one type. The array and its count come from the same list, so they cannot
// disagree. The result is a raw new object: hand it at once to a NiPointer or to an interpolator.
NiFloatData* FloatData(Key::KeyType eType, std::initializer_list<std::pair<float, float>> kKeys) {
  auto* pkData = new NiFloatData;
  pkData->ReplaceKeys(animtest::FloatKeys(eType, kKeys), static_cast<uint32_t>(kKeys.size()), eType);
  return pkData;
}

// Bool keys are stored as HOLDKEY, since there is nothing between false and true to blend: a key's
// value stands until the next key's time.
NiBoolData* BoolData(std::initializer_list<std::pair<float, bool>> kKeys) {
  auto* pkData = new NiBoolData;
  pkData->ReplaceKeys(animtest::BoolKeys(kKeys), static_cast<uint32_t>(kKeys.size()), Key::HOLDKEY);
  return pkData;
}

// A point interpolator asked for a float refuses, leaves the caller's 7 alone and does not record
// the time, so its last time still holds the sentinel.
TEST(NiInterpolator, BaseUpdatesAndQueriesAnswerFalse) {
  NiPointer<NiPoint3Interpolator> spPoint = new NiPoint3Interpolator(NiPoint3(1, 2, 3));
  float fValue = 7.0f;
  EXPECT_FALSE(spPoint->UpdateFloat(0.0f, nullptr, fValue));
  EXPECT_EQ(fValue, 7.0f);
  EXPECT_FALSE(spPoint->SupportsFloat());
  EXPECT_EQ(spPoint->GetLastTime(), UNSET_FLOAT);
}

TEST(NiFloatInterpolator, EvaluatesKeysOncePerTime) {
  // The test keeps its own pointer to the data so that it can swap the keys underneath the
  // interpolator later. Time 1 is halfway from 0 to 2, which gives 5.
  NiPointer<NiFloatData> spData = FloatData(Key::LINKEY, {{0, 0}, {2, 10}});
  NiPointer<NiFloatInterpolator> spInterp = new NiFloatInterpolator(spData);
  float fValue = 0.0f;
  ASSERT_TRUE(spInterp->UpdateFloat(1.0f, nullptr, fValue));
  EXPECT_FLOAT_EQ(fValue, 5.0f);
  // The keys change under it, but the same time returns the stored value.
  spData->ReplaceKeys(animtest::FloatKeys(Key::LINKEY, {{0, 100}, {2, 100}}), 2, Key::LINKEY);
  ASSERT_TRUE(spInterp->UpdateFloat(1.0f, nullptr, fValue));
  EXPECT_FLOAT_EQ(fValue, 5.0f);
  // Only a different time leads to a fresh evaluation. Both new keys are 100, so the result is 100
  // at whatever fraction. Code that edits keys in place must expect the old value until the time
  // changes.
  ASSERT_TRUE(spInterp->UpdateFloat(1.5f, nullptr, fValue));
  EXPECT_FLOAT_EQ(fValue, 100.0f);
}

// Without keys the time plays no part, so 9 gives the pose 3. A pose equal to the sentinel counts
// as no pose: the update fails and the caller's 1 is left as it was.
TEST(NiFloatInterpolator, PosedValuesHoldAndAnUnsetPoseFails) {
  NiPointer<NiFloatInterpolator> spPosed = new NiFloatInterpolator(3.0f);
  float fValue = 0.0f;
  EXPECT_TRUE(spPosed->UpdateFloat(9.0f, nullptr, fValue));
  EXPECT_EQ(fValue, 3.0f);
  EXPECT_TRUE(spPosed->IsChannelPosed(0));
  NiPointer<NiFloatInterpolator> spUnset = new NiFloatInterpolator(UNSET_FLOAT);
  fValue = 1.0f;
  EXPECT_FALSE(spUnset->UpdateFloat(0.0f, nullptr, fValue));
  EXPECT_EQ(fValue, 1.0f);
  EXPECT_FALSE(spUnset->IsChannelPosed(0));
}

TEST(NiFloatInterpolator, CollapsesOnlyLinearOrHoldKeysOfOneValue) {
  // Three equal linear keys describe a constant, so the data is dropped and the shared value 5
  // becomes the pose, which then answers for any time.
  NiPointer<NiFloatInterpolator> spLinear = new NiFloatInterpolator(FloatData(Key::LINKEY, {{0, 5}, {1, 5}, {2, 5}}));
  spLinear->CollapseKeys();
  EXPECT_EQ(spLinear->GetData(), nullptr);
  float fValue = 0.0f;
  EXPECT_TRUE(spLinear->UpdateFloat(0.5f, nullptr, fValue));
  EXPECT_EQ(fValue, 5.0f);

  // Equal values do not prove a Bezier curve constant, because its tangents can bend it between
  // the keys. The data is therefore kept, even though these three values match.
  NiPointer<NiFloatInterpolator> spBezier = new NiFloatInterpolator(FloatData(Key::BEZKEY, {{0, 5}, {1, 5}, {2, 5}}));
  spBezier->CollapseKeys();
  EXPECT_NE(spBezier->GetData(), nullptr);

  // Data without keys is dropped too, but there is no value to take over as the pose, so the next
  // update fails.
  NiPointer<NiFloatInterpolator> spEmpty = new NiFloatInterpolator(new NiFloatData);
  spEmpty->CollapseKeys();
  EXPECT_EQ(spEmpty->GetData(), nullptr);
  EXPECT_FALSE(spEmpty->UpdateFloat(0.0f, nullptr, fValue));
}

// Clone copies the interpolator but not its keys: both point to the same data object. A change
// made to the keys in place through one is therefore seen by the other, which matters for anything
// that edits keys.
TEST(NiFloatInterpolator, ClonesShareTheirData) {
  NiPointer<NiFloatInterpolator> spInterp = new NiFloatInterpolator(FloatData(Key::LINKEY, {{0, 0}, {1, 1}}));
  NiPointer<NiFloatInterpolator> spClone = static_cast<NiFloatInterpolator*>(spInterp->Clone());
  EXPECT_EQ(spClone->GetData(), spInterp->GetData());
  EXPECT_TRUE(spClone->IsEqual(spInterp));
}

// The window from 1 to 3 takes in the keys at 1, 2 and 3, both ends included. Their times are
// moved back by the window's start, so the copy runs from 0 to 3 - 1 = 2.
TEST(NiFloatInterpolator, SequenceCopiesHoldTheKeysOfTheirWindow) {
  NiPointer<NiFloatInterpolator> spInterp =
      new NiFloatInterpolator(FloatData(Key::LINKEY, {{0, 0}, {1, 10}, {2, 20}, {3, 30}}));
  NiPointer<NiInterpolator> spCopy = spInterp->MakeSequenceCopy(1.0f, 3.0f);
  // The inner cast takes the raw pointer out of the smart pointer, the outer one goes down to the
  // float type. spCopy remains the holder, so pkCopy must not outlive it.
  auto* pkCopy = static_cast<NiFloatInterpolator*>(static_cast<NiInterpolator*>(spCopy));
  // The copy needs data of its own: shifting the times in shared data would move the source's keys
  // as well.
  ASSERT_NE(pkCopy->GetData(), spInterp->GetData());
  float fBegin = 0.0f, fEnd = 0.0f;
  pkCopy->GetKeyTimeRange(fBegin, fEnd);
  EXPECT_EQ(fBegin, 0.0f);
  EXPECT_EQ(fEnd, 2.0f);
  EXPECT_EQ(pkCopy->GetChannelKeyCount(0), 3u);
}

// Unlike the float interpolator, which leaves the output alone on failure, this one writes false.
// bValue starts as true to make that write visible.
TEST(NiBoolInterpolator, AnUnsetPoseFailsWithFalse) {
  NiPointer<NiBoolInterpolator> spInterp = new NiBoolInterpolator;
  bool bValue = true;
  EXPECT_FALSE(spInterp->UpdateBool(0.0f, nullptr, bValue));
  EXPECT_FALSE(bValue);
  spInterp->SetPoseValue(true);
  EXPECT_TRUE(spInterp->UpdateBool(5.0f, nullptr, bValue));
  EXPECT_TRUE(bValue);
}

TEST(NiBoolInterpolator, CollapsesHoldKeysOfOneValue) {
  NiPointer<NiBoolInterpolator> spInterp = new NiBoolInterpolator(BoolData({{0, false}, {1, false}, {2, false}}));
  spInterp->CollapseKeys();
  EXPECT_EQ(spInterp->GetBoolData(), nullptr);
  EXPECT_TRUE(spInterp->IsChannelPosed(0));
  // Starts as true, so the false expected below must come from the pose that replaced the keys.
  bool bValue = true;
  EXPECT_TRUE(spInterp->UpdateBool(1.5f, nullptr, bValue));
  EXPECT_FALSE(bValue);
}

// False at 0, true at 1, false at 1.1 and 2: the pulse lies between the
// updates at 0.5 and 1.5.
TEST(NiBoolTimelineInterpolator, ReportsAPulseBetweenUpdates) {
  // Both interpolators read this one data object, so any difference between their answers comes
  // from how they treat keys passed since the previous update.
  NiPointer<NiBoolData> spData = BoolData({{0, false}, {1, true}, {1.1f, false}, {2, false}});
  NiPointer<NiBoolTimelineInterpolator> spTimeline = new NiBoolTimelineInterpolator(spData);
  NiPointer<NiBoolInterpolator> spPlain = new NiBoolInterpolator(spData);
  bool bTimeline = true, bPlain = true;
  // The order of the times matters, because the timeline compares each update with the one before.
  // At 1.5 the key in force is the false one at 1.1, which is all the plain interpolator sees,
  // while the timeline has passed the true key at 1. From 1.5 to 1.6 no key is passed, so it
  // returns to false.
  const float afTimes[] = {0.5f, 1.5f, 1.6f};
  const bool abExpected[] = {false, true, false};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(spTimeline->UpdateBool(afTimes[i], nullptr, bTimeline));
    ASSERT_TRUE(spPlain->UpdateBool(afTimes[i], nullptr, bPlain));
    EXPECT_EQ(bTimeline, abExpected[i]) << afTimes[i];
    EXPECT_FALSE(bPlain) << afTimes[i];
  }
}

// A looping sequence wraps from 1.9 to 0.05: the keys after the old index
// and before the new one are passed over.
TEST(NiBoolTimelineInterpolator, ReportsAPulseAcrossAWrap) {
  // At 1.9 the key in force is index 1, at 0.05 it is index 0. The keys at 1.95, 1.97 and 2 lie
  // after the old index, and the true one among them is the pulse to report.
  NiPointer<NiBoolData> spData = BoolData({{0, false}, {0.5f, false}, {1.95f, true}, {1.97f, false}, {2, false}});
  NiPointer<NiBoolTimelineInterpolator> spTimeline = new NiBoolTimelineInterpolator(spData);
  bool bValue = true;
  ASSERT_TRUE(spTimeline->UpdateBool(1.9f, nullptr, bValue));
  EXPECT_FALSE(bValue);
  ASSERT_TRUE(spTimeline->UpdateBool(0.05f, nullptr, bValue));
  EXPECT_TRUE(bValue);
  // No key lies between 0.05 and 0.1, so the pulse is reported for one update only and the held
  // false returns.
  ASSERT_TRUE(spTimeline->UpdateBool(0.1f, nullptr, bValue));
  EXPECT_FALSE(bValue);
}

// Having data, even without keys, is enough not to count as posed. Collapsing it leaves no value,
// so updates fail until a pose is set by hand.
TEST(NiPoint3Interpolator, EmptyDataIsNotPosedAndCollapsesToUnset) {
  NiPointer<NiPoint3Interpolator> spInterp = new NiPoint3Interpolator(new NiPosData);
  EXPECT_FALSE(spInterp->IsChannelPosed(0));
  spInterp->CollapseKeys();
  NiPoint3 kValue;
  EXPECT_FALSE(spInterp->UpdatePoint3(0.0f, nullptr, kValue));
  spInterp->SetPoseValue(NiPoint3(1, 2, 3));
  EXPECT_TRUE(spInterp->UpdatePoint3(4.0f, nullptr, kValue));
  EXPECT_EQ(kValue, NiPoint3(1, 2, 3));
}

TEST(NiQuaternionInterpolator, EulerKeysTakeTheirRangeFromTheAxesWithKeys) {
  auto* pkData = new NiRotData;
  // The count is 1 because a single Euler key carries the key lists of all three axes. The first
  // axis is empty and must not pull the start to 0: the range is the earliest start, 0.25, to the
  // latest end, 1.
  pkData->ReplaceKeys(animtest::EulerKey({}, {{0.5f, 0}, {1, 1}}, {{0.25f, 0}, {0.75f, 1}}), 1, Key::EULERANGLEKEY);
  NiPointer<NiQuaternionInterpolator> spInterp = new NiQuaternionInterpolator(pkData);
  float fBegin = 0.0f, fEnd = 0.0f;
  spInterp->GetKeyTimeRange(fBegin, fEnd);
  EXPECT_EQ(fBegin, 0.25f);
  EXPECT_EQ(fEnd, 1.0f);
  // A single Euler key stays keyed.
  spInterp->CollapseKeys();
  // A count of 1 does not mean a constant here, since two of the axes move between keys of their
  // own.
  EXPECT_NE(spInterp->GetData(), nullptr);
}

// Fills the position channel only, leaving rotation and scale without keys. As with the other
// builders, the caller must take hold of the raw result.
NiTransformData* PositionData(Key::KeyType eType, std::initializer_list<std::pair<float, NiPoint3>> kKeys) {
  auto* pkData = new NiTransformData;
  pkData->ReplacePosKeys(animtest::PosKeys(eType, kKeys), static_cast<uint32_t>(kKeys.size()), eType);
  return pkData;
}

// One channel with keys is enough for the update to succeed. The parts without keys or pose come
// back marked unset, so a caller must check each part before using it.
TEST(NiTransformInterpolator, RotationKeysAloneGiveATransformWithOtherPartsUnset) {
  auto* pkData = new NiTransformData;
  pkData->ReplaceRotKeys(animtest::RotKeys(Key::LINKEY, {{0, NiQuaternion::IDENTITY}, {1, NiQuaternion(0, 0, 0, 1)}}),
                         2, Key::LINKEY);
  NiPointer<NiTransformInterpolator> spInterp = new NiTransformInterpolator(pkData);
  NiQuatTransform kValue;
  ASSERT_TRUE(spInterp->UpdateTransform(0.0f, nullptr, kValue));
  EXPECT_TRUE(kValue.IsRotateValid());
  EXPECT_FALSE(kValue.IsTranslateValid());
  EXPECT_FALSE(kValue.IsScaleValid());
  NiQuaternion kFirst = kValue.GetRotate();
  EXPECT_NEAR(kFirst.w, 1.0f, 1e-3f);
  // Asking again for the same time must repeat the first result, hence the comparison without a
  // tolerance.
  EXPECT_TRUE(spInterp->UpdateTransform(0.0f, nullptr, kValue));
  EXPECT_EQ(kValue.GetRotate(), kFirst);
}

TEST(NiTransformInterpolator, CollapsesLinearConstantsButNotBezierKeys) {
  // The constant position moves into the pose before the data goes, so the channel still yields
  // (1, 2, 3) but now counts as posed.
  NiPointer<NiTransformInterpolator> spLinear = new NiTransformInterpolator(
      PositionData(Key::LINKEY, {{0, NiPoint3(1, 2, 3)}, {1, NiPoint3(1, 2, 3)}, {2, NiPoint3(1, 2, 3)}}));
  spLinear->CollapseKeys();
  EXPECT_EQ(spLinear->GetTransformData(), nullptr);
  EXPECT_EQ(spLinear->GetPoseValue().GetTranslate(), NiPoint3(1, 2, 3));
  EXPECT_TRUE(spLinear->IsChannelPosed(NiTransformInterpolator::POSITION));

  NiPointer<NiTransformInterpolator> spBezier = new NiTransformInterpolator(
      PositionData(Key::BEZKEY, {{0, NiPoint3(1, 2, 3)}, {1, NiPoint3(1, 2, 3)}, {2, NiPoint3(1, 2, 3)}}));
  spBezier->CollapseKeys();
  EXPECT_EQ(spBezier->GetChannelKeyCount(NiTransformInterpolator::POSITION), 3u);
}

// Collapsing edits the keys in place: a clone's data is left whole.
TEST(NiTransformInterpolator, DataSharedWithAnotherHolderIsNotCollapsed) {
  NiPointer<NiTransformInterpolator> spInterp =
      new NiTransformInterpolator(PositionData(Key::LINKEY, {{0, NiPoint3(1, 2, 3)}, {1, NiPoint3(1, 2, 3)}}));
  // The clone is the second holder of the data. With a single holder, the same kind of constant
  // linear keys would collapse, as in the test above.
  NiPointer<NiTransformInterpolator> spClone = static_cast<NiTransformInterpolator*>(spInterp->Clone());
  spInterp->CollapseKeys();
  EXPECT_EQ(spClone->GetChannelKeyCount(NiTransformInterpolator::POSITION), 2u);
  // Collapsing neither drops the shared data nor makes a private copy: both interpolators still
  // point to the same object.
  EXPECT_EQ(spInterp->GetTransformData(), spClone->GetTransformData());
}

TEST(NiTransformInterpolator, ChannelsAndRangesWithoutData) {
  NiPointer<NiTransformInterpolator> spInterp = new NiTransformInterpolator;
  // Both start at 1 to show that the call writes an empty range of 0 to 0.
  float fBegin = 1.0f, fEnd = 1.0f;
  spInterp->GetKeyTimeRange(fBegin, fEnd);
  EXPECT_EQ(fBegin, 0.0f);
  EXPECT_EQ(fEnd, 0.0f);
  // Index 3 is past the last channel and gives NUMKEYCONTENTS as the answer for none. Channel 2
  // reports its content type even though there is no data.
  EXPECT_EQ(spInterp->GetChannelKeyContent(3), Key::NUMKEYCONTENTS);
  EXPECT_EQ(spInterp->GetChannelKeyContent(2), Key::FLOATKEY);
  NiQuatTransform kValue;
  EXPECT_FALSE(spInterp->UpdateTransform(0.0f, nullptr, kValue));
}

}  // namespace
