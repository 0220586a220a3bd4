// Controller sequence records of the older file versions, hand-made.
#include <gtest/gtest.h>

#include "StepStream.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiInterpController.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

bool SequenceTestLoad(NiNIFStream& kStream, const char* pcFixture) {
  vtest::Bytes kBytes = vtest::Fixture(pcFixture);
  return kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
}

TEST(NiControllerSequenceStream, PaletteOffsetsBecomeTextsAndBadOnesNone) {
  NiNIFStream kStream;
  ASSERT_TRUE(SequenceTestLoad(kStream, "engine/animation/tests/data/sequence_palette_tags.nif.hex"))
      << kStream.GetLastErrorMessage();
  auto* pkSequence = NiDynamicCast<NiControllerSequence>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkSequence);
  EXPECT_STREQ(pkSequence->GetName(), "Walk");
  EXPECT_EQ(pkSequence->GetCycleType(), NiControllerSequence::CLAMP);
  const NiControllerSequence::TargetTag& kTag = pkSequence->GetTag(0);
  EXPECT_STREQ(kTag.m_kObjectName, "Bone0");
  EXPECT_STREQ(kTag.m_kControllerType, "NiTransformController");
  EXPECT_FALSE(kTag.m_kPropertyType.Exists());
  EXPECT_FALSE(kTag.m_kControllerID.Exists());
  EXPECT_FALSE(kTag.m_kInterpolatorID.Exists());
}

TEST(NiControllerSequenceStream, OldLayoutsTurnControllersIntoSlots) {
  NiNIFStream kStream;
  ASSERT_TRUE(SequenceTestLoad(kStream, "engine/animation/tests/data/old_sequence.nif.hex"))
      << kStream.GetLastErrorMessage();
  auto* pkSequence = NiDynamicCast<NiControllerSequence>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkSequence);
  EXPECT_EQ(pkSequence->GetBeginKeyTime(), 0.0f);
  EXPECT_EQ(pkSequence->GetEndKeyTime(), 2.0f);
  EXPECT_EQ(pkSequence->GetInterpolatorCount(), 2u);
  EXPECT_STREQ(pkSequence->GetTag(0).m_kObjectName, "Bone0");
  EXPECT_STREQ(pkSequence->GetTag(1).m_kObjectName, "Bone1");
  EXPECT_STREQ(pkSequence->GetTag(1).m_kControllerType, "NiAlphaController");
  ASSERT_TRUE(pkSequence->GetControllerAt(1));
  EXPECT_EQ(pkSequence->GetControllerAt(1)->GetHiKeyTime(), 2.0f);
  EXPECT_EQ(pkSequence->GetControllerAt(0)->GetHiKeyTime(), 1.0f);
}

// 10.1.0.110: after the two links of a slot, one more link and a 16-bit
// value; tags are five counted strings before 10.1.0.113; a phase float
// before 10.3.0.1.
TEST(NiControllerSequenceStream, ReadsTheSlotExtrasOf10_1_0_110) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);  // group
  vtest::PutU32(kBytes, 4);
  kBytes.insert(kBytes.end(), {'W', 'a', 'l', 'k'});
  vtest::PutU32(kBytes, 1);           // capacity
  vtest::PutU32(kBytes, 0);           // grow step
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // interpolator
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // controller
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // the further link
  vtest::PutU16(kBytes, 7);           // the 16-bit value
  vtest::PutU32(kBytes, 3);
  kBytes.insert(kBytes.end(), {'H', 'i', 'p'});
  for (int i = 0; i < 4; ++i) vtest::PutU32(kBytes, 0);  // empty texts
  animtest::PutF32s(kBytes, {1.0f});
  vtest::PutU32(kBytes, 0xFFFFFFFF);                    // text keys
  vtest::PutU32(kBytes, 0);                             // loop
  animtest::PutF32s(kBytes, {2.0f, 0.0f, 0.0f, 3.0f});  // frequency, phase, range
  vtest::PutU32(kBytes, 0xFFFFFFFF);                    // manager
  vtest::PutU32(kBytes, 0);                             // accumulation root: empty
  animtest::StepReader kReader(kBytes, animtest::V10_1_0_110);
  NiPointer<NiControllerSequence> spSequence = new NiControllerSequence;
  spSequence->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_STREQ(spSequence->GetTag(0).m_kObjectName, "Hip");
  EXPECT_EQ(spSequence->GetFrequency(), 2.0f);
  EXPECT_EQ(spSequence->GetEndKeyTime(), 3.0f);
}

TEST(NiControllerSequenceStream, RefusesASlotCountPastTheBytes) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);  // name: empty
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  vtest::PutU32(kBytes, 0);
  animtest::StepReader kReader(kBytes, animtest::V20_2_0_8);
  NiPointer<NiControllerSequence> spSequence = new NiControllerSequence;
  spSequence->LoadFromStream(kReader.Stream());
  EXPECT_TRUE(kReader.Stream().LoadFailed());
  EXPECT_EQ(spSequence->GetCapacity(), 0u);
}

}  // namespace
