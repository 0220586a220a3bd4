// The four light kinds: defaults, the world direction and revisions of a
// world update, equality, cloning, debug lines and their blocks in scene
// files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::PutF32;

// Compares with a tolerance because the quarter turn is a rounded float: its cosine comes out near
// -4e-8 instead of 0, which an exact comparison would reject.
void ExpectPoint(const NiPoint3& kPoint, const NiPoint3& kExpected) {
  EXPECT_NEAR(kPoint.x, kExpected.x, 1e-6f);
  EXPECT_NEAR(kPoint.y, kExpected.y, 1e-6f);
  EXPECT_NEAR(kPoint.z, kExpected.z, 1e-6f);
}

TEST(NiLightKinds, EachKindHasItsEffectTypeAndWhiteFullLight) {
  struct Case {
    NiPointer<NiLight> spLight;
    uint8_t ucType;
  };
  // The smart pointers in the array own the lights, so nothing has to be deleted by hand.
  const Case akCases[] = {{new NiAmbientLight, NiDynamicEffect::AMBIENT_LIGHT},
                          {new NiDirectionalLight, NiDynamicEffect::DIRECTIONAL_LIGHT},
                          {new NiPointLight, NiDynamicEffect::POINT_LIGHT},
                          {new NiSpotLight, NiDynamicEffect::SPOT_LIGHT}};
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.spLight->GetTypeRecord()->GetName());
    EXPECT_EQ(kCase.spLight->GetEffectType(), kCase.ucType);
    EXPECT_TRUE(kCase.spLight->IsLight());
    EXPECT_EQ(kCase.spLight->GetDimmer(), 1.0f);
    EXPECT_EQ(kCase.spLight->GetDiffuseColor(), NiColor(1.0f, 1.0f, 1.0f));
  }
}

TEST(NiLightKinds, NewLightsHoldTheirDefaults) {
  NiPointer<NiPointLight> spPoint = new NiPointLight;
  EXPECT_EQ(spPoint->GetConstantAttenuation(), 0.0f);
  EXPECT_EQ(spPoint->GetLinearAttenuation(), 1.0f);
  EXPECT_EQ(spPoint->GetQuadraticAttenuation(), 0.0f);

  NiPointer<NiSpotLight> spSpot = new NiSpotLight;
  EXPECT_EQ(spSpot->GetLinearAttenuation(), 1.0f);
  // The direction is already valid before any update, and it equals the first column of an
  // identity rotation.
  EXPECT_EQ(spSpot->GetWorldDirection(), NiPoint3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(spSpot->GetSpotAngle(), 0.0f);
  EXPECT_EQ(spSpot->GetInnerSpotAngle(), 0.0f);
  EXPECT_EQ(spSpot->GetSpotExponent(), 1.0f);

  EXPECT_EQ(NiDirectionalLight().GetWorldDirection(), NiPoint3(1.0f, 0.0f, 0.0f));
}

TEST(NiLightKinds, AWorldUpdateTakesTheFirstRotationColumnAsDirection) {
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(1.57079632679f);  // first column (0, -1, 0)
  NiPointer<NiDirectionalLight> spDirectional = new NiDirectionalLight;
  NiPointer<NiSpotLight> spSpot = new NiSpotLight;

  // An update with the identity rotation must leave (1, 0, 0) in place. After SetRotate the new
  // direction appears only through the Update calls below, since the world direction is a result
  // of the world transform.
  spDirectional->Update(0.0f);
  ExpectPoint(spDirectional->GetWorldDirection(), NiPoint3(1.0f, 0.0f, 0.0f));

  spDirectional->SetRotate(kTurn);
  spSpot->SetRotate(kTurn);
  spDirectional->Update(0.0f);
  spSpot->Update(0.0f);
  ExpectPoint(spDirectional->GetWorldDirection(), NiPoint3(0.0f, -1.0f, 0.0f));
  ExpectPoint(spSpot->GetWorldDirection(), NiPoint3(0.0f, -1.0f, 0.0f));
}

TEST(NiLightKinds, AWorldUpdateAdvancesTheRevisionPerKind) {
  struct Case {
    NiPointer<NiLight> spLight;
    uint32_t uiStep;
  };
  // The ambient light has no position or direction to follow and stays at 0. The spot light
  // advances by 2, one more than the point light whose fields it extends. Code that watches
  // revisions should therefore test for a change and not for a step of one.
  const Case akCases[] = {{new NiAmbientLight, 0}, {new NiDirectionalLight, 1}, {new NiPointLight, 1}, {new NiSpotLight, 2}};
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.spLight->GetTypeRecord()->GetName());
    // Only the difference counts, since creating the light may already have moved its revision.
    const uint32_t uiBefore = kCase.spLight->GetRevisionID();
    kCase.spLight->ComputeWorldTransform();
    EXPECT_EQ(kCase.spLight->GetRevisionID(), uiBefore + kCase.uiStep);
  }
}

