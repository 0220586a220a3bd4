// Blend interpolators: entry bookkeeping, weight normalisation, the blends
// of each value kind and root-motion accumulation.
#include <gtest/gtest.h>

#include <vector>

#include "KeyBuilders.h"
#include "StepStream.h"
#include "engine/animation/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiBlendQuaternionInterpolator.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiQuaternionInterpolator.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;

// The arguments of one AddInterpInfo call, in the order in which they are passed.
struct EntryCase {
  float fWeight;
  int8_t cPriority;
  float fEase;
};

struct NormalizeCase {
  const char* pcName;
  std::vector<EntryCase> kEntries;
  bool bOnlyHighest;
  float fThreshold;
  // Expected share of each entry, in the order the entries were added.
  std::vector<float> kExpected;
};

TEST(NiBlendInterpolator, NormalizesWeightsByPriorityWeightAndEase) {
  const NormalizeCase akCases[] = {
      {"equal priorities", {{1, 0, 1}, {3, 0, 1}}, false, 0.0f, {0.25f, 0.75f}},
      {"equal priorities, only the highest", {{1, 0, 1}, {3, 0, 1}}, true, 0.0f, {0.0f, 1.0f}},
      {"higher priority fully eased in", {{1, 5, 1}, {9, 3, 1}}, false, 0.0f, {1.0f, 0.0f}},
      {"priorities 5 and 3, ease 0.5 and 1", {{1, 5, 0.5f}, {1, 3, 1}}, false, 0.0f, {1.0f / 3, 2.0f / 3}},
      {"no weight at all", {{0, 0, 1}, {0, 0, 1}}, false, 0.0f, {0.0f, 0.0f}},
      {"priorities 2, 2, 1", {{1, 2, 1}, {1, 2, 0.5f}, {1, 1, 1}}, false, 0.0f, {2.0f / 3, 1.0f / 3, 0.0f}},
      {"threshold 0.3", {{0.6f, 0, 1}, {0.25f, 0, 1}, {0.15f, 0, 1}}, false, 0.3f, {1.0f, 0.0f, 0.0f}},
  };
  for (const NormalizeCase& kCase : akCases) {
    NiPointer<NiBlendFloatInterpolator> spBlend = new NiBlendFloatInterpolator(false, kCase.fThreshold, 2);
    spBlend->SetOnlyUseHighestWeight(kCase.bOnlyHighest);
    for (const EntryCase& kEntry : kCase.kEntries) {
      spBlend->AddInterpInfo(new NiFloatInterpolator(1.0f), kEntry.fWeight, kEntry.cPriority, kEntry.fEase);
    }
    // GetNormalizedWeight reads what this call computed, so it has to come after the last entry is
    // added. The tests below that update a blend leave this step to the update.
    spBlend->NormalizeWeights();
    for (uint8_t i = 0; i < kCase.kExpected.size(); ++i) {
      EXPECT_NEAR(spBlend->GetNormalizedWeight(i), kCase.kExpected[i], 1e-6f) << kCase.pcName << " entry " << int(i);
    }
  }
}

TEST(NiBlendInterpolator, KeepsTheSingleEntryShortcut) {
  NiPointer<NiBlendFloatInterpolator> spBlend = new NiBlendFloatInterpolator(true, 0.0f, 2);
  NiPointer<NiFloatInterpolator> spFirst = new NiFloatInterpolator(1.0f);
  uint8_t ucFirst = spBlend->AddInterpInfo(spFirst, 1.0f);
  // While one entry is in use, the blend remembers its index. A second entry makes the index
  // invalid, and removing one of the two has to bring it back for the entry that remains.
  EXPECT_EQ(spBlend->GetSingleIdx(), ucFirst);
  spBlend->SetTime(2.0f, ucFirst);
  uint8_t ucSecond = spBlend->AddInterpInfo(new NiFloatInterpolator(2.0f), 1.0f);
  EXPECT_EQ(spBlend->GetSingleIdx(), NiBlendInterpolator::INVALID_INDEX);
  spBlend->SetTime(3.0f, ucSecond);
  EXPECT_EQ(spBlend->RemoveInterpInfo(ucFirst), spFirst);
  EXPECT_EQ(spBlend->GetSingleIdx(), ucSecond);
  // The two entries got different times, 2 and 3, so this shows that the remaining entry kept its
  // own.
  EXPECT_EQ(spBlend->GetTime(ucSecond), 3.0f);
}

