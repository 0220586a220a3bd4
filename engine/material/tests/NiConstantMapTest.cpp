/*
 * Checks how shader constants are found by name and id, and how an object mapping picks its light.
 * The name tables are shared static state: the fixture builds them before each of its tests and
 * frees them afterwards, while the plain table tests control that state themselves. The last test
 * needs no tables and compares the chosen effects with a walk over the light list.
 */
#include "engine/material/NiConstantMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/system/NiPointer.h"

namespace {

class ConstantMapNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { NiConstantMap::CreatePredefinedMappings(); }
  void TearDown() override { NiConstantMap::DestroyPredefinedMappings(); }
};

// The type can depend on the suffix: WorldViewProj is type 9 and WorldViewProj_3 is type 8, both
// under id 11. That does not hold for every name, since BoneMatrix3 is 8 without a suffix and
// BoneMatrix4_3 is 9 with one.
TEST_F(ConstantMapNamesTest, PredefinedNamesIdsAndTypes) {
  struct PredefinedCase {
    const char* pcName;
    uint32_t uiId;
    uint32_t uiType;  // by name, 4 registers unless a suffix says otherwise
  };
  const PredefinedCase akConstantMapCases[] = {
      {"projection", 1, 9},     {"WorldViewProj_3", 11, 8}, {"WorldViewProj", 11, 9}, {"BoneMatrix3", 33, 8},
      {"BoneMatrix4_3", 34, 9}, {"TexSizeNormal", 113, 5},  {"TexSizeParallax", 114, 5},
      {"sin_time", 83, 7},      {"time_sin_cos_tan", 86, 7}, {"ParallaxOffset", 106, 4},
      {"TexTransformNormal", 88, 9}, {"InvTexTransformParallaxTranspose_3", 95, 8}, {"SpecularPower", 77, 7},
      {"Invalid", 0, 0},
  };
  for (const PredefinedCase& kCase : akConstantMapCases) {
    // No row expects 999, so a lookup that succeeds without writing the id would fail the check.
    uint32_t uiId = 999;
    uint32_t uiRegisters = 77;
    EXPECT_TRUE(NiConstantMap::LookUpPredefinedMapping(kCase.pcName, uiId, uiRegisters)) << kCase.pcName;
    EXPECT_EQ(uiId, kCase.uiId) << kCase.pcName;
    EXPECT_EQ(NiConstantMap::GetPredefinedMappingTypeByName(kCase.pcName), kCase.uiType) << kCase.pcName;
  }
  NiFixedString kName;
  ASSERT_TRUE(NiConstantMap::LookUpPredefinedMappingName(1, kName));
  // Several names may lead to one id, but the way back gives a single name: "projection" finds id
  // 1, and id 1 reads "Proj".
  EXPECT_STREQ(kName, "Proj");
  ASSERT_TRUE(NiConstantMap::LookUpPredefinedMappingName(73, kName));
  EXPECT_STREQ(kName, "MaterialDiffuse");
  ASSERT_TRUE(NiConstantMap::LookUpPredefinedMappingName(116, kName));
  EXPECT_STREQ(kName, "TexSizeShader");
  // Id 116 still has a name and 117 has none, which fixes the end of the table.
  EXPECT_FALSE(NiConstantMap::LookUpPredefinedMappingName(117, kName));
  // An unknown name gets type 0, the same as the known name "Invalid", so only the lookup's return
  // value tells the two apart.
  EXPECT_EQ(NiConstantMap::GetPredefinedMappingTypeByName("NoSuchName"), 0u);
}

TEST_F(ConstantMapNamesTest, SuffixIsFirstUnderscoreAndAFinalDigit) {
  uint32_t uiRegisters = 77;
  uint32_t uiId = 999;
  ASSERT_TRUE(NiConstantMap::LookUpPredefinedMapping("sin_time", uiId, uiRegisters));
  EXPECT_EQ(uiRegisters, 77u);  // no suffix read: the caller's value stays
  // "sin_time_3": the first "_" is followed by a letter, so the whole name is
  // looked up, and no such mapping exists.
  EXPECT_FALSE(NiConstantMap::LookUpPredefinedMapping("sin_time_3", uiId, uiRegisters));
  EXPECT_EQ(uiRegisters, 77u);
  // A suffix read on an unknown name is still written.
  EXPECT_FALSE(NiConstantMap::LookUpPredefinedMapping("Nothing_2", uiId, uiRegisters));
  EXPECT_EQ(uiRegisters, 2u);

  char acBase[NiConstantMap::NAME_CAPACITY];
  uiRegisters = 0;
  ASSERT_TRUE(NiConstantMap::SplitMappingName("World_3", acBase, sizeof(acBase), uiRegisters));
  EXPECT_STREQ(acBase, "World");
  EXPECT_EQ(uiRegisters, 3u);
  // Two digits after the underscore make no suffix, so the name is copied whole.
  ASSERT_TRUE(NiConstantMap::SplitMappingName("World_34", acBase, sizeof(acBase), uiRegisters));
  EXPECT_STREQ(acBase, "World_34");
  // "World_3" would fit easily into 259 bytes, so the refusal comes from the stated buffer size
  // and not from the length of the name.
  EXPECT_FALSE(NiConstantMap::SplitMappingName("World_3", acBase, 259, uiRegisters));
  std::string kLong(400, 'a');
  ASSERT_TRUE(NiConstantMap::SplitMappingName(kLong.c_str(), acBase, sizeof(acBase), uiRegisters));
  // A name that is too long is cut and the call still succeeds: of 400 characters 259 remain,
  // which leaves room for the terminator.
  EXPECT_EQ(std::string(acBase).size(), 259u);
}

