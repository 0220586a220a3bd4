// Interpolator controllers: the update test, the single interpolator, and
// the transform, alpha and texture-transform controllers on their targets.
#include <gtest/gtest.h>

#include <cmath>

#include "KeyBuilders.h"
#include "StepStream.h"
#include "engine/animation/NiAlphaController.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiMultiTargetTransformController.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;

// A value that equals the time from 0 to 1, so the key range to expect from it is 0 to 1.
NiFloatInterpolator* FloatRamp() {
  auto* pkData = new NiFloatData;
  pkData->ReplaceKeys(animtest::FloatKeys(Key::LINKEY, {{0, 0}, {1, 1}}), 2, Key::LINKEY);
  return new NiFloatInterpolator(pkData);
}

TEST(NiSingleInterpController, HasOneInterpolatorWhateverTheIndex) {
  NiPointer<NiAlphaController> spController = new NiAlphaController;
  NiPointer<NiFloatInterpolator> spInterp = new NiFloatInterpolator(0.5f);
  spController->SetInterpolator(spInterp);
  uint32_t uiRefs = spInterp->GetRefCount();
  // Setting the interpolator that is already there must neither add a reference nor drop one.
  spController->SetInterpolator(spInterp);
  EXPECT_EQ(spInterp->GetRefCount(), uiRefs);
  EXPECT_EQ(spController->GetInterpolatorCount(), 1u);
  EXPECT_EQ(spController->GetInterpolatorName(0), nullptr);
  // The single interpolator has no name, so a search answers 0 for a name that matches nothing,
  // and index 7 returns the same object. A caller cannot use either call to test whether a name or
  // an index exists.
  EXPECT_EQ(spController->FindInterpolatorIndex("any"), 0u);
  EXPECT_EQ(spController->GetInterpolator(7), spInterp);
}

TEST(NiSingleInterpController, TimeRangeComesFromTheInterpolatorUnlessManaged) {
  NiPointer<NiAlphaController> spController = new NiAlphaController;
  // Without an interpolator there are no keys to take a range from, and it becomes 0 to 0.
  spController->RecomputeTimeRange();
  EXPECT_EQ(spController->GetLoKeyTime(), 0.0f);
  EXPECT_EQ(spController->GetHiKeyTime(), 0.0f);
  spController->SetInterpolator(FloatRamp());
  spController->RecomputeTimeRange();
  EXPECT_EQ(spController->GetHiKeyTime(), 1.0f);
  // The range of a managed controller is set from outside: the 5 below survives RecomputeTimeRange
  // although the ramp still ends at 1.
  spController->SetManagerControlled(true);
  spController->SetHiKeyTime(5.0f);
  spController->RecomputeTimeRange();
  EXPECT_EQ(spController->GetHiKeyTime(), 5.0f);
}

// An interpolator that fails leaves the material as it is; every value
// counts as a change, the same value too.
TEST(NiAlphaController, EverySuccessfulUpdateIsARevision) {
  NiPointer<NiMaterialProperty> spMaterial = new NiMaterialProperty;
  NiPointer<NiAlphaController> spController = new NiAlphaController;
  spController->SetTarget(spMaterial);
  // INVALID_FLOAT stands for "no value", so the evaluation fails and the material's alpha and
  // revision are left as they are.
  spController->SetInterpolator(new NiFloatInterpolator(NiInterpolator::INVALID_FLOAT));
  uint32_t uiRevision = spMaterial->GetRevisionID();
  spController->Update(0.0f);
  EXPECT_EQ(spMaterial->GetRevisionID(), uiRevision);

  auto* pkData = new NiFloatData;
  // Both keys hold 0.25, so the two updates below write the same alpha and a raised revision
  // cannot come from a changed value.
  pkData->ReplaceKeys(animtest::FloatKeys(Key::LINKEY, {{0, 0.25f}, {1, 0.25f}}), 2, Key::LINKEY);
  spController->SetInterpolator(new NiFloatInterpolator(pkData));
  // The new interpolator's keys run from 0 to 1. The range has to be taken over from them, since
  // this controller is not managed.
  spController->RecomputeTimeRange();
  // Two different times are used because an unmanaged controller may skip an evaluation when the
  // time has not changed; the revision would then rise by one instead of two.
  spController->Update(0.5f);
  spController->Update(1.0f);
  EXPECT_FLOAT_EQ(spMaterial->GetAlpha(), 0.25f);
  EXPECT_EQ(spMaterial->GetRevisionID(), uiRevision + 2);
}