TEST(NiBlendInterpolator, EntriesGrowByTwoUpTo255) {
  // Starts without room for entries, so the array grows on the way. From 254 a step of two would
  // reach 256, which a byte can't hold, so the last step stops at 255. Indices then run from 0 to
  // 254.
  NiPointer<NiBlendFloatInterpolator> spBlend = new NiBlendFloatInterpolator(false, 0.0f, 0);
  for (int i = 0; i < 255; ++i) ASSERT_EQ(spBlend->AddInterpInfo(new NiFloatInterpolator(1.0f), 1.0f), i);
  EXPECT_EQ(spBlend->GetArraySize(), 255u);
  // A refused interpolator is not kept by the blend, so this pointer has to own it.
  NiPointer<NiFloatInterpolator> spExtra = new NiFloatInterpolator(1.0f);
  EXPECT_EQ(spBlend->AddInterpInfo(spExtra, 1.0f), NiBlendInterpolator::INVALID_INDEX);
  EXPECT_EQ(spBlend->GetInterpCount(), 255u);
}

// Weights 1 and 1; the second source has no value.
TEST(NiBlendFloatInterpolator, AFailingSourceLeavesTheOthersWeight) {
  NiPointer<NiBlendFloatInterpolator> spBlend = new NiBlendFloatInterpolator(false, 0.0f, 2);
  spBlend->AddInterpInfo(new NiFloatInterpolator(4.0f), 1.0f);
  // INVALID_FLOAT marks a source without a value. Each share is 0.5, so the first gives 4 * 0.5 =
  // 2, and dividing by the 0.5 that really contributed restores 4. Without that division the
  // result would sink towards 0.
  spBlend->AddInterpInfo(new NiFloatInterpolator(NiInterpolator::INVALID_FLOAT), 1.0f);
  float fValue = 0.0f;
  ASSERT_TRUE(spBlend->UpdateFloat(0.0f, nullptr, fValue));
  EXPECT_FLOAT_EQ(fValue, 4.0f);
}

TEST(NiBlendBoolInterpolator, IsTrueFromHalfTheWeight) {
  // The true source has 0.5 of the weight and then 0.4. Exactly half counts as true.
  const float afTrueWeights[] = {0.5f, 0.4f};
  const bool abExpected[] = {true, false};
  for (int i = 0; i < 2; ++i) {
    NiPointer<NiBlendBoolInterpolator> spBlend = new NiBlendBoolInterpolator(false, 0.0f, 2);
    spBlend->AddInterpInfo(new NiBoolInterpolator(true), afTrueWeights[i]);
    spBlend->AddInterpInfo(new NiBoolInterpolator(false), 1.0f - afTrueWeights[i]);
    // Starts as the opposite of the expected value, so an update that writes nothing fails the
    // test.
    bool bValue = !abExpected[i];
    ASSERT_TRUE(spBlend->UpdateBool(0.0f, nullptr, bValue));
    EXPECT_EQ(bValue, abExpected[i]) << afTrueWeights[i];
  }
}

TEST(NiBlendQuaternionInterpolator, OppositeSignsBlendToTheSameRotation) {
  NiQuaternion kQ(0.6f, 0.8f, 0.0f, 0.0f);
  NiPointer<NiBlendQuaternionInterpolator> spBlend = new NiBlendQuaternionInterpolator(false, 0.0f, 2);
  spBlend->AddInterpInfo(new NiQuaternionInterpolator(kQ), 1.0f);
  // A quaternion and its negative are the same rotation. Added as they are, the two halves would
  // cancel to zero, so the blend must first turn one of them to the side of the other.
  spBlend->AddInterpInfo(new NiQuaternionInterpolator(-kQ), 1.0f);
  NiQuaternion kValue;
  ASSERT_TRUE(spBlend->UpdateQuaternion(0.0f, nullptr, kValue));
  EXPECT_NEAR(kValue.w, kQ.w, 1e-6f);
  EXPECT_NEAR(kValue.x, kQ.x, 1e-6f);
}

