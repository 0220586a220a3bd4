/*
 * Checks how text keys are edited and loaded, and how a string palette is loaded and written back.
 * The key tests start from ThreeKeys or from hand-built bytes run through a StepReader. The
 * palette tests compare the written bytes whole, so a changed length field shows as well as
 * changed text.
 */
#include "engine/animation/NiTextKeyExtraData.h"

#include <gtest/gtest.h>

#include "StepStream.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/system/NiPointer.h"

namespace {

// The caller must put the result in an NiPointer at once, since nothing else here holds the new
// object.
NiTextKeyExtraData* ThreeKeys() {
  auto* pkData = new NiTextKeyExtraData;
  const NiTextKey akKeys[] = {{0.0f, "A"}, {1.0f, "B"}, {2.0f, "C"}};
  pkData->AddKeys(akKeys, 3);
  return pkData;
}

TEST(NiTextKeyExtraData, RemovingAKeyMovesTheLastIntoItsPlace) {
  NiPointer<NiTextKeyExtraData> spData = ThreeKeys();
  spData->RemoveKey(NiTextKey(0.0f, "A"));
  ASSERT_EQ(spData->GetNumKeys(), 2u);
  // C, the last key, fills slot 0 and B stays in slot 1, so removal does not keep the keys in time
  // order.
  EXPECT_EQ(spData->GetKeyAt(0), NiTextKey(2.0f, "C"));
  EXPECT_EQ(spData->GetKeyAt(1), NiTextKey(1.0f, "B"));
}

TEST(NiTextKeyExtraData, KeysMatchByTimeAndText) {
  NiPointer<NiTextKeyExtraData> spData = ThreeKeys();
  // Time 1 belongs to B and text A to the key at 0, so no single key matches both and nothing
  // changes.
  spData->ChangeKeyTime(NiTextKey(1.0f, "A"), 9.0f);
  spData->RemoveKey(NiTextKey(2.0f, "B"));
  EXPECT_EQ(spData->GetNumKeys(), 3u);
  EXPECT_EQ(spData->GetKeyAt(0).GetTime(), 0.0f);
  spData->ChangeKeyTime(NiTextKey(1.0f, "B"), 9.0f);
  EXPECT_EQ(spData->GetKeyAt(1).GetTime(), 9.0f);
}

// Name, count, then per key its time and text: inline before 20.1.0.1.
TEST(NiTextKeyExtraData, OlderFilesHoldTheTextsInline) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);  // no name
  vtest::PutU32(kBytes, 1);
  animtest::PutF32(kBytes, 0.5f);
  vtest::PutU32(kBytes, 3);
  kBytes.insert(kBytes.end(), {'h', 'i', 't'});
  animtest::StepReader kReader(kBytes, animtest::V20_0_0_5);
  NiPointer<NiTextKeyExtraData> spData = new NiTextKeyExtraData;
  spData->LoadFromStream(kReader.Stream());
  // Equal counts show that the load neither stopped early nor ran past the text, which has a
  // length of 3 and no terminator.
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  ASSERT_EQ(spData->GetNumKeys(), 1u);
  EXPECT_EQ(spData->GetKeyAt(0), NiTextKey(0.5f, "hit"));
}

TEST(NiTextKeyExtraData, ACountBeyondTheFileFailsTheLoad) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no name
  // The count promises 268,435,456 keys, yet no bytes follow it.
  vtest::PutU32(kBytes, 0x10000000);
  animtest::StepReader kReader(kBytes);
  NiPointer<NiTextKeyExtraData> spData = new NiTextKeyExtraData;
  spData->LoadFromStream(kReader.Stream());
  EXPECT_TRUE(kReader.Stream().LoadFailed());
  EXPECT_EQ(spData->GetNumKeys(), 0u);
}

// Size 6, "ab\0cd\0", used 3: written as 3, "ab\0", 3.
TEST(NiStringPalette, IsWrittenAsTheBytesInUse) {
  vtest::Bytes kBytes = {6, 0, 0, 0, 'a', 'b', 0, 'c', 'd', 0, 3, 0, 0, 0};
  animtest::StepReader kReader(kBytes);
  NiPointer<NiStringPalette> spPalette = new NiStringPalette;
  spPalette->LoadFromStream(kReader.Stream());
  EXPECT_EQ(spPalette->GetBufferSize(), 6u);
  EXPECT_EQ(spPalette->GetUsedLength(), 3u);
  vtest::Bytes kWritten = {3, 0, 0, 0, 'a', 'b', 0, 3, 0, 0, 0};
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spPalette->SaveToStream(kStream); }), kWritten);
}

// A used length past the buffer would write bytes it does not have.
TEST(NiStringPalette, AUsedLengthPastTheBufferIsClampedWhenWritten) {
  // The buffer holds 2 bytes but claims 200 in use, so both written lengths become 2.
  vtest::Bytes kBytes = {2, 0, 0, 0, 'a', 0, 200, 0, 0, 0};
  animtest::StepReader kReader(kBytes);
  NiPointer<NiStringPalette> spPalette = new NiStringPalette;
  spPalette->LoadFromStream(kReader.Stream());
  vtest::Bytes kWritten = {2, 0, 0, 0, 'a', 0, 2, 0, 0, 0};
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spPalette->SaveToStream(kStream); }), kWritten);
}

}  // namespace
