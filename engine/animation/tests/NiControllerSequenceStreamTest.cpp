// Controller sequence records of the older file versions, hand-made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "StepStream.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiInterpController.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDefaultAVObjectPalette.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

bool SequenceTestLoad(NiNIFStream& kStream, const char* pcFixture) {
  vtest::Bytes kBytes = vtest::Fixture(pcFixture);
  return kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
}

TEST(NiControllerSequenceStream, PaletteOffsetsBecomeTexts) {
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

// A file of version 20.0.0.4: one sequence of one slot whose object name is
// the palette text at uiOffset (the other four texts none), then a palette
// whose buffer holds kBuffer and which says uiUsed bytes of it are used.
vtest::Bytes PaletteOffsetFile(uint32_t uiOffset, const std::string& kBuffer, uint32_t uiUsed) {
  vtest::Bytes kBytes = vtest::TextBytes("Deduduru File Format, Version 20.0.0.4\n");
  vtest::PutU32(kBytes, 0x14000004);
  kBytes.push_back(1);       // little-endian
  vtest::PutU32(kBytes, 0);  // user version
  vtest::PutU32(kBytes, 2);  // objects
  vtest::PutU16(kBytes, 2);  // classes
  for (const char* pcClass : {"NiControllerSequence", "NiStringPalette"}) {
    vtest::PutU32(kBytes, static_cast<uint32_t>(std::strlen(pcClass)));
    kBytes.insert(kBytes.end(), pcClass, pcClass + std::strlen(pcClass));
  }
  vtest::PutU16(kBytes, 0);
  vtest::PutU16(kBytes, 1);
  vtest::PutU32(kBytes, 0);  // groups
  vtest::PutU32(kBytes, 0);  // sequence name: empty
  vtest::PutU32(kBytes, 1);  // capacity
  vtest::PutU32(kBytes, 0);  // grow step
  for (uint32_t uiValue : {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, uiOffset}) vtest::PutU32(kBytes, uiValue);
  for (int i = 0; i < 4; ++i) vtest::PutU32(kBytes, 0xFFFFFFFF);  // property type .. interpolator id
  animtest::PutF32s(kBytes, {1.0f});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // text keys
  vtest::PutU32(kBytes, 0);           // loop
  animtest::PutF32s(kBytes, {1.0f, 0.0f, 1.0f});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // manager
  vtest::PutU32(kBytes, 0);           // accumulation root: empty
  vtest::PutU32(kBytes, 1);           // string palette: object 1
  vtest::PutU32(kBytes, static_cast<uint32_t>(kBuffer.size()));
  kBytes.insert(kBytes.end(), kBuffer.begin(), kBuffer.end());
  vtest::PutU32(kBytes, uiUsed);
  vtest::PutU32(kBytes, 1);  // one top-level object
  vtest::PutU32(kBytes, 0);
  return kBytes;
}

// The offset must lie inside the used part, the used part inside the
// buffer, and a terminator must end the text there; anything else is a
// damaged file, never an empty name.
TEST(NiControllerSequenceStream, PaletteOffsetsOutsideTheUsedTextsAreRefused) {
  const std::string kBuffer("Hip\0Leg\0", 8);
  struct Case {
    const char* pcName;
    uint32_t uiOffset, uiUsed;
    const char* pcText;  // null: refused
  } akCases[] = {
      {"second text", 4, 8, "Leg"},
      {"offset at the used length", 8, 8, nullptr},
      {"offset past the used length", 64, 8, nullptr},
      {"used length past the buffer", 4, 9, nullptr},
      {"text not ended inside the used part", 4, 6, nullptr},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    const vtest::Bytes kBytes = PaletteOffsetFile(kCase.uiOffset, kBuffer, kCase.uiUsed);
    NiNIFStream kStream;
    const bool bLoaded = kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
    ASSERT_EQ(bLoaded, kCase.pcText != nullptr) << kStream.GetLastErrorMessage();
    if (!bLoaded) {
      EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
      continue;
    }
    auto* pkSequence = NiDynamicCast<NiControllerSequence>(kStream.GetObjectAt(0));
    ASSERT_TRUE(pkSequence);
    EXPECT_STREQ(pkSequence->GetTag(0).m_kObjectName, kCase.pcText);
  }
}

// From 10.1.0.113 to 20.1.0.0 a sequence links its string palette after
// the accumulation-root name even without slots; the next sequence's links
// follow it.
TEST(NiControllerSequenceStream, SequencesWithoutSlotsStillLinkTheirPalette) {
  for (const char* pcFixture : {"engine/animation/tests/data/empty_sequences_10.1.0.113.nif.hex",
                                "engine/animation/tests/data/empty_sequences_20.1.0.0.nif.hex"}) {
    SCOPED_TRACE(pcFixture);
    NiNIFStream kStream;
    ASSERT_TRUE(SequenceTestLoad(kStream, pcFixture)) << kStream.GetLastErrorMessage();
    ASSERT_EQ(kStream.GetObjectCount(), 2u);
    const char* apcNames[] = {"A", "B"};
    for (uint32_t i = 0; i < 2; ++i) {
      auto* pkSequence = NiDynamicCast<NiControllerSequence>(kStream.GetObjectAt(i));
      ASSERT_TRUE(pkSequence);
      EXPECT_STREQ(pkSequence->GetName(), apcNames[i]);
      EXPECT_EQ(pkSequence->GetCapacity(), 0u);
      EXPECT_EQ(pkSequence->GetEndKeyTime(), 1.0f);
    }
  }
}

// Without a stored palette the manager makes one over its target, in which
// its sequences find their objects.
TEST(NiControllerSequenceStream, AnOldManagerMakesItsOwnObjectPalette) {
  NiNIFStream kStream;
  ASSERT_TRUE(SequenceTestLoad(kStream, "engine/animation/tests/data/old_controller_manager.nif.hex"))
      << kStream.GetLastErrorMessage();
  auto* pkRoot = NiDynamicCast<NiAVObject>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkRoot);
  auto* pkManager = NiDynamicCast<NiControllerManager>(pkRoot->GetControllers());
  ASSERT_TRUE(pkManager);
  ASSERT_TRUE(pkManager->GetObjectPalette());
  EXPECT_EQ(pkManager->GetObjectPalette()->GetAVObject("Root"), pkRoot);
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