// A spot light with a value in every field.
NiPointer<NiSpotLight> FullSpot() {
  // The values differ from a new light's defaults, so a field lost in copying, comparing or
  // streaming shows up. They are also exact in binary, which lets the tests compare with == and
  // expect short debug text such as 0.125.
  NiPointer<NiSpotLight> spSpot = new NiSpotLight;
  spSpot->SetDimmer(0.5f);
  spSpot->SetConstantAttenuation(0.25f);
  spSpot->SetLinearAttenuation(2.0f);
  spSpot->SetQuadraticAttenuation(0.125f);
  spSpot->SetSpotAngle(0.75f);
  spSpot->SetInnerSpotAngle(0.5f);
  spSpot->SetSpotExponent(3.0f);
  return spSpot;
}

TEST(NiLightKinds, SpotLightsCompareTheirValuesButNotTheirDirection) {
  NiPointer<NiSpotLight> spSpot = FullSpot();
  // Each entry puts a single field back to its default. A new field in the comparison needs a
  // value in FullSpot and an entry here.
  const std::vector<std::pair<const char*, std::function<void(NiSpotLight&)>>> kChanges = {
      {"dimmer", [](NiSpotLight& k) { k.SetDimmer(1.0f); }},
      {"constant", [](NiSpotLight& k) { k.SetConstantAttenuation(0.0f); }},
      {"linear", [](NiSpotLight& k) { k.SetLinearAttenuation(1.0f); }},
      {"quadratic", [](NiSpotLight& k) { k.SetQuadraticAttenuation(0.0f); }},
      {"outer angle", [](NiSpotLight& k) { k.SetSpotAngle(0.0f); }},
      {"inner angle", [](NiSpotLight& k) { k.SetInnerSpotAngle(0.0f); }},
      {"exponent", [](NiSpotLight& k) { k.SetSpotExponent(1.0f); }},
  };
  for (const auto& kChange : kChanges) {
    SCOPED_TRACE(kChange.first);
    NiPointer<NiSpotLight> spOther = FullSpot();
    // Checked before the change, so that the inequality after it can come only from the one field
    // just altered.
    EXPECT_TRUE(spOther->IsEqual(spSpot));
    kChange.second(*spOther);
    EXPECT_FALSE(spOther->IsEqual(spSpot));
  }
  NiPointer<NiSpotLight> spTurned = FullSpot();
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(1.0f);
  spTurned->SetRotate(kTurn);
  // Stores a direction of about (0.54, -0.84, 0) in the turned light. The rotation is later set
  // back without another update, so the local transforms agree again while the stored directions
  // still differ.
  spTurned->ComputeWorldTransform();
  spSpot->ComputeWorldTransform();
  // Without this the final check could pass merely because the two directions were the same.
  ASSERT_NE(spTurned->GetWorldDirection(), spSpot->GetWorldDirection());
  spTurned->SetRotate(NiMatrix3::IDENTITY);  // the base compares the local transform
  EXPECT_TRUE(spTurned->IsEqual(spSpot));
}

TEST(NiLightKinds, ClonesAreOfTheSameKindAndEqual) {
  NiPointer<NiSpotLight> spSpot = FullSpot();
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(1.57079632679f);
  spSpot->SetRotate(kTurn);
  spSpot->Update(0.0f);
  // The vector shares spSpot and does not copy it, so the loop's dimmer change also reaches the
  // light that is cloned again after the loop.
  const std::vector<NiPointer<NiLight>> kLights = {new NiAmbientLight, new NiDirectionalLight, new NiPointLight,
                                                   static_cast<NiSpotLight*>(spSpot)};
  for (const NiPointer<NiLight>& spLight : kLights) {
    SCOPED_TRACE(spLight->GetTypeRecord()->GetName());
    // A dimmer other than the default 1 makes a clone that skipped the light's base fields compare
    // unequal.
    spLight->SetDimmer(0.25f);
    NiPointer<NiObject> spCopy = spLight->Clone();
    EXPECT_EQ(spCopy->GetTypeRecord(), spLight->GetTypeRecord());
    EXPECT_TRUE(spCopy->IsEqual(spLight));
  }
  NiPointer<NiObject> spCopy = spSpot->Clone();
  // The clone is never updated here, so its direction must come from the cloning itself. A clone
  // left with its constructor's value would point along (1, 0, 0).
  ExpectPoint(static_cast<NiSpotLight&>(*spCopy).GetWorldDirection(), NiPoint3(0.0f, -1.0f, 0.0f));
}

