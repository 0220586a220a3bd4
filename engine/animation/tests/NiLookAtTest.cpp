// Look-at rotations: the axis and its flip, the up axis straight above and
// below, coincident objects, the roll, binding by name, the stream form,
// and the controller form.
#include <gtest/gtest.h>

#include <cmath>

#include "StepStream.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/scene/NiDefaultAVObjectPalette.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

// Update must follow SetTranslate: it carries the local position into the world transform, and a
// node without it would not yet stand where the test placed it. The caller takes hold of the raw
// result.
NiNode* NodeAt(const NiPoint3& kPosition) {
  auto* pkNode = new NiNode;
  pkNode->SetTranslate(kPosition);
  pkNode->Update(0.0f);
  return pkNode;
}

// Use it only after an update has succeeded with a valid rotation; an unset one holds sentinel
// numbers that make no matrix.
NiMatrix3 RotationOf(const NiQuatTransform& kValue) {
  NiMatrix3 kRotate;
  kValue.GetRotate().ToRotation(kRotate);
  return kRotate;
}

// Column i of a rotation is the direction that local axis i ends up pointing in, so checking one
// column checks where one axis of the object points.
void ExpectNearColumn(const NiMatrix3& kM, uint32_t uiCol, const NiPoint3& kExpected) {
  const NiPoint3 kCol = kM.GetCol(uiCol);
  EXPECT_NEAR(kCol.x, kExpected.x, 1e-5f) << uiCol;
  EXPECT_NEAR(kCol.y, kExpected.y, 1e-5f) << uiCol;
  EXPECT_NEAR(kCol.z, kExpected.z, 1e-5f) << uiCol;
}

// Without the flip, the chosen axis points away from the look-at object: that object is at +Z, so
// X becomes (0, 0, -1). The line of sight runs along Z, which therefore cannot serve as up, and Y
// takes its place.
TEST(NiLookAtInterpolator, PointsXAwayAndTakesYAsUpAlongZ) {
  NiPointer<NiNode> spObject = NodeAt(NiPoint3(0, 0, 0));
  NiPointer<NiNode> spAbove = NodeAt(NiPoint3(0, 0, 5));
  NiPointer<NiLookAtInterpolator> spLookAt = new NiLookAtInterpolator(spAbove, NiLookAtInterpolator::X, false);
  NiQuatTransform kValue;
  ASSERT_TRUE(spLookAt->UpdateTransform(0.0f, spObject, kValue));
  EXPECT_TRUE(kValue.IsRotateValid());
  EXPECT_FALSE(kValue.IsTranslateValid());
  EXPECT_FALSE(kValue.IsScaleValid());
  ExpectNearColumn(RotationOf(kValue), 0, NiPoint3(0, 0, -1));
  ExpectNearColumn(RotationOf(kValue), 1, NiPoint3(0, 1, 0));

  NiPointer<NiNode> spBelow = NodeAt(NiPoint3(0, 0, -5));
  // With the flip the axis points towards the object: Z turns to (0, 0, -1), down to the node at
  // -5. Y is again the up axis, as in the case above.
  NiPointer<NiLookAtInterpolator> spDown = new NiLookAtInterpolator(spBelow, NiLookAtInterpolator::Z, true);
  ASSERT_TRUE(spDown->UpdateTransform(0.0f, spObject, kValue));
  ExpectNearColumn(RotationOf(kValue), 2, NiPoint3(0, 0, -1));
  ExpectNearColumn(RotationOf(kValue), 1, NiPoint3(0, 1, 0));
}

TEST(NiLookAtInterpolator, RollsAboutTheViewingAxisUnlessTheObjectsCoincide) {
  NiPointer<NiNode> spObject = NodeAt(NiPoint3(0, 0, 0));
  NiPointer<NiNode> spAhead = NodeAt(NiPoint3(3, 0, 0));
  NiPointer<NiLookAtInterpolator> spLookAt = new NiLookAtInterpolator(spAhead, NiLookAtInterpolator::X, true);
  // The roll comes from a float interpolator with a fixed pose, a quarter turn in radians, so it
  // is the same at every time.
  spLookAt->SetPartInterpolator(NiLookAtInterpolator::ROLL, new NiFloatInterpolator(static_cast<float>(M_PI / 2)));
  NiQuatTransform kValue;
  ASSERT_TRUE(spLookAt->UpdateTransform(0.0f, spObject, kValue));
  const float aafExpected[3][3] = {{0, -1, 0}, {0, 0, -1}, {1, 0, 0}};
  const NiMatrix3 kRotate = RotationOf(kValue);
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) EXPECT_NEAR(kRotate.GetEntry(r, c), aafExpected[r][c], 1e-5f) << r << c;
  }

  // Looking at itself leaves a direction of zero length. The update still succeeds but gives the
  // identity, and the roll that is still attached has no effect.
  spLookAt->SetLookAt(spObject);
  ASSERT_TRUE(spLookAt->UpdateTransform(1.0f, spObject, kValue));
  EXPECT_EQ(kValue.GetRotate(), NiQuaternion::IDENTITY);
}

