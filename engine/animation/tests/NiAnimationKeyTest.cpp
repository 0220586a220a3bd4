// Key kinds through the registry: layouts, evaluation, derived values,
// insertion and the arrays' ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "StepStream.h"
#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiColorKey.h"
#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosKey.h"

namespace {

using Key = NiAnimationKey;

// An array of the kind read from hand-made bytes.
struct LoadedKeys {
  // The reader lives only as long as this constructor, so the failure flag and the byte count are
  // copied out of it. Derived values are filled last, because they are computed from keys already
  // loaded. Size() can be called here since the content and type were set in the initialiser list.
  LoadedKeys(uint32_t uiContent, uint32_t uiType, const vtest::Bytes& kBytes, uint32_t uiCount,
             uint32_t uiVersion = NiNIFStream::CURRENT_VERSION)
      : m_uiContent(uiContent), m_uiType(uiType), m_uiCount(uiCount) {
    animtest::StepReader kReader(kBytes, uiVersion);
    m_pkKeys = NiKeyFamilyTables::LoadArray(kReader.Stream(), uiContent, uiType, uiCount);
    m_bFailed = kReader.Stream().LoadFailed();
    m_uiBytesRead = kReader.BytesRead();
    const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(uiContent, uiType);
    // Testing the array first matters: after a refused load pkKind may be null, and the short
    // circuit keeps it from being dereferenced.
    if (m_pkKeys && pkKind->pfnFillDerivedValues) pkKind->pfnFillDerivedValues(m_pkKeys, uiCount, Size());
  }
  // The base pointer doesn't tell the real key class, so the array is deleted through its content
  // and type. After a refused load the pointer passed is null.
  ~LoadedKeys() { NiKeyFamilyTables::DeleteArray(m_uiContent, m_uiType, m_pkKeys); }
  uint8_t Size() const { return NiKeyFamilyTables::GetKeySize(m_uiContent, m_uiType); }
  template <class K>
  K& At(uint32_t i) {
    // Keys differ in size by kind, so the step is Size() bytes and not sizeof(Key). K must be the
    // class that belongs to the content and type, as the cast is unchecked.
    return *static_cast<K*>(Key::KeyAt(m_pkKeys, i, Size()));
  }

