// The interpolation, tangent and curve formulas of the key kinds, each
// against a value worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "StepStream.h"
#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiRotKey.h"

namespace {

using Key = NiAnimationKey;

// Keys of one kind read from hand-made bytes, derived fields filled.
struct Keys {
  Keys(uint32_t uiContent, uint32_t uiType, std::initializer_list<float> kFloats, uint32_t uiCount)
      : m_uiContent(uiContent), m_uiType(uiType), m_uiCount(uiCount) {
    vtest::Bytes kBytes;
    animtest::PutF32s(kBytes, kFloats);
    animtest::StepReader kReader(kBytes, NiNIFStream::CURRENT_VERSION);
    m_pkKeys = NiKeyFamilyTables::LoadArray(kReader.Stream(), uiContent, uiType, uiCount);
    const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(uiContent, uiType);
    if (m_pkKeys && pkKind->pfnFillDerivedValues) pkKind->pfnFillDerivedValues(m_pkKeys, uiCount, Size());
  }
  ~Keys() { NiKeyFamilyTables::DeleteArray(m_uiContent, m_uiType, m_pkKeys); }
  uint8_t Size() const { return NiKeyFamilyTables::GetKeySize(m_uiContent, m_uiType); }
  const NiKeyFamilyTables::Kind& Kind() const { return *NiKeyFamilyTables::GetKind(m_uiContent, m_uiType); }
  template <class K>
  K& At(uint32_t i) {
    return *static_cast<K*>(Key::KeyAt(m_pkKeys, i, Size()));
  }

  uint32_t m_uiContent, m_uiType, m_uiCount;
  Key* m_pkKeys = nullptr;
};

// A turn about z by the angle (radians).
NiQuaternion TurnZ(float fAngle) { return NiQuaternion(std::cos(fAngle / 2), 0.0f, 0.0f, std::sin(fAngle / 2)); }

void ExpectQuat(const NiQuaternion& kActual, const NiQuaternion& kExpected, float fTolerance, const char* pcWhat) {
  EXPECT_NEAR(kActual.w, kExpected.w, fTolerance) << pcWhat;
  EXPECT_NEAR(kActual.x, kExpected.x, fTolerance) << pcWhat;
  EXPECT_NEAR(kActual.y, kExpected.y, fTolerance) << pcWhat;
  EXPECT_NEAR(kActual.z, kExpected.z, fTolerance) << pcWhat;
}

void ExpectPoint(const NiPoint3& kActual, const NiPoint3& kExpected, const char* pcWhat) {
  EXPECT_NEAR(kActual.x, kExpected.x, 1e-5f) << pcWhat;
  EXPECT_NEAR(kActual.y, kExpected.y, 1e-5f) << pcWhat;
  EXPECT_NEAR(kActual.z, kExpected.z, 1e-5f) << pcWhat;
}

// (0, v 0, out 3) to (1, v 2, in 1): delta 2, A = 6 - 6 - 1 = -1, B = 3 + 1
// - 4 = 0; at s = 0.5: 1.5 - 0.25 = 1.25. Before the first key the walk
// extrapolates: linear (0, 0) (1, 10) at -1 gives -10.
TEST(NiKeyFormula, HermiteAndExtrapolationOfFloatKeys) {
  Keys kBezier(Key::FLOATKEY, Key::BEZKEY, {0, 0, 0, 3, 1, 2, 1, 0}, 2);
  uint32_t uiHint = 0;
  EXPECT_FLOAT_EQ(NiFloatKey::InterpolateKeys(0.5f, kBezier.m_pkKeys, Key::BEZKEY, 2, uiHint, kBezier.Size()), 1.25f);
  Keys kLinear(Key::FLOATKEY, Key::LINKEY, {0, 0, 1, 10}, 2);
  uiHint = 1;
  EXPECT_FLOAT_EQ(NiFloatKey::InterpolateKeys(-1.0f, kLinear.m_pkKeys, Key::LINKEY, 2, uiHint, kLinear.Size()), -10.0f);
  EXPECT_EQ(uiHint, 0u);
}

// Times 0, 1, 3, values 0, 2, 3; the middle key has tension, continuity and
// bias 0.5: (1 - T) / 2 = 0.25, prev 2, next 1,
//   in  = 0.25 (1.5 * 0.5 * 1 + 0.5 * 1.5 * 2) * 2 * 1 / 3 = 0.375,
//   out = 0.25 (0.5 * 0.5 * 1 + 1.5 * 1.5 * 2) * 2 * 2 / 3 = 1.58333;
// the first key mirrors its neighbour: in = out = 2; the last: 1. At 0.5:
// Hermite(0.5, 0, 2, 2, 0.375) = 1 + 1.625 / 4 - 1.625 / 8 = 1.203125.
TEST(NiKeyFormula, TCBFloatTangentsWeighTheirIntervals) {
  Keys kKeys(Key::FLOATKEY, Key::TCBKEY, {0, 0, 0, 0, 0, 1, 2, 0.5f, 0.5f, 0.5f, 3, 3, 0, 0, 0}, 3);
  ASSERT_TRUE(kKeys.m_pkKeys);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(1).m_InTan, 0.375f);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(1).m_OutTan, 1.5833333f);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(0).m_InTan, 2.0f);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(0).m_OutTan, 2.0f);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(2).m_InTan, 1.0f);
  EXPECT_FLOAT_EQ(kKeys.At<NiTCBFloatKey>(2).m_OutTan, 1.0f);
  EXPECT_FLOAT_EQ(NiFloatKey::InterpolateKeysClamped(0.5f, kKeys.m_pkKeys, Key::TCBKEY, 3, kKeys.Size()), 1.203125f);
}

