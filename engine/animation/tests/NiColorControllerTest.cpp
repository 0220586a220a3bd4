// The colour interpolator and the light, material and dimmer controllers.
#include <gtest/gtest.h>

#include "KeyBuilders.h"
#include "StepStream.h"
#include "engine/animation/NiColorInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiLightColorController.h"
#include "engine/animation/NiLightDimmerController.h"
#include "engine/animation/NiMaterialColorController.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;

// A key range of [0, 1], so that updates at new times in it evaluate.
template <class T>
T* ColorTestRanged(T* pkController) {
  // Set before the controller gets its target or interpolator; the controller is returned so that
  // the call can wrap a new expression.
  pkController->SetLoKeyTime(0.0f);
  pkController->SetHiKeyTime(1.0f);
  return pkController;
}

TEST(NiLightColorController, ClampsAndDrivesDiffuseAndSpecularOrAmbient) {
  NiPointer<NiPointLight> spLight = new NiPointLight;
  NiPointer<NiLightColorController> spController = ColorTestRanged(new NiLightColorController);
  spController->SetTarget(spLight);
  // Red lies above 1 and green below 0, so the expected (1, 0, 0.5) shows clamping at both ends
  // and an untouched value between them.
  spController->SetInterpolator(new NiPoint3Interpolator(NiPoint3(1.5f, -0.2f, 0.5f)));
  const uint32_t uiRevision = spLight->GetRevisionID();
  spController->Update(0.5f);
  EXPECT_EQ(spLight->GetDiffuseColor(), NiColor(1, 0, 0.5f));
  EXPECT_EQ(spLight->GetSpecularColor(), NiColor(1, 0, 0.5f));
  EXPECT_EQ(spLight->GetAmbientColor(), NiColor(0, 0, 0));
  // One update moves the revision by three, in line with three colours written: diffuse, specular
  // and a black ambient.
  EXPECT_EQ(spLight->GetRevisionID(), uiRevision + 3);
  EXPECT_STREQ(spController->GetControllerID(), "Diffuse");

  spController->SetAmbient(true);
  // A new time, so that the update evaluates again. The ambient colour now takes the value and the
  // diffuse colour goes back to black, so the light does not keep the result of the former mode.
  spController->Update(0.75f);
  EXPECT_EQ(spLight->GetAmbientColor(), NiColor(1, 0, 0.5f));
  EXPECT_EQ(spLight->GetDiffuseColor(), NiColor(0, 0, 0));
  EXPECT_STREQ(spController->GetControllerID(), "Ambient");
  // The nines cannot come from the light, so an untouched output would show. The pose is read from
  // the colour being driven, here ambient, and therefore comes back clamped.
  NiPoint3 kPose(9, 9, 9);
  spController->GetTargetPoint3Value(kPose);
  EXPECT_EQ(kPose, NiPoint3(1, 0, 0.5f));
}

TEST(NiLightColorController, AcceptsOnlyLights) {
  NiPointer<NiLightColorController> spController = ColorTestRanged(new NiLightColorController);
  NiPointer<NiNode> spNode = new NiNode;
  // A node is a valid object but not a light, so the type is what decides.
  EXPECT_FALSE(spController->AcceptsTarget(spNode));
  NiPointer<NiPointLight> spLight = new NiPointLight;
  EXPECT_TRUE(spController->AcceptsTarget(spLight));
}