  // Inserting keys changes m_uiCount in place, so read it again after such a call.
  uint32_t m_uiContent, m_uiType, m_uiCount;
  Key* m_pkKeys = nullptr;
  bool m_bFailed = false;
  uint32_t m_uiBytesRead = 0;
};

vtest::Bytes Floats(std::initializer_list<float> kValues) {
  vtest::Bytes kBytes;
  animtest::PutF32s(kBytes, kValues);
  return kBytes;
}

// uiHint goes in as the segment to try first and comes out as the segment used.
float FloatAt(LoadedKeys& kKeys, float fTime, uint32_t& uiHint) {
  return NiFloatKey::InterpolateKeys(fTime, kKeys.m_pkKeys, kKeys.m_uiType, kKeys.m_uiCount, uiHint, kKeys.Size());
}

TEST(NiKeyFamilyTables, RegistersExactlyTheEngineKinds) {
  std::vector<uint32_t> kSlots;
  // A slot is content * 6 + type, so 36 slots cover six contents of six types. Slot 23, for
  // example, is content 3 with type 5.
  for (uint32_t uiSlot = 0; uiSlot < 36; ++uiSlot) {
    if (NiKeyFamilyTables::GetKind(uiSlot / 6, uiSlot % 6)) kSlots.push_back(uiSlot);
  }
  std::vector<uint32_t> kExpected = {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 30, 35};
  EXPECT_EQ(kSlots, kExpected);
  // A slot that is already taken refuses a second registration and keeps its old entry, as the
  // size of 8 on the next line shows.
  EXPECT_FALSE(NiKeyFamilyTables::RegisterKeyKind(Key::FLOATKEY, Key::LINKEY, NiKeyFamilyTables::Kind()));
  EXPECT_EQ(NiKeyFamilyTables::GetKeySize(Key::FLOATKEY, Key::LINKEY), 8u);
  // A combination without a kind reports size 0, so a caller must not step through an array with
  // it.
  EXPECT_EQ(NiKeyFamilyTables::GetKeySize(Key::FLOATKEY, Key::EULERANGLEKEY), 0u);
}

TEST(NiKeyFamilyTables, EmptyArraysGiveTheContentDefaults) {
  // With a count of zero the null array isn't touched. The defaults are zero, the identity
  // rotation, opaque black and false.
  EXPECT_EQ(NiFloatKey::InterpolateKeysClamped(1.0f, nullptr, Key::LINKEY, 0, 8), 0.0f);
  EXPECT_EQ(NiPosKey::InterpolateKeysClamped(1.0f, nullptr, Key::LINKEY, 0, 16), NiPoint3(0, 0, 0));
  EXPECT_EQ(NiRotKey::InterpolateKeysClamped(1.0f, nullptr, Key::LINKEY, 0, 20), NiQuaternion::IDENTITY);
  EXPECT_EQ(NiColorKey::InterpolateKeysClamped(1.0f, nullptr, Key::LINKEY, 0, 20), NiColorA(0, 0, 0, 1));
  EXPECT_FALSE(NiBoolKey::InterpolateKeysClamped(1.0f, nullptr, Key::HOLDKEY, 0, 8));
}

TEST(NiFloatKey, LinearKeysInterpolateAndTheHintFollowsTheTime) {
  LoadedKeys kKeys(Key::FLOATKEY, Key::LINKEY, Floats({0, 0, 1, 10, 3, 30}), 3);
  ASSERT_TRUE(kKeys.m_pkKeys);
  // Three keys of a time and a value, four bytes each, make 24.
  EXPECT_EQ(kKeys.m_uiBytesRead, 24u);
  uint32_t uiHint = 0;
  // Time 2 is halfway from the key at 1 to the key at 3, so the value is 10 + 0.5 * 20 = 20 and
  // the hint is the left key's index.
  EXPECT_FLOAT_EQ(FloatAt(kKeys, 2.0f, uiHint), 20.0f);
  EXPECT_EQ(uiHint, 1u);
  // The hint stands at 1 from the call before, so the search has to go back as well as forward.
  EXPECT_FLOAT_EQ(FloatAt(kKeys, 0.5f, uiHint), 5.0f);
  EXPECT_EQ(uiHint, 0u);
  EXPECT_FLOAT_EQ(FloatAt(kKeys, 3.0f, uiHint), 30.0f);
  EXPECT_FLOAT_EQ(NiFloatKey::InterpolateKeysClamped(-1.0f, kKeys.m_pkKeys, Key::LINKEY, 3, 8), 0.0f);
  EXPECT_FLOAT_EQ(NiFloatKey::InterpolateKeysClamped(9.0f, kKeys.m_pkKeys, Key::LINKEY, 3, 8), 30.0f);
}

TEST(NiFloatKey, HoldKeysSwitchExactlyAtTheNextKey) {
  LoadedKeys kKeys(Key::FLOATKEY, Key::HOLDKEY, Floats({0, 1, 1, 2, 2, 3}), 3);
  uint32_t uiHint = 0;
  EXPECT_FLOAT_EQ(FloatAt(kKeys, 0.999f, uiHint), 1.0f);
  EXPECT_FLOAT_EQ(FloatAt(kKeys, 1.0f, uiHint), 2.0f);
  EXPECT_FLOAT_EQ(FloatAt(kKeys, 1.5f, uiHint), 2.0f);
}

// Two keys sharing a time would divide 0 by 0; the later key holds.
TEST(NiFloatKey, KeysOfEqualTimesGiveTheLaterKey) {
  LoadedKeys kKeys(Key::FLOATKEY, Key::LINKEY, Floats({0, 0, 1, 5, 1, 7, 2, 9}), 4);
  // The hint points straight at the segment between the two keys at time 1, which has no length.
  uint32_t uiHint = 1;
  float fValue = FloatAt(kKeys, 1.0f, uiHint);
  EXPECT_EQ(uiHint, 1u);
  EXPECT_FLOAT_EQ(fValue, 7.0f);
  EXPECT_FLOAT_EQ(FloatAt(kKeys, 0.5f, uiHint), 2.5f);
}

// Zero tension, continuity and bias at even spacing: Catmull-Rom tangents.
TEST(NiFloatKey, TCBKeysOfZeroParametersAreCatmullRom) {
  // Each key is a time, a value and three parameters. The values 0, 1, 4, 9 give inner tangents of
  // half the difference between the neighbours: (4 - 0) / 2 = 2 and (9 - 1) / 2 = 4.
  LoadedKeys kKeys(Key::FLOATKEY, Key::TCBKEY, Floats({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 2, 4, 0, 0, 0, 3, 9, 0, 0, 0}), 4);
  ASSERT_TRUE(kKeys.m_pkKeys);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(1).m_InTan, 2.0f);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(1).m_OutTan, 2.0f);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(2).m_InTan, 4.0f);
  // The ends mirror their neighbour.
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(0).m_OutTan, 1.0f);
  // An end key has one neighbour, so its tangent is the plain difference: 1 - 0 = 1 at the start
  // and 9 - 4 = 5 here.
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(3).m_InTan, 5.0f);
}