// P0 (0, 0, 0) out (1, 0, 0), P1 (1, 1, 0) in (0, 1, 0): A = (1, 2, 0),
// B = (-1, -1, 0). At s = 0.5: P = (0.625, 0.375, 0), D1 = (1.25, 1.25, 0),
// D2 = (-1, 1, 0), curvature 2.5 / 3.125 = 0.8, normal along (-1, 1, 0),
// binormal (0, 0, 1). Over the samples the largest curvature is 4, at both
// ends (D1 (1, 0, 0), D2 (2, 4, 0); D1 (0, 1, 0), D2 (-4, -2, 0)).
TEST(NiKeyFormula, BezierPositionCoefficientsDerivativesAndFrame) {
  Keys kKeys(Key::POSKEY, Key::BEZKEY, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0}, 2);
  ASSERT_TRUE(kKeys.m_pkKeys);
  const NiBezPosKey& kFirst = kKeys.At<NiBezPosKey>(0);
  const NiBezPosKey& kSecond = kKeys.At<NiBezPosKey>(1);
  ExpectPoint(kFirst.m_A, NiPoint3(1, 2, 0), "A");
  ExpectPoint(kFirst.m_B, NiPoint3(-1, -1, 0), "B");
  ExpectPoint(kSecond.m_A, NiPoint3(0, 0, 0), "last A");
  ExpectPoint(NiPosKey::InterpolateKeysClamped(0.5f, kKeys.m_pkKeys, Key::BEZKEY, 2, kKeys.Size()),
              NiPoint3(0.625f, 0.375f, 0), "value");
  NiPoint3 kD1, kD2;
  kKeys.Kind().pfnInterpolateD1(0.5f, &kFirst, &kSecond, &kD1);
  kKeys.Kind().pfnInterpolateD2(0.5f, &kFirst, &kSecond, &kD2);
  ExpectPoint(kD1, NiPoint3(1.25f, 1.25f, 0), "first derivative");
  ExpectPoint(kD2, NiPoint3(-1, 1, 0), "second derivative");
  EXPECT_FLOAT_EQ(kKeys.Kind().pfnCurvature(kKeys.m_pkKeys, 2), 4.0f);

  NiPoint3 kTangent, kNormal, kBinormal;
  float fCurvature = 0.0f;
  NiPosKey::FrenetFrame(0.5f, &kFirst, &kSecond, Key::BEZKEY, kTangent, kNormal, kBinormal, fCurvature);
  const float fHalf = std::sqrt(0.5f);
  EXPECT_FLOAT_EQ(fCurvature, 0.8f);
  ExpectPoint(kTangent, NiPoint3(fHalf, fHalf, 0), "tangent");
  ExpectPoint(kNormal, NiPoint3(-fHalf, fHalf, 0), "normal");
  ExpectPoint(kBinormal, NiPoint3(0, 0, 1), "binormal");

  // Linear: the first derivative is the segment, the second zero.
  Keys kLinear(Key::POSKEY, Key::LINKEY, {0, 1, 2, 3, 1, 5, 5, 5}, 2);
  kLinear.Kind().pfnInterpolateD1(0.25f, &kLinear.At<NiPosKey>(0), &kLinear.At<NiPosKey>(1), &kD1);
  kLinear.Kind().pfnInterpolateD2(0.25f, &kLinear.At<NiPosKey>(0), &kLinear.At<NiPosKey>(1), &kD2);
  ExpectPoint(kD1, NiPoint3(4, 3, 2), "linear first derivative");
  ExpectPoint(kD2, NiPoint3(0, 0, 0), "linear second derivative");
}