TEST(NiTransformController, AppliesOnlyTheSetPartsAndTheScaleBySize) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetTranslate(NiPoint3(1, 2, 3));
  NiQuatTransform kValue;
  // Only the scale is set; translation and rotation stay unset in kValue and must not reach the
  // node. The sign is dropped on the way, so -2 arrives as 2.
  kValue.SetScale(-2.0f);
  NiPointer<NiTransformController> spController = new NiTransformController;
  spController->SetTarget(spNode);
  spController->SetInterpolator(new NiTransformInterpolator(kValue));
  // The interpolator holds a constant. The range is still recomputed before Update, as for the
  // other unmanaged controllers here.
  spController->RecomputeTimeRange();
  spController->Update(0.5f);
  EXPECT_EQ(spNode->GetScale(), 2.0f);
  EXPECT_EQ(spNode->GetTranslate(), NiPoint3(1, 2, 3));
}

// A managed controller leaves the timing to its blends.
TEST(NiTransformController, AManagedControllerEvaluatesEveryUpdate) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiTransformController> spController = new NiTransformController;
  spController->SetTarget(spNode);
  // With manager control on, no key range is needed, and a repeated time is no reason to skip.
  spController->SetManagerControlled(true);
  auto* pkInterp = new NiTransformInterpolator(NiQuatTransform(NiPoint3(4, 0, 0), NiQuaternion::IDENTITY, 1.0f));
  spController->SetInterpolator(pkInterp);
  spController->Update(1.0f);
  // Moving the node away shows whether the second Update at the same time writes again: if it were
  // skipped, the node would stay at the origin.
  spNode->SetTranslate(NiPoint3(0, 0, 0));
  spController->Update(1.0f);
  EXPECT_EQ(spNode->GetTranslate(), NiPoint3(4, 0, 0));
}

TEST(NiTransformController, PosesAndBlendsOfTheRightKind) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetTranslate(NiPoint3(1, 2, 3));
  spNode->SetScale(4.0f);
  NiPointer<NiTransformController> spController = new NiTransformController;
  spController->SetTarget(spNode);
  // The pose interpolator takes over the target's transform as it stands now, here translation (1,
  // 2, 3) and scale 4, and gives it back as a constant.
  NiPointer<NiInterpolator> spPose = spController->MakePoseInterpolator();
  NiQuatTransform kValue;
  ASSERT_TRUE(spPose->UpdateTransform(0.0f, nullptr, kValue));
  EXPECT_EQ(kValue.GetTranslate(), NiPoint3(1, 2, 3));
  EXPECT_EQ(kValue.GetScale(), 4.0f);
  // The two calls differ only in the third argument: true asks for the accumulating blend and
  // false for the plain one. The type name is compared because both come back as the same base
  // class.
  NiPointer<NiBlendInterpolator> spAccum = spController->MakeBlendInterpolator(0, true, true, 0.0f, 2);
  EXPECT_STREQ(spAccum->GetTypeRecord()->GetName(), "NiBlendAccumTransformInterpolator");
  NiPointer<NiBlendInterpolator> spPlain = spController->MakeBlendInterpolator(0, true, false, 0.0f, 2);
  EXPECT_STREQ(spPlain->GetTypeRecord()->GetName(), "NiBlendTransformInterpolator");
}