TEST(NiFloatKey, InsertingIntoBezierKeysKeepsTheCurve) {
  LoadedKeys kKeys(Key::FLOATKEY, Key::BEZKEY, Floats({0, 0, 0, 3, 2, 1, -1, 0}), 2);
  std::vector<float> kBefore;
  // Nine samples from 0 to 2 are taken before the insertion, because it changes the array in
  // place. The arguments after the array are key type, key count and key size.
  for (int i = 0; i <= 8; ++i) kBefore.push_back(NiFloatKey::InterpolateKeysClamped(i * 0.25f, kKeys.m_pkKeys, 2, 2, 16));
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(Key::FLOATKEY, Key::BEZKEY);
  ASSERT_TRUE(pkKind->pfnInsertKey(0.5f, kKeys.m_pkKeys, kKeys.m_uiCount));
  EXPECT_EQ(kKeys.m_uiCount, 3u);
  // A key already stands at 0.5, so the second call returns false and leaves the count alone.
  EXPECT_FALSE(pkKind->pfnInsertKey(0.5f, kKeys.m_pkKeys, kKeys.m_uiCount));
  EXPECT_EQ(kKeys.m_uiCount, 3u);
  // The segment from 0 to 2 is now split into lengths of 0.5 and 1.5. The curve stays the same
  // only if the tangents fit the new lengths, and samples on both sides of the split would show a
  // mismatch.
  for (int i = 0; i <= 8; ++i) {
    EXPECT_NEAR(NiFloatKey::InterpolateKeysClamped(i * 0.25f, kKeys.m_pkKeys, 2, 3, 16), kBefore[i], 1e-5f) << i;
  }
}

TEST(NiKeyFamilyTables, EnsureKeysAtEndsAddsEndKeysWithTheEndValues) {
  // A single key is left as it is, although no key stands at the end time 2.
  LoadedKeys kOne(Key::FLOATKEY, Key::LINKEY, Floats({0, 4}), 1);
  NiKeyFamilyTables::EnsureKeysAtEnds(Key::FLOATKEY, Key::LINKEY, kOne.m_pkKeys, kOne.m_uiCount, 0.0f, 2.0f);
  EXPECT_EQ(kOne.m_uiCount, 1u);

  LoadedKeys kKeys(Key::FLOATKEY, Key::LINKEY, Floats({0.5f, 1, 1.5f, 3}), 2);
  // The added keys repeat the nearest value and don't extend the slope. The line through both keys
  // would give 0 at time 0 and 4 at time 2, but the new keys hold 1 and 3.
  NiKeyFamilyTables::EnsureKeysAtEnds(Key::FLOATKEY, Key::LINKEY, kKeys.m_pkKeys, kKeys.m_uiCount, 0.0f, 2.0f);
  ASSERT_EQ(kKeys.m_uiCount, 4u);
  EXPECT_EQ(kKeys.At<NiFloatKey>(0).m_fTime, 0.0f);
  EXPECT_EQ(kKeys.At<NiFloatKey>(0).m_fValue, 1.0f);
  EXPECT_EQ(kKeys.At<NiFloatKey>(3).m_fTime, 2.0f);
  EXPECT_EQ(kKeys.At<NiFloatKey>(3).m_fValue, 3.0f);
}

