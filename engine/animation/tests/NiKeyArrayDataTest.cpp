// The key data objects: their stream form, key replacement and range copies.
#include <gtest/gtest.h>

#include "KeyBuilders.h"
#include "StepStream.h"
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosData.h"
#include "engine/animation/NiRotData.h"
#include "engine/animation/NiTransformData.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;

// Names are relative to this folder's data directory, so a test passes just the file name.
vtest::Bytes DataFixture(const char* pcName) { return vtest::Fixture(std::string("engine/animation/tests/data/") + pcName); }

// Linear keys (0, 0) and (1, 1).
TEST(NiFloatData, ReadsAndWritesTheKeyLayout) {
  vtest::Bytes kBytes = DataFixture("float_data_linear.hex");
  animtest::StepReader kReader(kBytes);
  NiPointer<NiFloatData> spData = new NiFloatData;
  spData->LoadFromStream(kReader.Stream());
  // Stops here on a failed load, since GetKeyAt(1) below needs two keys to be present.
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(spData->GetNumKeys(), 2u);
  EXPECT_EQ(spData->GetKeyType(), Key::LINKEY);
  EXPECT_FLOAT_EQ(NiFloatKey::ValueOf(spData->GetKeyAt(1)), 1.0f);
  // Saving must reproduce the input byte for byte, so the fixture can hold nothing after its last
  // key.
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spData->SaveToStream(kStream); }), kBytes);
}

TEST(NiFloatData, ACountOfZeroHoldsNoTypeAndNoKeys) {
  // The first four bytes are the count. The 0xAA after them must stay unread: a loader that went
  // on to look for a type would move past byte 4.
  vtest::Bytes kBytes = {0, 0, 0, 0, 0xAA};
  animtest::StepReader kReader(kBytes);
  NiPointer<NiFloatData> spData = new NiFloatData;
  spData->LoadFromStream(kReader.Stream());
  EXPECT_EQ(kReader.BytesRead(), 4u);
  EXPECT_EQ(spData->GetNumKeys(), 0u);
  EXPECT_EQ(spData->GetKeys(), nullptr);
}

// One bad header; the count goes into the stream ahead of the type.
struct MalformedCase {
  const char* pcName;
  uint32_t uiCount, uiType;
};

// A kind no file holds, or more keys than bytes: the load fails and the
// data stays empty.
TEST(NiFloatData, RefusesKeysNoFileCanHold) {
  const MalformedCase akCases[] = {{"type 0 with 3 keys", 3, 0}, {"count 0xFFFFFFFF", 0xFFFFFFFF, 1},
                                   {"Euler floats", 1, 4}, {"type 7", 1, 7}};
  for (const MalformedCase& kCase : akCases) {
    vtest::Bytes kBytes;
    vtest::PutU32(kBytes, kCase.uiCount);
    vtest::PutU32(kBytes, kCase.uiType);
    // Six floats are 24 bytes, room for three time and value pairs. Type 0 with 3 keys therefore
    // can't fail merely for lack of bytes, while the count 0xFFFFFFFF can't fit.
    animtest::PutF32s(kBytes, {0, 1, 2, 3, 4, 5});
    animtest::StepReader kReader(kBytes);
    NiPointer<NiFloatData> spData = new NiFloatData;
    spData->LoadFromStream(kReader.Stream());
    EXPECT_TRUE(kReader.Stream().LoadFailed()) << kCase.pcName;
    EXPECT_EQ(spData->GetNumKeys(), 0u) << kCase.pcName;
    EXPECT_EQ(spData->GetKeys(), nullptr) << kCase.pcName;
  }
}