TEST(NiMultiTargetTransformController, UpdatesOnlyTargetsThatTakeSelectiveUpdates) {
  NiPointer<NiNode> spShown = new NiNode;
  NiPointer<NiNode> spSkipped = new NiNode;
  spShown->SetName("Bip01");
  // Both nodes share one name on purpose: the search by name further down then has to settle on
  // the first slot, index 0.
  spSkipped->SetName("Bip01");
  spShown->SetFlags(NiAVObject::SELECTIVE_UPDATE_MASK);
  // Clearing the flags takes away the selective update bit that the first node has, which is the
  // only difference between the two.
  spSkipped->SetFlags(0);
  NiPointer<NiMultiTargetTransformController> spController = new NiMultiTargetTransformController(2);
  spController->SetInterpTarget(0, spShown);
  spController->SetInterpTarget(1, spSkipped);
  for (uint16_t i = 0; i < 2; ++i) {
    NiQuatTransform kMove(NiPoint3(7, 0, 0), NiQuaternion::IDENTITY, 1.0f);
    // The slots already hold blend interpolators once the controller is built with its count, so
    // the cast needs no SetInterpolator before it. Each blend gets a single input of weight 1 and
    // so yields that input's move.
    static_cast<NiBlendInterpolator*>(spController->GetInterpolator(i))->AddInterpInfo(new NiTransformInterpolator(kMove), 1.0f);
  }
  spController->Update(0.0f);
  EXPECT_EQ(spShown->GetTranslate(), NiPoint3(7, 0, 0));
  // The blend of slot 1 has a value to give, yet the node stays at the origin because its flags do
  // not admit the update.
  EXPECT_EQ(spSkipped->GetTranslate(), NiPoint3(0, 0, 0));
  EXPECT_EQ(spController->FindInterpolatorIndex("Bip01"), 0u);
  EXPECT_EQ(spController->FindInterpolatorIndex("Bip02"), NiInterpController::INVALID_INDEX);
  // No new blend is made: the slot's own one is returned, whatever the flags, weight and size in
  // the other arguments. A caller must expect an object that is already in use.
  EXPECT_EQ(spController->MakeBlendInterpolator(1, false, true, 0.5f, 9), spController->GetInterpolator(1));
}

// Nothing to take a pose from: the pose is wholly unset.
TEST(NiMultiTargetTransformController, APoseWithoutATargetIsUnset) {
  NiPointer<NiMultiTargetTransformController> spController = new NiMultiTargetTransformController(1);
  // Index 0 is within the one slot but has no target, and 5 lies beyond it. Both must still give
  // an interpolator, since the result is used without a null test, and its evaluation must fail.
  for (uint16_t usIndex : {0, 5}) {
    NiPointer<NiInterpolator> spPose = spController->MakePoseInterpolator(usIndex);
    NiQuatTransform kValue;
    EXPECT_FALSE(spPose->UpdateTransform(0.0f, nullptr, kValue)) << usIndex;
  }
}

// One operation and the whole transform expected after 0.5 is written through it. The four other
// components keep their neutral values, 0 for translation and rotation and 1 for scale, so a write
// to the wrong one shows.
struct TextureCase {
  NiTextureTransformController::Operation eOperation;
  float fU, fV, fRotate, fScaleU, fScaleV;
};

// A map without a transform gets one; the value goes to one component.
TEST(NiTextureTransformController, WritesOneComponentOfANewTransform) {
  const TextureCase akCases[] = {
      {NiTextureTransformController::TT_TRANSLATE_U, 0.5f, 0, 0, 1, 1},
      {NiTextureTransformController::TT_TRANSLATE_V, 0, 0.5f, 0, 1, 1},
      {NiTextureTransformController::TT_ROTATE, 0, 0, 0.5f, 1, 1},
      {NiTextureTransformController::TT_SCALE_U, 0, 0, 0, 0.5f, 1},
      {NiTextureTransformController::TT_SCALE_V, 0, 0, 0, 1, 0.5f},
  };
  for (const TextureCase& kCase : akCases) {
    NiPointer<NiTexturingProperty> spProperty = new NiTexturingProperty;
    // The map starts without a transform, so the one read back below exists only because the
    // controller needed it.
    auto* pkMap = new NiTexturingProperty::Map;
    spProperty->SetMapAt(0, pkMap);
    NiPointer<NiTextureTransformController> spController =
        new NiTextureTransformController(spProperty, pkMap, kCase.eOperation);
    spController->SetInterpolator(new NiFloatInterpolator(0.5f));
    spController->RecomputeTimeRange();
    spController->Update(1.0f);
    const NiTextureTransform* pkTransform = pkMap->GetTextureTransform();
    // The checks below read through this pointer, so a missing transform has to end the test here.
    ASSERT_TRUE(pkTransform) << kCase.eOperation;
    EXPECT_EQ(pkTransform->GetTranslate().x, kCase.fU) << kCase.eOperation;
    EXPECT_EQ(pkTransform->GetTranslate().y, kCase.fV) << kCase.eOperation;
    EXPECT_EQ(pkTransform->GetRotate(), kCase.fRotate) << kCase.eOperation;
    EXPECT_EQ(pkTransform->GetScale().x, kCase.fScaleU) << kCase.eOperation;
    EXPECT_EQ(pkTransform->GetScale().y, kCase.fScaleV) << kCase.eOperation;
  }
}