TEST(NiLookAtInterpolator, WithoutALookAtObjectGivesNothing) {
  NiPointer<NiLookAtInterpolator> spLookAt = new NiLookAtInterpolator;
  // Starts as a valid identity to show that a failed update overwrites the caller's value with an
  // unset one.
  NiQuatTransform kValue = NiQuatTransform::Identity();
  EXPECT_FALSE(spLookAt->UpdateTransform(0.0f, nullptr, kValue));
  EXPECT_TRUE(kValue.IsTransformInvalid());
}

TEST(NiLookAtInterpolator, UnbindsToTheNameAndBindsByIt) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkHead = NodeAt(NiPoint3(1, 0, 0));
  pkHead->SetName("Head");
  // The root now holds the head node, so the raw pointer stays good for as long as spRoot does.
  spRoot->AttachChild(pkHead);
  NiPointer<NiLookAtInterpolator> spLookAt = new NiLookAtInterpolator(pkHead, NiLookAtInterpolator::Y, false);
  EXPECT_TRUE(spLookAt->UnbindDependencies());
  EXPECT_EQ(spLookAt->GetLookAt(), nullptr);
  EXPECT_STREQ(spLookAt->GetLookAtName(), "Head");
  // Built after the head is attached, so that a search from the root can find it. Binding needs
  // only the name that unbinding left behind.
  NiDefaultAVObjectPalette kPalette(spRoot);
  EXPECT_TRUE(spLookAt->BindDependencies(&kPalette));
  EXPECT_EQ(spLookAt->GetLookAt(), pkHead);
}

// Before 20.1.0.1 the name is inline; a 20.0.0.5 value has no validity bytes.
TEST(NiLookAtInterpolator, ReadsFlagsNameValueAndParts) {
  vtest::Bytes kBytes;
  vtest::PutU16(kBytes, 0x0005);      // flip, axis Z
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // look-at object
  // The name is its length, then that many characters with no terminator.
  vtest::PutU32(kBytes, 4);
  kBytes.insert(kBytes.end(), {'H', 'e', 'a', 'd'});
  // Translation, then rotation with w first, then scale: (1, 2, 3), the identity and 2.
  animtest::PutF32s(kBytes, {1, 2, 3, 1, 0, 0, 0, 2});
  // Three empty links, one for each part interpolator.
  for (int i = 0; i < 3; ++i) vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::StepReader kReader(kBytes, animtest::V20_0_0_5);
  NiPointer<NiLookAtInterpolator> spLookAt = new NiLookAtInterpolator;
  spLookAt->LoadFromStream(kReader.Stream());
  // The sizes are 2 + 4 + 4 + 4 + 32 + 12 = 58 bytes. Reading exactly that many shows that no
  // field was skipped or read twice for this version.
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spLookAt->GetFlags(), 0x0005);
  EXPECT_STREQ(spLookAt->GetLookAtName(), "Head");
  EXPECT_EQ(spLookAt->GetValue(), NiQuatTransform(NiPoint3(1, 2, 3), NiQuaternion::IDENTITY, 2.0f));
}

// A part link back to its own interpolator makes the whole load fail as damaged, instead of just
// leaving that one part empty.
TEST(NiLookAtInterpolator, RefusesAPartThatIsTheInterpolatorItself) {
  const vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/lookat_part_self.nif.hex");
  NiNIFStream kStream;
  EXPECT_FALSE(kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size())));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiLookAtController, TurnsItsTargetWhileActive) {
  NiPointer<NiNode> spObject = NodeAt(NiPoint3(0, 0, 0));
  NiPointer<NiNode> spAhead = NodeAt(NiPoint3(0, 4, 0));
  NiPointer<NiLookAtController> spController = new NiLookAtController;
  EXPECT_FALSE(spController->GetComputeScaledTime());
  // Only the flip is set, which leaves X as the axis, so column 0 should point at the node at (0,
  // 4, 0).
  spController->SetLookAtFlags(NiLookAtInterpolator::FLIP);
  spController->SetLookAt(spAhead);
  spController->SetTarget(spObject);
  spController->Update(0.0f);
  ExpectNearColumn(spObject->GetRotate(), 0, NiPoint3(0, 1, 0));
  // Put back to the identity so that a write by the inactive controller would show.
  spObject->SetRotate(NiMatrix3::IDENTITY);
  spController->SetActive(false);
  spController->Update(1.0f);
  EXPECT_EQ(spObject->GetRotate(), NiMatrix3::IDENTITY);
}

}  // namespace