TEST_F(ConstantMapNamesTest, ObjectMappingsTypesAndValidity) {
  uint32_t uiId = 0;
  ASSERT_TRUE(NiConstantMap::LookUpObjectMapping("worldprojectionmatrix", uiId));
  EXPECT_EQ(uiId, 16u);
  EXPECT_TRUE(NiConstantMap::IsObjectTypeValidForMapping(16, NiConstantMap::OT_PROJECTED_SHADOW_MAP));
  EXPECT_FALSE(NiConstantMap::IsObjectTypeValidForMapping(16, NiConstantMap::OT_POINT_LIGHT));
  ASSERT_TRUE(NiConstantMap::LookUpObjectMapping("Dimmer", uiId));
  // The loop runs from 0 to 9 to take in the values on both sides of the named object types, which
  // are 1 to 8.
  for (uint32_t uiType = 0; uiType <= 9; ++uiType) {
    EXPECT_EQ(NiConstantMap::IsObjectTypeValidForMapping(uiId, uiType), uiType >= 1 && uiType <= 4) << uiType;
  }
  // Object type 1 is accepted for Dimmer above, so here the refusal is due to the mapping ids 25
  // and 0, which lie just outside the table.
  EXPECT_FALSE(NiConstantMap::IsObjectTypeValidForMapping(25, 1));
  EXPECT_FALSE(NiConstantMap::IsObjectTypeValidForMapping(0, 1));

  uint32_t uiRegisters = 0;
  uint32_t uiFloats = 0;
  // The float count is four for each register: mapping 16 takes 3 registers and so 12 floats, and
  // mapping 24 takes 16 floats. An id without a mapping, such as 40, reports type 0 but still
  // fills in 1 register and 4 floats.
  EXPECT_EQ(NiConstantMap::GetObjectMappingType(16, uiRegisters, uiFloats), 8u);
  EXPECT_EQ(uiRegisters, 3u);
  EXPECT_EQ(uiFloats, 12u);
  EXPECT_EQ(NiConstantMap::GetObjectMappingType(24, uiRegisters, uiFloats), 9u);
  EXPECT_EQ(uiFloats, 16u);
  EXPECT_EQ(NiConstantMap::GetObjectMappingType(40, uiRegisters, uiFloats), 0u);
  EXPECT_EQ(uiRegisters, 1u);
  EXPECT_EQ(uiFloats, 4u);

  NiFixedString kName;
  ASSERT_TRUE(NiConstantMap::LookUpObjectMappingName(22, kName));
  EXPECT_STREQ(kName, "TexCoordGen");
  EXPECT_FALSE(NiConstantMap::LookUpObjectMappingName(25, kName));
  EXPECT_STREQ(NiConstantMap::GetObjectTypeName(3), "DirectionalLight");
  EXPECT_STREQ(NiConstantMap::GetObjectTypeName(8), "FogMap");
  EXPECT_EQ(NiConstantMap::GetObjectTypeName(9), nullptr);
  EXPECT_EQ(NiConstantMap::GetObjectTypeName(0), nullptr);

  NiPointer<NiConstantMap> spMap = new NiConstantMap(1);
  EXPECT_EQ(spMap->AddObjectEntry(), 48u);
}

