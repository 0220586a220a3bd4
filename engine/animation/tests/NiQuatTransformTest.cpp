/*
 * Checks the arithmetic and the stream form of a transform made of translation, rotation and
 * scale, each of which may be unset. A part is unset when its numbers hold a sentinel, and the
 * operations have to carry that state through instead of calculating with it. The tests are
 * independent of each other and build their inputs from small values whose results can be worked
 * out by hand.
 */
#include "engine/animation/NiQuatTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "StepStream.h"

namespace {

constexpr float UNSET_PART = NiQuatTransform::INVALID;

// A turn about Z by an angle in radians. A quaternion holds the cosine and sine of half the angle,
// with w first.
NiQuaternion AboutZ(float fAngle) { return NiQuaternion(std::cos(fAngle / 2), 0.0f, 0.0f, std::sin(fAngle / 2)); }

void ExpectPoint(const NiPoint3& kPoint, float fX, float fY, float fZ) {
  EXPECT_NEAR(kPoint.x, fX, 1e-5f);
  EXPECT_NEAR(kPoint.y, fY, 1e-5f);
  EXPECT_NEAR(kPoint.z, fZ, 1e-5f);
}

TEST(NiQuatTransform, DefaultIsWhollyUnset) {
  NiQuatTransform kTransform;
  EXPECT_TRUE(kTransform.IsTransformInvalid());
  EXPECT_EQ(kTransform.GetRotate().w, UNSET_PART);
  EXPECT_EQ(kTransform.GetTranslate().z, UNSET_PART);
}

// The child's translation takes both scales: (1, 0, 0) + 2 * 3 * Rz(90) (1, 0, 0).
TEST(NiQuatTransform, ApplyParentScalesTheChildTranslationByBothScales) {
  // The quarter turn takes (1, 0, 0) to (0, 1, 0), times 6 is (0, 6, 0), and the parent's own
  // translation makes it (1, 6, 0).
  NiQuatTransform kParent(NiPoint3(1, 0, 0), AboutZ(static_cast<float>(M_PI / 2)), 2.0f);
  NiQuatTransform kChild(NiPoint3(1, 0, 0), NiQuaternion::IDENTITY, 3.0f);
  NiQuatTransform kResult = NiQuatTransform::ApplyParent(kParent, kChild);
  ExpectPoint(kResult.GetTranslate(), 1.0f, 6.0f, 0.0f);
  EXPECT_FLOAT_EQ(kResult.GetScale(), 6.0f);
}

TEST(NiQuatTransform, ApplyParentOfTheInverseParentIsTheIdentity) {
  // With a scale of 1, the inverse translation is the parent's, negated and turned back, so the
  // two cancel.
  NiQuatTransform kParent(NiPoint3(4, -2, 7), AboutZ(0.7f), 1.0f);
  NiQuatTransform kResult = NiQuatTransform::ApplyParent(kParent, NiQuatTransform::InvertParent(kParent));
  ExpectPoint(kResult.GetTranslate(), 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(kResult.GetRotate().w, 1.0f, 1e-6f);
  EXPECT_NEAR(kResult.GetRotate().z, 0.0f, 1e-6f);
}

// A part of the result needs that part on both sides. One side has only scale and the other only
// translation, so nothing is left.
TEST(NiQuatTransform, ComposeOfDisjointPartsIsWhollyUnset) {
  NiQuatTransform kScaleOnly;
  kScaleOnly.SetScale(2.0f);
  NiQuatTransform kTranslateOnly;
  kTranslateOnly.SetTranslate(NiPoint3(1, 2, 3));
  EXPECT_TRUE(NiQuatTransform::Compose(kScaleOnly, kTranslateOnly).IsTransformInvalid());
}

TEST(NiQuatTransform, OperationsKeepUnsetPartsUnset) {
  NiQuatTransform kA(NiPoint3(1, 2, 3), NiQuaternion::IDENTITY, 2.0f);
  kA.SetRotateValid(false);
  for (const NiQuatTransform& kResult : {NiQuatTransform::Invert(kA), NiQuatTransform::InvertParent(kA)}) {
    EXPECT_FALSE(kResult.IsRotateValid());
    EXPECT_TRUE(kResult.IsTranslateValid());
    EXPECT_FLOAT_EQ(kResult.GetScale(), 0.5f);
  }
  // Without a rotation the parent's translation is taken as it is.
  ExpectPoint(NiQuatTransform::InvertParent(kA).GetTranslate(), -0.5f, -1.0f, -1.5f);
}

// 3 + 4 + 1 floats, then (before 10.1.0.110) one validity byte per part.
TEST(NiQuatTransform, OldFilesMarkPartsUnsetByTheirValidityBytes) {
  // The eight floats take 32 bytes and the three flags make 35. The middle flag is 0, so the
  // rotation is unset although its floats are an identity.
  vtest::Bytes kBytes;
  animtest::PutF32s(kBytes, {1, 2, 3, 1, 0, 0, 0, 5});
  kBytes.insert(kBytes.end(), {1, 0, 1});
  animtest::StepReader kReader(kBytes, animtest::V10_1_0_109);
  NiQuatTransform kTransform;
  kTransform.LoadBinary(kReader.Stream());
  EXPECT_EQ(kReader.BytesRead(), 35u);
  EXPECT_TRUE(kTransform.IsTranslateValid());
  EXPECT_FALSE(kTransform.IsRotateValid());
  EXPECT_FLOAT_EQ(kTransform.GetScale(), 5.0f);

  // Without the flags, the same floats load as a valid rotation, replacing the unset one from
  // before.
  kBytes.resize(32);
  animtest::StepReader kCurrent(kBytes, animtest::V10_1_0_110);
  kTransform.LoadBinary(kCurrent.Stream());
  EXPECT_EQ(kCurrent.BytesRead(), 32u);
  EXPECT_TRUE(kTransform.IsRotateValid());
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { kTransform.SaveBinary(kStream); }), kBytes);
}

}  // namespace