TEST(NiBlendTransformInterpolator, UnsetPartsTakeTheirWeightOut) {
  NiPointer<NiBlendTransformInterpolator> spBlend = new NiBlendTransformInterpolator(false, 0.0f, 2);
  // Only the translation is set; rotation and scale stay invalid in this source.
  NiQuatTransform kMoveOnly;
  kMoveOnly.SetTranslate(NiPoint3(2, 0, 0));
  spBlend->AddInterpInfo(new NiTransformInterpolator(kMoveOnly), 1.0f);
  spBlend->AddInterpInfo(new NiTransformInterpolator(NiQuatTransform(NiPoint3(4, 0, 0), NiQuaternion::IDENTITY, 3.0f)),
                         1.0f);
  NiQuatTransform kValue;
  ASSERT_TRUE(spBlend->UpdateTransform(0.0f, nullptr, kValue));
  // Both sources have a translation, so it is (2 + 4) / 2 = 3. The scale comes from the second
  // source alone and must stay 3; counting the missing one would halve it.
  EXPECT_EQ(kValue.GetTranslate(), NiPoint3(3, 0, 0));
  EXPECT_FLOAT_EQ(kValue.GetScale(), 3.0f);
  EXPECT_TRUE(kValue.IsRotateValid());
}

// A source moving 10 units over [0, 1] that loops: after the wrap the
// root keeps going from 10 instead of jumping back to 0.
TEST(NiBlendAccumTransformInterpolator, RootMotionContinuesAcrossALoop) {
  auto* pkData = new NiTransformData;
  pkData->ReplacePosKeys(animtest::PosKeys(Key::LINKEY, {{0, NiPoint3(0, 0, 0)}, {1, NiPoint3(10, 0, 0)}}), 2,
                         Key::LINKEY);
  NiPointer<NiBlendAccumTransformInterpolator> spBlend = new NiBlendAccumTransformInterpolator(false, 0.0f, 2);
  spBlend->AddInterpInfo(new NiTransformInterpolator(pkData), 1.0f);
  // The order of the times matters, because the blend adds the movement since the previous update.
  // From 0.9 to 0.1 the source covers 1 unit to its end and 1 from its start, so 9 becomes 11; the
  // step to 0.6 adds 5 more.
  const float afTimes[] = {0.0f, 0.5f, 0.9f, 0.1f, 0.6f};
  const float afExpected[] = {0.0f, 5.0f, 9.0f, 11.0f, 16.0f};
  for (int i = 0; i < 5; ++i) {
    // A new transform for each step, so the accumulated motion can come only from the blend.
    NiQuatTransform kValue;
    ASSERT_TRUE(spBlend->UpdateTransform(afTimes[i], nullptr, kValue)) << afTimes[i];
    EXPECT_NEAR(kValue.GetTranslate().x, afExpected[i], 1e-4f) << afTimes[i];
  }
}

// Array size 300 in the 16-bit count of a 10.1.0.109 file: no byte counts it.
TEST(NiBlendInterpolator, RefusesMoreEntriesThanAByteCounts) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);  // group
  vtest::PutU16(kBytes, 300);
  vtest::PutU16(kBytes, 2);
  // An entry of this version takes 20 bytes: source link, two floats, a 32-bit priority and a
  // float. With room for 300 entries the load can't fail merely for want of bytes. Cut down to a
  // byte, 300 would be 44 and the remaining fields would be read from the wrong place.
  kBytes.resize(kBytes.size() + 300 * 20, 0);
  animtest::StepReader kReader(kBytes, animtest::V10_1_0_109);
  NiPointer<NiBlendFloatInterpolator> spBlend = new NiBlendFloatInterpolator;
  spBlend->LoadFromStream(kReader.Stream());
  EXPECT_TRUE(kReader.Stream().LoadFailed());
  EXPECT_EQ(spBlend->GetArraySize(), 0u);
}