TEST(NiLightKinds, DebugLinesEndWithTheKindsOwnValues) {
  NiPointer<NiSpotLight> spSpot = FullSpot();
  std::vector<std::string> kLines = scenetest::DebugLines(*spSpot);
  // Lines before this header belong to the base classes and are skipped. From here to the end
  // everything is compared, so an extra or reordered line fails too. The direction reads (1,0,0)
  // because FullSpot never updates the light.
  auto kAt = std::find(kLines.begin(), kLines.end(), "--- NiPointLight ---");
  ASSERT_NE(kAt, kLines.end());
  EXPECT_EQ(std::vector<std::string>(kAt + 1, kLines.end()),
            (std::vector<std::string>{"m_fAtten0 = 0.25", "m_fAtten1 = 2", "m_fAtten2 = 0.125", "--- NiSpotLight ---",
                                      "m_kWorldDir = (1,0,0)", "m_fOuterSpotAngle = 0.75", "m_fInnerSpotAngle = 0.5",
                                      "m_fSpotExponent = 3"}));
  for (const NiPointer<NiLight>& spLight : std::vector<NiPointer<NiLight>>{new NiAmbientLight, new NiDirectionalLight}) {
    kLines = scenetest::DebugLines(*spLight);
    ASSERT_GE(kLines.size(), 2u);
    // These two kinds print a header and no values, so the line before the last one is still the
    // end of the light base's section.
    EXPECT_EQ(kLines[kLines.size() - 2], "m_kSpec = (1.000,1.000,1.000)");
    EXPECT_EQ(kLines.back(), std::string("--- ") + spLight->GetTypeRecord()->GetName() + " ---");
  }
}

// ---------------------------------------------------------------------------
// Stream