// Turns about z by 0, 90 and 180 degrees at times 0, 1, 2 (L = log of a
// quarter turn = (0, 0, 0, pi/4)).
// TCB, all parameters 0: the middle key's controls are the key itself (TS =
// TD = L); the first key has itself as previous (wA = 0, wB = 1, TD = L), so
// both of its controls are q0 exp(-L / 2), a turn by -45 degrees; the last
// key's are a turn by 180 + 45. Squad at 0.5 of the first segment: midpoint
// of 45 (keys) and 22.5 ((-45 + 90) / 2), a turn by 33.75 degrees.
// Bezier: a_0 = q0 exp(-L / 4) (a turn by -22.5), a_1 = q1 (the logs
// cancel); squad at 0.5: midpoint of 45 and 33.75, a turn by 39.375.
TEST(NiKeyFormula, RotationControlQuaternionsAndSquad) {
  const float fQuarter = static_cast<float>(M_PI / 2);
  const float fDegree = static_cast<float>(M_PI / 180);
  std::initializer_list<float> kTCB = {0, 1, 0, 0, 0, 0, 0, 0,
                                       1, std::cos(fQuarter / 2), 0, 0, std::sin(fQuarter / 2), 0, 0, 0,
                                       2, 0, 0, 0, 1, 0, 0, 0};
  Keys kKeys(Key::ROTKEY, Key::TCBKEY, kTCB, 3);
  ASSERT_TRUE(kKeys.m_pkKeys);
  ExpectQuat(kKeys.At<NiTCBRotKey>(1).m_kA, TurnZ(fQuarter), 1e-5f, "middle outgoing");
  ExpectQuat(kKeys.At<NiTCBRotKey>(1).m_kB, TurnZ(fQuarter), 1e-5f, "middle incoming");
  ExpectQuat(kKeys.At<NiTCBRotKey>(0).m_kA, TurnZ(-45 * fDegree), 1e-5f, "first outgoing");
  ExpectQuat(kKeys.At<NiTCBRotKey>(0).m_kB, TurnZ(-45 * fDegree), 1e-5f, "first incoming");
  ExpectQuat(kKeys.At<NiTCBRotKey>(2).m_kA, TurnZ(225 * fDegree), 1e-5f, "last outgoing");
  ExpectQuat(NiRotKey::InterpolateKeysClamped(0.5f, kKeys.m_pkKeys, Key::TCBKEY, 3, kKeys.Size()),
             TurnZ(33.75f * fDegree), 2e-3f, "TCB squad");

  Keys kBezier(Key::ROTKEY, Key::BEZKEY,
               {0, 1, 0, 0, 0, 1, std::cos(fQuarter / 2), 0, 0, std::sin(fQuarter / 2), 2, 0, 0, 0, 1}, 3);
  ASSERT_TRUE(kBezier.m_pkKeys);
  ExpectQuat(kBezier.At<NiBezRotKey>(0).m_kIntQuat, TurnZ(-22.5f * fDegree), 1e-5f, "first control");
  ExpectQuat(kBezier.At<NiBezRotKey>(1).m_kIntQuat, TurnZ(fQuarter), 1e-5f, "middle control");
  ExpectQuat(NiRotKey::InterpolateKeysClamped(0.5f, kBezier.m_pkKeys, Key::BEZKEY, 3, kBezier.Size()),
             TurnZ(39.375f * fDegree), 2e-3f, "Bezier squad");
}