TEST(NiKeyArrayData, FloatDataNeedsAKeyTypeButPositionDataDoesNot) {
  NiPointer<NiFloatData> spFloats = new NiFloatData;
  Key* pkFloatKeys = animtest::FloatKeys(Key::LINKEY, {{0, 1}});
  // The refused call leaves the array with the caller, so the test deletes it below, under the
  // LINKEY type it was built with.
  spFloats->ReplaceKeys(pkFloatKeys, 1, Key::BASEKEY);
  EXPECT_EQ(spFloats->GetNumKeys(), 0u);
  NiKeyFamilyTables::DeleteArray(Key::FLOATKEY, Key::LINKEY, pkFloatKeys);

  NiPointer<NiPosData> spPoints = new NiPosData;
  spPoints->ReplaceKeys(animtest::PosKeys(Key::LINKEY, {{0, NiPoint3(1, 2, 3)}}), 1, Key::BASEKEY);
  EXPECT_EQ(spPoints->GetNumKeys(), 1u);
  // The key size follows the type given to ReplaceKeys, BASEKEY, and not the LINKEY the array was
  // built with.
  EXPECT_EQ(spPoints->GetKeySize(), NiKeyFamilyTables::GetKeySize(Key::POSKEY, Key::BASEKEY));
  spPoints->ReplaceKeys(nullptr, 0, Key::BASEKEY);
}

TEST(NiKeyArrayData, CopyKeyRangeMakesNewDataEvenWhenEmpty) {
  NiPointer<NiFloatData> spEmpty = new NiFloatData;
  NiPointer<NiFloatData> spCopy = spEmpty->CopyKeyRange(0.0f, 1.0f);
  // An empty source still yields a separate object, so callers get neither null nor the source
  // itself.
  EXPECT_NE(spCopy, spEmpty);
  EXPECT_EQ(spCopy->GetNumKeys(), 0u);

  NiPointer<NiFloatData> spData = new NiFloatData;
  spData->ReplaceKeys(animtest::FloatKeys(Key::LINKEY, {{0, 0}, {1, 10}, {2, 20}, {3, 30}}), 4, Key::LINKEY);
  // Both ends of the range are inclusive: the keys at 1 and 2 are copied, those at 0 and 3 are
  // left out.
  spCopy = spData->CopyKeyRange(1.0f, 2.0f);
  ASSERT_EQ(spCopy->GetNumKeys(), 2u);
  // Times in the copy count from the start of the range: the source key (2, 20) becomes (1, 20),
  // as 2 - 1 = 1. The value is unchanged.
  EXPECT_EQ(spCopy->GetKeyAt(1)->m_fTime, 1.0f);
  EXPECT_EQ(NiFloatKey::ValueOf(spCopy->GetKeyAt(1)), 20.0f);
}

// Files before 10.1.0.104 store no type: the keys hold.
TEST(NiBoolData, OldFilesImplyHoldKeys) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);  // the object's group (files of that age)
  vtest::PutU32(kBytes, 2);
  animtest::PutF32(kBytes, 0.0f);
  kBytes.push_back(1);
  animtest::PutF32(kBytes, 1.0f);
  kBytes.push_back(0);
  // The version given to the reader selects the old layout; the bytes themselves don't carry it.
  animtest::StepReader kReader(kBytes, animtest::V10_1_0_103);
  NiPointer<NiBoolData> spData = new NiBoolData;
  spData->LoadFromStream(kReader.Stream());
  // 4 for the group, 4 for the count and 2 * (4 + 1) for the keys, each a float time and a
  // one-byte value. Reading a type as well would break this sum.
  EXPECT_EQ(kReader.BytesRead(), 18u);
  EXPECT_EQ(spData->GetKeyType(), Key::HOLDKEY);
  EXPECT_EQ(spData->GetNumKeys(), 2u);
}

// Rotation, position and scale channels in that order, each a count and,
// with keys, a type and the keys.
TEST(NiTransformData, ReadsItsThreeChannelsInStoredOrder) {
  vtest::Bytes kBytes = DataFixture("transform_data.hex");
  animtest::StepReader kReader(kBytes);
  NiPointer<NiTransformData> spData = new NiTransformData;
  spData->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spData->GetRotKeys().GetNumKeys(), 1u);
  // An empty channel in the middle checks that the scale channel is still found when position
  // stores a count alone.
  EXPECT_EQ(spData->GetPosKeys().GetNumKeys(), 0u);
  EXPECT_EQ(spData->GetScaleKeys().GetNumKeys(), 2u);
  EXPECT_EQ(spData->GetScaleKeys().GetKeyType(), Key::HOLDKEY);
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spData->SaveToStream(kStream); }), kBytes);
}

}  // namespace
