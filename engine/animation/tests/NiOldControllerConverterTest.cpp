// Old look-at, path and roll controllers become transform controllers with
// look-at and path interpolators.
#include <gtest/gtest.h>

#include "KeyBuilders.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiOldControllerConverter.h"
#include "engine/animation/NiPathController.h"
#include "engine/animation/NiPathInterpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiRollController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiVisController.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;

// Controllers are prepended: the last added heads the list.
NiLookAtController* AddLookAt(NiNode* pkNode, NiAVObject* pkLookAt) {
  // SetTarget is the call that puts the controller on the node's list, so the order in which a
  // test calls these helpers decides the order of the list. The timing values are what the test of
  // a lone look-at later expects to find on the new controller.
  auto* pkController = new NiLookAtController;
  pkController->SetLookAt(pkLookAt);
  pkController->SetFrequency(2.0f);
  pkController->SetCycleType(NiTimeController::CLAMP);
  pkController->SetLoKeyTime(1.0f);
  pkController->SetHiKeyTime(3.0f);
  pkController->SetTarget(pkNode);
  return pkController;
}

// Adds a roll with two linear keys. Like AddLookAt, it places its controller at the head of the
// node's list.
NiRollController* AddRoll(NiNode* pkNode) {
  auto* pkController = new NiRollController;
  pkController->SetKeys(2, animtest::FloatKeys(Key::LINKEY, {{0, 0}, {1, 1}}), Key::LINKEY);
  pkController->SetTarget(pkNode);
  return pkController;
}

// Looks only at the head of the list. It gives null when the head is not a transform controller or
// when that controller's interpolator is not a look-at, so tests assert the result before using
// it.
NiLookAtInterpolator* LookAtOf(NiNode* pkNode) {
  auto* pkTransform = NiDynamicCast<NiTransformController>(pkNode->GetControllers());
  return pkTransform ? NiDynamicCast<NiLookAtInterpolator>(pkTransform->GetInterpolator()) : nullptr;
}

// The transform controller is added first and the look-at second, so the list is look-at,
// transform. Conversion merges them into one transform controller whose interpolator is the
// look-at, with the old position and scale keys as its parts.
TEST(NiOldControllerConverter, MovesPositionAndScaleKeysIntoTheLookAt) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiNode> spTarget = new NiNode;
  // The test holds the data itself, so that it can still be read after the conversion has replaced
  // the interpolator that used it.
  NiPointer<NiTransformData> spData = new NiTransformData;
  NiTransformData* pkData = spData;
  pkData->ReplacePosKeys(animtest::PosKeys(Key::LINKEY, {{0, NiPoint3(1, 2, 3)}, {1, NiPoint3(4, 5, 6)}}), 2,
                         Key::LINKEY);
  // The look-at works out the rotation itself, so this key has no part to move to.
  pkData->ReplaceRotKeys(animtest::RotKeys(Key::LINKEY, {{0, NiQuaternion::IDENTITY}}), 1, Key::LINKEY);
  pkData->ReplaceScaleKeys(animtest::FloatKeys(Key::LINKEY, {{0, 1}, {1, 2}}), 2, Key::LINKEY);
  auto* pkTransform = new NiTransformController;
  pkTransform->SetInterpolator(new NiTransformInterpolator(pkData));
  pkTransform->SetTarget(spNode);
  AddLookAt(spNode, spTarget);
  NiOldControllerConverter::ConvertControllersOf(spNode);
  ASSERT_EQ(NiTimeController::CountChain(spNode->GetControllers()), 1u);
  NiLookAtInterpolator* pkLookAt = LookAtOf(spNode);
  ASSERT_TRUE(pkLookAt);
  EXPECT_EQ(pkLookAt->GetLookAt(), spTarget);
  auto* pkTranslate =
      NiDynamicCast<NiPoint3Interpolator>(pkLookAt->GetPartInterpolator(NiLookAtInterpolator::TRANSLATE));
  ASSERT_TRUE(pkTranslate && pkTranslate->GetData());
  EXPECT_EQ(pkTranslate->GetData()->GetNumKeys(), 2u);
  EXPECT_TRUE(pkLookAt->GetPartInterpolator(NiLookAtInterpolator::SCALE));
  // The position keys were moved, not copied: the old data is left with none, while the new part
  // interpolator has both.
  EXPECT_EQ(pkData->GetPosKeys().GetNumKeys(), 0u);
}