TEST(NiMaterialColorController, DrivesTheChosenColourAndNothingPastEmissive) {
  struct MaterialCase {
    uint16_t usField;
    const char* pcID;
  };
  // Field values 0 to 3 choose a colour. 5 lies past the last one, and its null text stands for a
  // controller that drives nothing and has no ID.
  const MaterialCase akCases[] = {{0, "AMB"}, {1, "DIFF"}, {2, "SPEC"}, {3, "SELF_ILLUM"}, {5, nullptr}};
  for (const MaterialCase& kCase : akCases) {
    // A new material for each case keeps a colour written in one case from satisfying the next.
    NiPointer<NiMaterialProperty> spMaterial = new NiMaterialProperty;
    NiPointer<NiMaterialColorController> spController = ColorTestRanged(new NiMaterialColorController);
    spController->SetField(kCase.usField);
    spController->SetTarget(spMaterial);
    // Only green, at 2.0, is outside the range and becomes 1; the other two pass unchanged.
    spController->SetInterpolator(new NiPoint3Interpolator(NiPoint3(0.25f, 2.0f, 0.5f)));
    const uint32_t uiRevision = spMaterial->GetRevisionID();
    spController->Update(1.0f);
    const NiColor kExpected(0.25f, 1.0f, 0.5f);
    const NiColor akColors[] = {spMaterial->GetAmbientColor(), spMaterial->GetDiffuseColor(),
                                spMaterial->GetSpecularColor(), spMaterial->GetEmittance()};
    // Compares all four colours each time, so a write to a wrong colour fails as well as a missing
    // one. For field 5 no index matches, and none of the four may hold the expected value.
    for (uint16_t i = 0; i < 4; ++i) EXPECT_EQ(akColors[i] == kExpected, i == kCase.usField) << kCase.usField;
    // One colour written is one step of the revision; the field past the end must leave it alone.
    EXPECT_EQ(spMaterial->GetRevisionID(), uiRevision + (kCase.pcID ? 1 : 0));
    if (kCase.pcID) {
      EXPECT_STREQ(spController->GetControllerID(), kCase.pcID);
    } else {
      EXPECT_EQ(spController->GetControllerID(), nullptr);
    }
  }
}

// Files before 10.0.1.2 keep the field in the time controller's flag word
// (from bit 4 there: those files have no play-backwards bit); files before
// 10.1.0.104 then link position keys.
TEST(NiMaterialColorController, OldFilesTakeTheFieldFromTheFlagWord) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);             // group
  vtest::PutU32(kBytes, 0xFFFFFFFF);    // next controller
  // 3 << 4 is 48, and with the 8 the word is 0x0038. Shifting it down by four bits gives field 3,
  // SELF_ILLUM.
  vtest::PutU16(kBytes, 0x0008 | (3 << 4));
  animtest::PutF32s(kBytes, {1, 0, 0, 1});
  vtest::PutU32(kBytes, 0xFFFFFFFF);    // target
  vtest::PutU32(kBytes, 0xFFFFFFFF);    // old position keys
  animtest::StepReader kReader(kBytes, 0x0A000100);  // 10.0.1.0
  NiPointer<NiMaterialColorController> spController = ColorTestRanged(new NiMaterialColorController);
  spController->LoadFromStream(kReader.Stream());
  // The count proves that the old position key link was consumed and that no separate field value
  // was looked for after it.
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spController->GetField(), NiMaterialColorController::SELF_ILLUM);

  vtest::Bytes kNew;
  vtest::PutU32(kNew, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kNew, 0x0048);
  animtest::PutF32s(kNew, {1, 0, 0, 1});
  vtest::PutU32(kNew, 0xFFFFFFFF);  // target
  vtest::PutU32(kNew, 0xFFFFFFFF);  // interpolator
  // In this version the field is a 16-bit value of its own after the interpolator link, and the
  // flag word plays no part in it.
  vtest::PutU16(kNew, 2);           // the field
  animtest::StepReader kNewReader(kNew, animtest::V20_2_0_8);
  NiPointer<NiMaterialColorController> spNew = new NiMaterialColorController;
  spNew->LoadFromStream(kNewReader.Stream());
  EXPECT_EQ(kNewReader.BytesRead(), kNew.size());
  EXPECT_EQ(spNew->GetField(), NiMaterialColorController::SPEC);
  // Writing the object back must give the same bytes, so the save order is held to the load order.
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spNew->SaveToStream(kStream); }), kNew);
}