// A single index past the entries of a current file.
TEST(NiBlendInterpolator, RefusesASingleIndexOutsideItsEntries) {
  // This is the current layout, where flags, entry count and single index take one byte each. One
  // entry means that 0 is the one index in range.
  vtest::Bytes kBytes = {0, 1};  // flags, one entry
  animtest::PutF32(kBytes, 0.0f);
  kBytes.insert(kBytes.end(), {0, 7, 0, 0});  // no source, single index 7
  animtest::PutF32s(kBytes, {0, 0, 0, 0});
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::PutF32s(kBytes, {0, 0});
  kBytes.push_back(0);
  animtest::PutF32(kBytes, 0);
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::PutF32(kBytes, 0);  // the float value
  animtest::StepReader kReader(kBytes);
  NiPointer<NiBlendFloatInterpolator> spBlend = new NiBlendFloatInterpolator;
  spBlend->LoadFromStream(kReader.Stream());
  EXPECT_TRUE(kReader.Stream().LoadFailed());
  // The index 7 must not stay behind after the failed load, as it would point past the entries.
  EXPECT_EQ(spBlend->GetSingleIdx(), NiBlendInterpolator::INVALID_INDEX);
}

// One entry in use whose single index names none, and an entry linking
// the blend itself: both files are refused.
TEST(NiBlendInterpolator, RefusesFilesWhoseEntriesCannotBeTheSingleSource) {
  for (const char* pcFixture : {"engine/animation/tests/data/blend_single_index_none.nif.hex",
                                "engine/animation/tests/data/blend_entry_self.nif.hex"}) {
    SCOPED_TRACE(pcFixture);
    const vtest::Bytes kBytes = vtest::Fixture(pcFixture);
    // These cases need a whole file, since a link from an entry to its blend has a meaning only
    // among a file's objects. Each fixture gets its own stream, so the error read below belongs to
    // it.
    NiNIFStream kStream;
    EXPECT_FALSE(kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size())));
    EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
  }
}

}  // namespace

namespace {

// Before 10.1.0.110 counts, indices and priorities are wide.
TEST(NiBlendInterpolator, ReadsTheWideFieldsOfOldFiles) {
  // The fields must follow the exact order and widths of this version, since nothing in the bytes
  // marks where one ends.
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);           // group
  vtest::PutU16(kBytes, 1);           // one entry
  vtest::PutU16(kBytes, 2);           // growth step, dropped
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no source
  animtest::PutF32s(kBytes, {1.0f, 0.5f});
  // As a signed 32-bit number this is the smallest there is. It has to be clamped to -128; keeping
  // the low byte would turn it into 0, a middling priority.
  vtest::PutU32(kBytes, 0x80000000);  // priority: the lowest
  animtest::PutF32(kBytes, 1.0f);
  kBytes.push_back(1);  // manager-controlled
  animtest::PutF32(kBytes, 0.25f);
  kBytes.push_back(0);                // not only the highest
  vtest::PutU16(kBytes, 0);           // no source in use
  // The 16-bit mark for no single entry must become the byte-sized INVALID_INDEX.
  vtest::PutU16(kBytes, 0xFFFF);      // no single entry
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no single source
  animtest::PutF32(kBytes, 0.0f);
  // The highest priority in use, followed by the next one, which is clamped like the entry's
  // priority above.
  vtest::PutU32(kBytes, 5);
  vtest::PutU32(kBytes, 0x80000000);
  animtest::PutF32(kBytes, 7.0f);  // the float value
  animtest::StepReader kReader(kBytes, animtest::V10_1_0_109);
  NiPointer<NiBlendFloatInterpolator> spBlend = new NiBlendFloatInterpolator;
  spBlend->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  // Reading exactly to the end shows that no field was taken with the wrong width, even where the
  // values happen to be zero.
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spBlend->GetArraySize(), 1u);
  EXPECT_EQ(spBlend->GetPriority(0), -128);
  EXPECT_TRUE(spBlend->GetManagerControlled());
  EXPECT_FLOAT_EQ(spBlend->GetWeightThreshold(), 0.25f);
  EXPECT_EQ(spBlend->GetSingleIdx(), NiBlendInterpolator::INVALID_INDEX);
  EXPECT_EQ(spBlend->GetHighPriority(), 5);
  EXPECT_EQ(spBlend->GetNextPriority(), -128);
}

}  // namespace