TEST(ConstantMapTablesTest, NothingIsFoundOutsideTheEngineLifetime) {
  // The tables belong to the whole process, so the test frees them itself and does not depend on
  // what an earlier test left behind.
  NiConstantMap::DestroyPredefinedMappings();
  // Starting from 5 shows that a failed lookup leaves the caller's id untouched.
  uint32_t uiId = 5;
  uint32_t uiRegisters = 0;
  EXPECT_FALSE(NiConstantMap::LookUpPredefinedMapping("World", uiId, uiRegisters));
  EXPECT_FALSE(NiConstantMap::LookUpObjectMapping("Dimmer", uiId));
  EXPECT_EQ(uiId, 5u);
}

TEST(ConstantMapTablesTest, TheCoreLibraryBuildsAndFreesTheTables) {
  // Shutting down first proves the point: the lookup fails here, so its success after
  // NiMainLibraryInit must come from tables built by that call. The library is left running when
  // the test ends.
  NiMainLibraryShutdown();
  uint32_t uiId = 0;
  uint32_t uiRegisters = 0;
  EXPECT_FALSE(NiConstantMap::LookUpObjectMapping("Dimmer", uiId));
  NiMainLibraryInit();
  ASSERT_TRUE(NiConstantMap::LookUpPredefinedMapping("WorldViewProj_3", uiId, uiRegisters));
  EXPECT_EQ(uiId, 11u);
  ASSERT_TRUE(NiConstantMap::LookUpObjectMapping("Dimmer", uiId));
  EXPECT_EQ(uiId, 1u);
}

// The index passed to GetDynamicEffectForObject counts only enabled lights that match the object
// type, not places in the state's list.
TEST(ConstantMapEffectsTest, ObjectTypesPickEnabledEffectsOfTheirKind) {
  NiPointer<NiEffectState> spState = new NiEffectState;
  NiPointer<NiAmbientLight> spAmbient = new NiAmbientLight;
  NiPointer<NiDirectionalLight> spDirectionalOff = new NiDirectionalLight;
  // Switched off so that the directional lookups below succeed only if the switch is respected.
  spDirectionalOff->SetSwitch(false);
  NiPointer<NiPointLight> spPointA = new NiPointLight;
  NiPointer<NiDirectionalLight> spDirectional = new NiDirectionalLight;
  NiPointer<NiPointLight> spPointB = new NiPointLight;
  NiPointer<NiSpotLight> spSpot = new NiSpotLight;
  // The braces need one common element type, so each smart pointer is cast to a plain pointer to
  // the base class.
  for (NiDynamicEffect* pkLight : {static_cast<NiDynamicEffect*>(spAmbient), static_cast<NiDynamicEffect*>(spDirectionalOff),
                                   static_cast<NiDynamicEffect*>(spPointA), static_cast<NiDynamicEffect*>(spDirectional),
                                   static_cast<NiDynamicEffect*>(spPointB), static_cast<NiDynamicEffect*>(spSpot)}) {
    spState->AddEffect(pkLight);
  }
  // Walk the list as the state keeps it to know which enabled non-ambient
  // light comes first.
  std::vector<NiDynamicEffect*> kEnabledLights;
  for (const NiEffectState::ListItem* pkItem = spState->GetLights(); pkItem; pkItem = pkItem->m_pkNext) {
    if (pkItem->m_pkEffect->GetSwitch() && pkItem->m_pkEffect != spAmbient) kEnabledLights.push_back(pkItem->m_pkEffect);
  }
  // Six lights minus the ambient one and the one switched off leave four, so index 3 is the last
  // that finds a light and index 4 gives null.
  ASSERT_EQ(kEnabledLights.size(), 4u);
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_GENERAL_LIGHT, 0), kEnabledLights[0]);
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_GENERAL_LIGHT, 4), nullptr);

  NiDynamicEffect* pkSecondPoint = NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_POINT_LIGHT, 1);
  ASSERT_NE(pkSecondPoint, nullptr);
  EXPECT_EQ(pkSecondPoint->GetEffectType(), NiDynamicEffect::POINT_LIGHT);
  // The test does not assume which point light the list keeps first, only that indexes 0 and 1
  // find different ones.
  EXPECT_NE(pkSecondPoint, NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_POINT_LIGHT, 0));
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_POINT_LIGHT, 2), nullptr);
  // Object type 3 is the directional light: only the enabled one is found.
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_DIRECTIONAL_LIGHT, 0), spDirectional);
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_DIRECTIONAL_LIGHT, 1), nullptr);
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_SPOT_LIGHT, 0), spSpot);
  // A kind with no effect in the state, an object type out of range and a null state all give
  // null.
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, NiConstantMap::OT_ENVIRONMENT_MAP, 0), nullptr);
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(spState, 9, 0), nullptr);
  EXPECT_EQ(NiConstantMap::GetDynamicEffectForObject(nullptr, 1, 0), nullptr);
}

}  // namespace