TEST(NiKeyFamilyTables, CopyKeysInRangeRebasesTheKeysOfTheWindow) {
  vtest::Bytes kBytes;
  for (float fTime : {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}) {
    animtest::PutF32(kBytes, fTime);
    // In the stream a bool key is a four-byte time and one byte for the value. Just the key at 1.5
    // is true, which identifies it after the copy.
    kBytes.push_back(fTime == 1.5f);
  }
  LoadedKeys kKeys(Key::BOOLKEY, Key::HOLDKEY, kBytes, 5);
  uint32_t uiCount = 0;
  // Both ends of the window count, so the keys at 1, 1.5 and 2 are copied and their times become
  // 0, 0.5 and 1.
  Key* pkCopy = NiKeyFamilyTables::CopyKeysInRange(Key::BOOLKEY, Key::HOLDKEY, kKeys.m_pkKeys, 5, 1.0f, 2.0f, uiCount);
  ASSERT_EQ(uiCount, 3u);
  auto* pkBools = static_cast<NiBoolKey*>(pkCopy);
  EXPECT_EQ(pkBools[0].m_fTime, 0.0f);
  EXPECT_EQ(pkBools[1].m_fTime, 0.5f);
  EXPECT_TRUE(pkBools[1].m_bBool);
  EXPECT_EQ(pkBools[2].m_fTime, 1.0f);
  // The copy belongs to the caller and must be deleted with the same content and type.
  NiKeyFamilyTables::DeleteArray(Key::BOOLKEY, Key::HOLDKEY, pkCopy);
}

TEST(NiRotKey, ConsecutiveKeysAreBroughtIntoOneHemisphere) {
  // The dot product of the two rotations is -0.8, so the second is negated. It stays the same
  // rotation, but blending then takes the short way round.
  LoadedKeys kKeys(Key::ROTKEY, Key::LINKEY, Floats({0, 1, 0, 0, 0, 1, -0.8f, 0, 0, -0.6f}), 2);
  EXPECT_EQ(kKeys.At<NiRotKey>(1).m_kQuat, NiQuaternion(0.8f, 0, 0, 0.6f));
}

TEST(NiRotKey, EulerKeysOfOldFilesSkipFourBytesAndSaveInTheCurrentForm) {
  vtest::Bytes kCurrent;
  // An axis without keys is just its zero count. The key type follows only where the count is not
  // zero.
  vtest::PutU32(kCurrent, 0);                     // X: no keys
  vtest::PutU32(kCurrent, 0);                     // Y: no keys
  vtest::PutU32(kCurrent, 2);                     // Z: two keys
  vtest::PutU32(kCurrent, Key::LINKEY);
  animtest::PutF32s(kCurrent, {0, 0, 1, static_cast<float>(M_PI)});
  // The values of these four bytes are arbitrary and must not affect the loaded key.
  vtest::Bytes kOld = {0xAA, 0xBB, 0xCC, 0xDD};
  kOld.insert(kOld.end(), kCurrent.begin(), kCurrent.end());

  // The count is 1 although Z has two keys: one Euler key holds the key lists of its three axes.
  LoadedKeys kNew(Key::ROTKEY, Key::EULERANGLEKEY, kCurrent, 1);
  LoadedKeys kOlder(Key::ROTKEY, Key::EULERANGLEKEY, kOld, 1, animtest::V10_1_0_103);
  ASSERT_TRUE(kNew.m_pkKeys && kOlder.m_pkKeys);
  EXPECT_EQ(kOlder.m_uiBytesRead, kNew.m_uiBytesRead + 4);
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(Key::ROTKEY, Key::EULERANGLEKEY);
  EXPECT_TRUE(pkKind->pfnIsEqual(*kNew.m_pkKeys, *kOlder.m_pkKeys));
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { pkKind->pfnSaveArray(kStream, kOlder.m_pkKeys, 1); }),
            kCurrent);

  // Half a turn about Z at t = 0.5: a quarter turn.
  uint32_t uiHint = 0;
  // Z is linear from 0 to pi, so at 0.5 the angle is pi / 2. A quaternion stores half the angle,
  // hence pi / 4 below.
  NiQuaternion kQuat = NiRotKey::InterpolateKeys(0.5f, kNew.m_pkKeys, Key::EULERANGLEKEY, 1, uiHint, kNew.Size());
  EXPECT_NEAR(kQuat.w, std::cos(M_PI / 4), 1e-6);
  EXPECT_NEAR(kQuat.z, std::sin(M_PI / 4), 1e-6);
}