// X and Y a quarter turn, no Z keys: half angles 45, 45, 0 degrees give
// w = 0.5, x = 0.5, y = 0.5, z = -0.5.
TEST(NiKeyFormula, EulerAnglesCombineZYX) {
  const float fQuarter = static_cast<float>(M_PI / 2);
  vtest::Bytes kBytes;
  for (int iAxis = 0; iAxis < 2; ++iAxis) {
    vtest::PutU32(kBytes, 1);
    vtest::PutU32(kBytes, Key::LINKEY);
    animtest::PutF32s(kBytes, {0, fQuarter});
  }
  vtest::PutU32(kBytes, 0);
  animtest::StepReader kReader(kBytes, NiNIFStream::CURRENT_VERSION);
  Key* pkKeys = NiKeyFamilyTables::LoadArray(kReader.Stream(), Key::ROTKEY, Key::EULERANGLEKEY, 1);
  ASSERT_TRUE(pkKeys);
  uint32_t uiHint = 0;
  const uint8_t ucSize = NiKeyFamilyTables::GetKeySize(Key::ROTKEY, Key::EULERANGLEKEY);
  ExpectQuat(NiRotKey::InterpolateKeys(3.0f, pkKeys, Key::EULERANGLEKEY, 1, uiHint, ucSize),
             NiQuaternion(0.5f, 0.5f, 0.5f, -0.5f), 1e-6f, "euler");
  NiKeyFamilyTables::DeleteArray(Key::ROTKEY, Key::EULERANGLEKEY, pkKeys);
}

// Inserting into TCB keys clears the new key's parameters and fills the
// tangents again: values 0, 4 at 0, 2 with a key at 1 (value 2 on the
// curve) are then Catmull-Rom, in = out = 2 everywhere. A hold key takes
// the value held there.
TEST(NiKeyFormula, InsertedKeysTakeTheCurveAndTheirKindsFields) {
  Keys kTCB(Key::FLOATKEY, Key::TCBKEY, {0, 0, 0, 0, 0, 2, 4, 0, 0, 0}, 2);
  ASSERT_TRUE(kTCB.Kind().pfnInsertKey(1.0f, kTCB.m_pkKeys, kTCB.m_uiCount));
  ASSERT_EQ(kTCB.m_uiCount, 3u);
  const NiTCBFloatKey& kNew = kTCB.At<NiTCBFloatKey>(1);
  EXPECT_FLOAT_EQ(kNew.m_fValue, 2.0f);
  EXPECT_EQ(kNew.m_fTension, 0.0f);
  EXPECT_EQ(kNew.m_fContinuity, 0.0f);
  EXPECT_EQ(kNew.m_fBias, 0.0f);
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(kTCB.At<NiTCBFloatKey>(i).m_InTan, 2.0f) << i;
    EXPECT_FLOAT_EQ(kTCB.At<NiTCBFloatKey>(i).m_OutTan, 2.0f) << i;
  }

  Keys kHold(Key::POSKEY, Key::HOLDKEY, {0, 1, 1, 1, 2, 5, 5, 5}, 2);
  ASSERT_TRUE(kHold.Kind().pfnInsertKey(1.5f, kHold.m_pkKeys, kHold.m_uiCount));
  ExpectPoint(kHold.At<NiPosKey>(1).m_Pos, NiPoint3(1, 1, 1), "held value");
}

}  // namespace