TEST(NiTextureTransformController, NamesItselfByMapAndComponent) {
  NiPointer<NiTexturingProperty> spProperty = new NiTexturingProperty;
  // Slot 0 is filled with another map so that the one under test sits in slot 1 and the index
  // cannot be mistaken for a default of 0.
  spProperty->SetShaderMapAt(0, new NiTexturingProperty::ShaderMap);
  auto* pkShaderMap = new NiTexturingProperty::ShaderMap;
  // The controller is given the map's address and not its slot, so the map must be in the property
  // for the slot to be found.
  spProperty->SetShaderMapAt(1, pkShaderMap);
  NiPointer<NiTextureTransformController> spController =
      new NiTextureTransformController(spProperty, pkShaderMap, NiTextureTransformController::TT_ROTATE);
  EXPECT_STREQ(spController->GetControllerID(), "1-1-TT_ROTATE");
  // An operation without a name has an empty identifier.
  NiPointer<NiTextureTransformController> spUnknown = new NiTextureTransformController(
      spProperty, pkShaderMap, static_cast<NiTextureTransformController::Operation>(9));
  EXPECT_STREQ(spUnknown->GetControllerID(), "");
}

// Time controller part, interpolator link, then the map and the component.
vtest::Bytes TextureControllerBlock(uint32_t uiMapIndex) {
  vtest::Bytes kBytes;
  // 0xFFFFFFFF in a link field refers to no object, so the block can be loaded on its own, without
  // the rest of a file.
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0048);      // flags
  animtest::PutF32s(kBytes, {1, 0, 0, 1});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // interpolator
  kBytes.push_back(0);                // a fixed map
  vtest::PutU32(kBytes, uiMapIndex);
  // The operation is stored as its number; 3 is the one checked below as TT_SCALE_U.
  vtest::PutU32(kBytes, 3);
  return kBytes;
}

TEST(NiTextureTransformController, OldFilesNumberTheLaterMapsTwoLower) {
  const uint32_t aauiCases[][3] = {{6, animtest::V20_0_0_5, 8}, {5, animtest::V20_0_0_5, 5}, {6, animtest::V20_2_0_8, 6}};
  for (const auto& auiCase : aauiCases) {
    vtest::Bytes kBytes = TextureControllerBlock(auiCase[0]);
    animtest::StepReader kReader(kBytes, auiCase[1]);
    NiPointer<NiTextureTransformController> spController = new NiTextureTransformController;
    spController->LoadFromStream(kReader.Stream());
    // The shift concerns the value alone: both versions read the same number of bytes from the
    // block.
    EXPECT_EQ(kReader.BytesRead(), kBytes.size());
    EXPECT_EQ(spController->GetMapIndex(), auiCase[2]) << auiCase[0] << " " << std::hex << auiCase[1];
    EXPECT_EQ(spController->GetOperation(), NiTextureTransformController::TT_SCALE_U);
  }
}

// From 10.1.0.104 to 10.1.0.108 a byte of its own says "manager-controlled".
TEST(NiInterpController, ReadsTheManagerByteOfItsFileVersions) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);           // group
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0008);
  animtest::PutF32s(kBytes, {1, 0, 0, 1});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  // The byte stands between the target link and the interpolator link. A reader unaware of it
  // would build the interpolator link from bytes one place too early and leave the last byte
  // unread.
  kBytes.push_back(1);                // manager-controlled
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // interpolator
  animtest::StepReader kReader(kBytes, 0x0A01006A);
  NiPointer<NiAlphaController> spController = new NiAlphaController;
  spController->LoadFromStream(kReader.Stream());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_TRUE(spController->GetManagerControlled());
}

}  // namespace