// With no transform controller to join, one is created in the look-at's place. It must take over
// frequency, cycle type and key times, or the animation would run at another speed or over another
// range.
TEST(NiOldControllerConverter, ALoneLookAtGetsATransformControllerWithItsTiming) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiNode> spTarget = new NiNode;
  AddLookAt(spNode, spTarget);
  NiOldControllerConverter::ConvertControllersOf(spNode);
  auto* pkTransform = NiDynamicCast<NiTransformController>(spNode->GetControllers());
  ASSERT_TRUE(pkTransform);
  EXPECT_EQ(pkTransform->GetNext(), nullptr);
  EXPECT_EQ(pkTransform->GetFrequency(), 2.0f);
  EXPECT_EQ(pkTransform->GetCycleType(), NiTimeController::CLAMP);
  EXPECT_EQ(pkTransform->GetLoKeyTime(), 1.0f);
  EXPECT_EQ(pkTransform->GetHiKeyTime(), 3.0f);
}

// The list is handled from its head. A roll met after a look-at becomes that look-at's ROLL part.
// A roll met first has nothing to join and is removed without leaving a part. Both orders end with
// a single controller.
TEST(NiOldControllerConverter, ARollJoinsOnlyALookAtBeforeIt) {
  NiPointer<NiNode> spTarget = new NiNode;
  NiPointer<NiNode> spLookAtFirst = new NiNode;
  // Added in reverse, because each new controller goes to the head.
  AddRoll(spLookAtFirst);
  AddLookAt(spLookAtFirst, spTarget);  // list: look-at, roll
  NiOldControllerConverter::ConvertControllersOf(spLookAtFirst);
  ASSERT_TRUE(LookAtOf(spLookAtFirst));
  EXPECT_TRUE(LookAtOf(spLookAtFirst)->GetPartInterpolator(NiLookAtInterpolator::ROLL));
  EXPECT_EQ(NiTimeController::CountChain(spLookAtFirst->GetControllers()), 1u);

  NiPointer<NiNode> spRollFirst = new NiNode;
  AddLookAt(spRollFirst, spTarget);
  AddRoll(spRollFirst);  // list: roll, look-at
  NiOldControllerConverter::ConvertControllersOf(spRollFirst);
  ASSERT_TRUE(LookAtOf(spRollFirst));
  // The roll is gone from the list, yet the look-at has no roll part: its keys were not kept.
  EXPECT_FALSE(LookAtOf(spRollFirst)->GetPartInterpolator(NiLookAtInterpolator::ROLL));
  EXPECT_EQ(NiTimeController::CountChain(spRollFirst->GetControllers()), 1u);
}

// Conversion starts at the root, which has no controllers, and must reach the child below it. The
// new controller has to take the path's exact place, since the order of the list is the order of
// its neighbours before and after.
TEST(NiOldControllerConverter, APathIsReplacedInPlaceAndChildrenAreConverted) {
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkChild = new NiNode;
  spRoot->AttachChild(pkChild);
  // Added first so that it ends up last in the list.
  auto* pkAfter = new NiVisController;
  pkAfter->SetTarget(pkChild);
  auto* pkPath = new NiPathController;
  // Set on the old controller's curve so that the test can see the curve's settings arrive in the
  // new interpolator.
  pkPath->GetCurve().SetFlags(NiPathCurve::FOLLOW | NiPathCurve::OPEN_CURVE);
  pkPath->SetTarget(pkChild);
  auto* pkBefore = new NiVisController;
  pkBefore->SetTarget(pkChild);  // list: before, path, after
  NiOldControllerConverter::ConvertControllersOf(spRoot);
  // Read after the conversion, because the link from the controller in front must now lead to the
  // replacement. pkPath is not used again, as it has left the list.
  NiTimeController* pkSecond = pkBefore->GetNext();
  auto* pkTransform = NiDynamicCast<NiTransformController>(pkSecond);
  ASSERT_TRUE(pkTransform);
  auto* pkInterp = NiDynamicCast<NiPathInterpolator>(pkTransform->GetInterpolator());
  ASSERT_TRUE(pkInterp);
  EXPECT_TRUE(pkInterp->GetCurve().GetFlag(NiPathCurve::FOLLOW));
  EXPECT_EQ(pkTransform->GetNext(), pkAfter);
}

TEST(NiOldControllerConverter, NewerFilesAreLeftAlone) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiNode> spTarget = new NiNode;
  NiLookAtController* pkLookAt = AddLookAt(spNode, spTarget);
  NiNIFStream kStream;
  kStream.SetFileVersion(0x0A010068);  // 10.1.0.104
  NiOldControllerConverter::ConvertOldControllers(kStream, spNode);
  EXPECT_EQ(spNode->GetControllers(), pkLookAt);
  kStream.SetFileVersion(0x0A010067);
  NiOldControllerConverter::ConvertOldControllers(kStream, spNode);
  EXPECT_TRUE(LookAtOf(spNode));
}

}  // namespace