TEST(NiPosKey, HoldDerivativePointsBackAndCurvatureUsesTheSquaredLength) {
  LoadedKeys kHold(Key::POSKEY, Key::HOLDKEY, Floats({0, 1, 2, 3, 1, 5, 5, 5}), 2);
  NiPoint3 kD1;
  NiKeyFamilyTables::GetKind(Key::POSKEY, Key::HOLDKEY)->pfnInterpolateD1(0.5f, &kHold.At<NiPosKey>(0), &kHold.At<NiPosKey>(1), &kD1);
  // The result is the first key minus the second: 1 - 5, 2 - 5 and 3 - 5. The time of 0.5 plays no
  // part.
  EXPECT_EQ(kD1, NiPoint3(-4, -3, -2));

  // D1 = (2, 2s, 0), D2 = (0, 2, 0): the largest |D1 x D2| / |D1|^2 is 1 at s = 0.
  NiBezPosKey akKeys[2];
  // At s = 0 the cross product has length 4 and |D1|^2 is 4, giving 1; at s = 1 it is 4 / 8 = 0.5.
  // Dividing by the cube of the length would give 0.5 at s = 0, so the expected 1 tells the two
  // formulas apart.
  akKeys[0].m_OutTan = NiPoint3(2, 0, 0);
  akKeys[0].m_A = NiPoint3(0, 1, 0);
  akKeys[1].m_fTime = 1.0f;
  EXPECT_FLOAT_EQ(NiKeyFamilyTables::GetKind(Key::POSKEY, Key::BEZKEY)->pfnCurvature(akKeys, 2), 1.0f);
}

TEST(NiPosKey, AStraightBezierSegmentHasNoCurvature) {
  // Tangents along the segment from (0, 0, 0) to (3, 0, 0).
  LoadedKeys kKeys(Key::POSKEY, Key::BEZKEY, Floats({0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 1, 3, 0, 0, 3, 0, 0, 0, 0, 0}), 2);
  EXPECT_FLOAT_EQ(NiKeyFamilyTables::GetKind(Key::POSKEY, Key::BEZKEY)->pfnCurvature(kKeys.m_pkKeys, 2), 0.0f);
  NiPoint3 kTangent, kNormal, kBinormal;
  // Starts below any real curvature, so the 0 expected later must have been written by the call.
  float fCurvature = -1.0f;
  NiPosKey::FrenetFrame(0.5f, &kKeys.At<NiPosKey>(0), &kKeys.At<NiPosKey>(1), Key::BEZKEY, kTangent, kNormal,
                        kBinormal, fCurvature);
  EXPECT_EQ(fCurvature, 0.0f);
  EXPECT_EQ(kTangent, NiPoint3(1, 0, 0));
  // A straight line has no normal of its own, so the frame falls back to a direction perpendicular
  // to the tangent.
  EXPECT_EQ(kNormal, NiPoint3(0, -1, 0));
  EXPECT_FLOAT_EQ(NiPosKey::InterpolateKeysClamped(0.5f, kKeys.m_pkKeys, Key::BEZKEY, 2, kKeys.Size()).x, 1.5f);
}

// One request for an array that must fail to load; pcName identifies the case in a failure
// message.
struct RefusedCase {
  const char* pcName;
  uint32_t uiContent, uiType, uiCount;
};

// No file can hold these: kinds without a reader, and more keys than bytes.
TEST(NiKeyFamilyTables, RefusesArraysNoFileCanHold) {
  const RefusedCase akCases[] = {
      {"float base kind", Key::FLOATKEY, Key::BASEKEY, 3},
      {"Euler floats", Key::FLOATKEY, Key::EULERANGLEKEY, 1},
      {"type past the table", Key::FLOATKEY, 9, 1},
      {"linear bools", Key::BOOLKEY, Key::LINKEY, 1},
      {"count past the bytes", Key::FLOATKEY, Key::LINKEY, 0xFFFFFFFF},
      {"Euler count past the bytes", Key::ROTKEY, Key::EULERANGLEKEY, 0x40000000},
  };
  // The bytes hold six floats, so both huge counts must be refused before memory is taken for
  // them. An Euler key needs at least three counts, 12 bytes, and 0x40000000 * 12 is 0 in 32 bits,
  // so a product of that width would look small enough. Type 9 must be checked against the six
  // types by itself, as content * 6 + 9 falls into the slots of the next content.
  for (const RefusedCase& kCase : akCases) {
    LoadedKeys kKeys(kCase.uiContent, kCase.uiType, Floats({0, 1, 2, 3, 4, 5}), kCase.uiCount);
    EXPECT_EQ(kKeys.m_pkKeys, nullptr) << kCase.pcName;
    EXPECT_TRUE(kKeys.m_bFailed) << kCase.pcName;
  }
}

}  // namespace