TEST(NiLightDimmerController, SetsTheDimmerUnclamped) {
  NiPointer<NiPointLight> spLight = new NiPointLight;
  NiPointer<NiLightDimmerController> spController = ColorTestRanged(new NiLightDimmerController);
  spController->SetTarget(spLight);
  // 2.5 would come out as 1 if the dimmer were clamped as the colours are.
  spController->SetInterpolator(new NiFloatInterpolator(2.5f));
  const uint32_t uiRevision = spLight->GetRevisionID();
  spController->Update(0.5f);
  EXPECT_FLOAT_EQ(spLight->GetDimmer(), 2.5f);
  // A single value is written, so the revision moves by one.
  EXPECT_EQ(spLight->GetRevisionID(), uiRevision + 1);
}

TEST(NiColorInterpolator, CollapsesOnlyKeysOfOneColour) {
  const NiColorA kRed(1, 0, 0, 1);
  auto* pkSame = new NiColorData;
  pkSame->ReplaceKeys(animtest::ColorKeys(Key::LINKEY, {{0, kRed}, {1, kRed}}), 2, Key::LINKEY);
  NiPointer<NiColorInterpolator> spSame = new NiColorInterpolator(pkSame);
  spSame->CollapseKeys();
  // With both keys red the curve is constant: the key data is dropped and its colour moves into
  // the pose value, so later updates give the same result.
  EXPECT_EQ(spSame->GetData(), nullptr);
  EXPECT_EQ(spSame->GetPoseValue(), kRed);

  auto* pkRamp = new NiColorData;
  // Red to blue differs between the keys, so collapsing must leave the very same data object in
  // place.
  pkRamp->ReplaceKeys(animtest::ColorKeys(Key::LINKEY, {{0, kRed}, {1, NiColorA(0, 0, 1, 1)}}), 2, Key::LINKEY);
  NiPointer<NiColorInterpolator> spRamp = new NiColorInterpolator(pkRamp);
  spRamp->CollapseKeys();
  ASSERT_EQ(spRamp->GetData(), pkRamp);
  NiColorA kValue;
  ASSERT_TRUE(spRamp->UpdateColor(0.5f, nullptr, kValue));
  // Halfway along a linear key pair each channel is the mean: red (1 + 0) / 2, blue (0 + 1) / 2,
  // alpha 1 at both ends.
  EXPECT_EQ(kValue, NiColorA(0.5f, 0, 0.5f, 1));
}

TEST(NiColorInterpolator, WithoutKeysAndWithoutAPoseGivesNothing) {
  NiPointer<NiColorInterpolator> spInterp = new NiColorInterpolator;
  // Values that no colour here has, so that the check below sees whether a failed update left the
  // output alone.
  NiColorA kValue(7, 7, 7, 7);
  EXPECT_FALSE(spInterp->UpdateColor(0.0f, nullptr, kValue));
  EXPECT_EQ(kValue, NiColorA(7, 7, 7, 7));
  EXPECT_FALSE(spInterp->IsChannelPosed(0));
}

// Base fields (none before the value here), the colour, the data link.
TEST(NiColorInterpolator, ReadsItsValueAndDataLink) {
  vtest::Bytes kBytes;
  animtest::PutF32s(kBytes, {0.25f, 0.5f, 0.75f, 1.0f});
  // No data link: the interpolator has only its stored colour.
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::StepReader kReader(kBytes, animtest::V20_2_0_8);
  NiPointer<NiColorInterpolator> spInterp = new NiColorInterpolator;
  spInterp->LoadFromStream(kReader.Stream());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spInterp->GetPoseValue(), NiColorA(0.25f, 0.5f, 0.75f, 1.0f));
  // A colour read from the file counts as a pose, unlike the state of a newly made interpolator.
  EXPECT_TRUE(spInterp->IsChannelPosed(0));
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spInterp->SaveToStream(kStream); }), kBytes);
}

}  // namespace