// The light base of a default-placed light with dimmer 0.5, ambient
// (0.1, 0.2, 0.3), diffuse (0.4, 0.5, 0.6) and specular (0.7, 0.8, 0.9).
vtest::Bytes LightFields(uint32_t uiVersion) {
  // Ten floats, 40 bytes, follow the effect's fields. Their order is dimmer, ambient, diffuse,
  // specular, and the nine colour values all differ, so that swapped colours or components are
  // noticed.
  vtest::Bytes kBytes = scenetest::DynamicEffectFields(uiVersion);
  for (float f : {0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) PutF32(kBytes, f);
  return kBytes;
}

// Exact comparison works here because the expected values are the same float literals that
// LightFields wrote, and no arithmetic is done on them.
void ExpectLightFields(const NiLight& kLight) {
  EXPECT_EQ(kLight.GetDimmer(), 0.5f);
  EXPECT_EQ(kLight.GetAmbientColor(), NiColor(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(kLight.GetDiffuseColor(), NiColor(0.4f, 0.5f, 0.6f));
  EXPECT_EQ(kLight.GetSpecularColor(), NiColor(0.7f, 0.8f, 0.9f));
}

// Adds 12 bytes in the order constant, linear, quadratic. SpotBlock builds on this block, so a
// change here reaches the spot tests too.
vtest::Bytes PointBlock(uint32_t uiVersion) {
  vtest::Bytes kBytes = LightFields(uiVersion);
  for (float f : {0.25f, 2.0f, 0.125f}) PutF32(kBytes, f);  // attenuations
  return kBytes;
}

// The spot light's own fields: outer angle, inner angle where the version
// has it, exponent.
vtest::Bytes SpotBlock(uint32_t uiVersion) {
  // The own part takes 12 bytes from V20_2_0_5 on and 8 bytes before it. The inner angle sits
  // between the other two, so a reader that gets the version wrong takes it for the exponent.
  vtest::Bytes kBytes = PointBlock(uiVersion);
  PutF32(kBytes, 0.75f);
  if (uiVersion >= V20_2_0_5) PutF32(kBytes, 0.5f);
  PutF32(kBytes, 3.0f);
  return kBytes;
}

TEST(NiLightKindsStream, AmbientAndDirectionalBlocksHoldOnlyTheLightFields) {
  const vtest::Bytes kBlock = LightFields(scenetest::CURRENT);
  for (NiPointer<NiLight> spLight : std::vector<NiPointer<NiLight>>{new NiAmbientLight, new NiDirectionalLight}) {
    SCOPED_TRACE(spLight->GetTypeRecord()->GetName());
    // Starts as true so that the later false proves that the load reported its result.
    bool bFailed = true;
    // The returned size must match the block: a smaller number would mean unread fields, which for
    // these two kinds would belong to the light base.
    EXPECT_EQ(scenetest::LoadSteps(*spLight, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
    EXPECT_FALSE(bFailed);
    ExpectLightFields(*spLight);
    // The saved bytes can equal the input only because the input was already in the current
    // layout.
    EXPECT_EQ(scenetest::SaveStep(*spLight), kBlock);
  }
}

TEST(NiLightKindsStream, APointBlockAddsTheAttenuations) {
  const vtest::Bytes kBlock = PointBlock(scenetest::CURRENT);
  NiPointer<NiPointLight> spLight = new NiPointLight;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spLight, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  ExpectLightFields(*spLight);
  EXPECT_EQ(spLight->GetConstantAttenuation(), 0.25f);
  EXPECT_EQ(spLight->GetLinearAttenuation(), 2.0f);
  EXPECT_EQ(spLight->GetQuadraticAttenuation(), 0.125f);
  EXPECT_EQ(scenetest::SaveStep(*spLight), kBlock);
}

TEST(NiLightKindsStream, OldSpotBlocksHaveNoInnerAngle) {
  struct Case {
    uint32_t uiVersion;
    float fInner;
  };
  // The two versions on either side of the change pin the limit: V20_2_0_5 has the inner angle and
  // V20_2_0_4 does not. Without it the angle is 0, the same as in a new light.
  for (const Case& kCase : {Case{scenetest::CURRENT, 0.5f}, Case{V20_2_0_5, 0.5f}, Case{V20_2_0_4, 0.0f}}) {
    SCOPED_TRACE(kCase.uiVersion);
    const vtest::Bytes kBlock = SpotBlock(kCase.uiVersion);
    NiPointer<NiSpotLight> spLight = new NiSpotLight;
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spLight, kCase.uiVersion, kBlock, &bFailed), kBlock.size());
    EXPECT_FALSE(bFailed);
    ExpectLightFields(*spLight);
    EXPECT_EQ(spLight->GetQuadraticAttenuation(), 0.125f);
    EXPECT_EQ(spLight->GetSpotAngle(), 0.75f);
    EXPECT_EQ(spLight->GetInnerSpotAngle(), kCase.fInner);
    EXPECT_EQ(spLight->GetSpotExponent(), 3.0f);
    // Always saved with the inner angle.
    vtest::Bytes kSaved = scenetest::SaveStep(*spLight);
    vtest::Bytes kExpected = SpotBlock(scenetest::CURRENT);
    // The block ends with outer angle, inner angle and exponent at 4 bytes each, so the inner
    // angle fills the range from 8 to 4 bytes before the end. Four zero bytes are the float 0.
    if (kCase.fInner == 0.0f) std::fill(kExpected.end() - 8, kExpected.end() - 4, uint8_t{0});
    EXPECT_EQ(kSaved, kExpected);
  }
}

TEST(NiLightKindsStream, AShortBlockFailsTheLoad) {
  struct Case {
    NiPointer<NiLight> spLight;
    uint32_t uiVersion;
    vtest::Bytes kBlock;
  };
  Case akCases[] = {{new NiAmbientLight, scenetest::CURRENT, LightFields(scenetest::CURRENT)},
                    {new NiPointLight, scenetest::CURRENT, PointBlock(scenetest::CURRENT)},
                    {new NiSpotLight, scenetest::CURRENT, SpotBlock(scenetest::CURRENT)},
                    {new NiSpotLight, V20_2_0_4, SpotBlock(V20_2_0_4)}};
  for (Case& kCase : akCases) {
    SCOPED_TRACE(kCase.spLight->GetTypeRecord()->GetName());
    // Cuts the last float in half, so the load has to notice a partly read value. The spot light
    // is tried in both layouts, and in both the exponent is the field cut short.
    kCase.kBlock.resize(kCase.kBlock.size() - 2);
    // Starts as false here, the reverse of the other tests, so that only the load can turn it
    // true.
    bool bFailed = false;
    scenetest::LoadSteps(*kCase.spLight, kCase.uiVersion, kCase.kBlock, &bFailed);
    EXPECT_TRUE(bFailed);
  }
}

TEST(NiLightKindsStream, ASavedFileLoadsBackEqual) {
  NiPointer<NiSpotLight> spSpot = FullSpot();
  spSpot->SetSwitch(false);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spSpot);
  ASSERT_NE(spLoaded, nullptr);
  // Each class has one static type record, so equal addresses prove the exact class and not merely
  // a related one.
  EXPECT_EQ(spLoaded->GetTypeRecord(), &NiSpotLight::ms_kTypeRecord);
  EXPECT_TRUE(spLoaded->IsEqual(spSpot));
}

}  // namespace
