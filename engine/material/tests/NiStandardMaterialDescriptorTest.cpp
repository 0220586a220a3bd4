/*
 * Follows the standard material from scene state to program keys. The fixture builds geometry,
 * properties and effects, Compute() turns them into a material descriptor, and Pass() splits that
 * into a vertex and a pixel descriptor. Other tests set descriptor fields or whole words by hand,
 * to check the packing, the sharing of texture coordinate outputs and the removal of a map from a
 * pass. Many expected values are bit patterns, so moving a field inside a descriptor means working
 * them out again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/material/NiStandardMaterial.h"
#include "engine/material/tests/MaterialTestServices.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVertexColorProperty.h"

namespace {

using MaterialBits = NiStandardMaterialDescriptor;

// Maps count only when they have a texture.
class DescriptorTestTexture : public NiTexture {
 public:
  uint32_t GetWidth() const override { return 4; }
  uint32_t GetHeight() const override { return 4; }
};

std::string DescriptorKeyText(const NiMaterialKey& kKey) {
  char acText[NiMaterialKey::KEY_TEXT_SIZE];
  kKey.GenerateKey(acText, sizeof(acText));
  // The return type copies the text out of the local buffer before that goes out of scope.
  return acText;
}

// Builds one triangle on three vertices. Attributes that are not asked for are passed as null
// arrays, and usSets sizes the coordinate array: two sets need 3 * 2 = 6 points. Tests vary these
// arguments to see which attributes a descriptor feature depends on.
NiPointer<NiTriShape> DescriptorTestShape(bool bNormals, uint16_t usSets, uint16_t usNBTMethod = 0,
                                          bool bColors = false) {
  NiPoint3* pkNormals = bNormals ? new NiPoint3[3] : nullptr;
  NiColorA* pkColors = bColors ? new NiColorA[3] : nullptr;
  NiPoint2* pkTextures = usSets ? new NiPoint2[3 * usSets] : nullptr;
  return new NiTriShape(3, new NiPoint3[3], pkNormals, pkColors, pkTextures, usSets, usNBTMethod, 1,
                        new uint16_t[3]{0, 1, 2});
}

class StandardDescriptorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fragment library is created without fragments, which is enough here because these tests
    // stop at descriptors and build no programs from them.
    m_spMaterial = new NiStandardMaterial(new NiFragmentLibrary(1), false);
    m_spState = new NiPropertyState;
    NiVertexColorProperty* pkColors = new NiVertexColorProperty;
    pkColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    m_spState->SetProperty(pkColors);
    // The property is kept in a member because tests go on adding and removing maps after it has
    // been attached to the state.
    m_spTexturing = new NiTexturingProperty;
    m_spState->SetProperty(m_spTexturing);
  }

  // Puts a map with a new texture at a standard map index. uiSet is the texture coordinate set the
  // map asks for, which the descriptor may lower. With bTransform the map also gets a texture
  // transform, and that changes how its coordinates can be shared.
  NiTexturingProperty::Map* AddMap(uint32_t uiIndex, uint32_t uiSet, bool bTransform = false) {
    NiTexturingProperty::Map* pkMap =
        new NiTexturingProperty::Map(new DescriptorTestTexture, uiSet, NiTexturingProperty::WRAP_S_WRAP_T,
                                     NiTexturingProperty::FILTER_BILERP, bTransform ? new NiTextureTransform : nullptr);
    m_spTexturing->SetMapAt(uiIndex, pkMap);
    return pkMap;
  }

  template <class Effect>
  Effect* AddEffect() {
    Effect* pkEffect = new Effect;
    // The reference is taken before the effect state sees the raw pointer, and it keeps the effect
    // alive for the rest of the test.
    m_kEffects.push_back(pkEffect);
    m_kEffectState.AddEffect(pkEffect);
    return pkEffect;
  }

  // The effect state files a texture effect by its type when it is added.
  void AddTextureEffect(NiTextureEffect::TextureType eType, NiTextureEffect::CoordGenType eMode,
                        bool bClipped = false) {
    NiTextureEffect* pkEffect = new NiTextureEffect;
    // The type has to be set before AddEffect(), which is why this does not go through the
    // template above.
    pkEffect->SetTextureType(eType);
    pkEffect->SetTextureCoordGen(eMode);
    pkEffect->SetClippingPlaneEnable(bClipped);
    m_kEffects.push_back(pkEffect);
    m_kEffectState.AddEffect(pkEffect);
  }

  // Runs the material on the fixture's current state, so a test can change a property and call it
  // again. Callers pass a temporary shape, which lives until the full call expression ends.
  MaterialBits Compute(NiGeometry* pkGeometry) {
    NiMaterialKey kKey;
    EXPECT_TRUE(m_spMaterial->ComputeDescriptor(pkGeometry, nullptr, m_spState, &m_kEffectState, kKey));
    MaterialBits kBits;
    // ComputeDescriptor() fills a plain key. Copying its four words into the derived type gives
    // the tests the named fields and accessors; the identifier is checked separately.
    for (uint32_t i = 0; i < 4; ++i) kBits.SetWord(i, kKey.GetWord(i));
    EXPECT_EQ(kKey.GetIdentifier(), MaterialBits::GetIdentifierText());
    return kBits;
  }

  NiFragmentMaterial::PassDescription Pass(const NiMaterialKey& kKey) {
    // There is room for two passes although one is expected, so an extra pass would show in the
    // count instead of being cut off by the array size.
    NiFragmentMaterial::PassDescription akPasses[2];
    uint32_t uiCount = 0;
    EXPECT_EQ(m_spMaterial->GeneratePassDescriptions(kKey, akPasses, 2, uiCount), 0u);
    EXPECT_EQ(uiCount, 1u);
    return akPasses[0];
  }

  NiPointer<NiStandardMaterial> m_spMaterial;
  NiPointer<NiPropertyState> m_spState;
  NiPointer<NiTexturingProperty> m_spTexturing;
  std::vector<NiPointer<NiDynamicEffect>> m_kEffects;
  // Members are destroyed in reverse order, so the effect state goes before the references in
  // m_kEffects.
  NiEffectState m_kEffectState;
};

TEST_F(StandardDescriptorTest, LitBaseMapGivesTheDerivedKeys) {
  AddMap(NiTexturingProperty::BASE_INDEX, 0);
  AddEffect<NiDirectionalLight>();
  MaterialBits kBits = Compute(DescriptorTestShape(true, 1));
  // In the second word 0x1000 is one directional light, as that count starts at bit 12.
  EXPECT_EQ(DescriptorKeyText(kBits), "00011204-00001008-00000000-00000000");
  NiFragmentMaterial::PassDescription kPass = Pass(kBits);
  EXPECT_EQ(DescriptorKeyText(kPass.kVertexDescriptor), "01000040-00000000-42100000-00000000");
  // The 0x100 in the first word is the base-map bit of the pixel descriptor, bit 8.
  EXPECT_EQ(DescriptorKeyText(kPass.kPixelDescriptor), "00000101-00000800-00000000-00000000");
  EXPECT_EQ(kPass.kVertexDescriptor.GetIdentifier(), NiStandardVertexProgramDescriptor::GetIdentifierText());
  EXPECT_TRUE(kPass.bAppliesPropertyState);
  EXPECT_TRUE(kPass.bStartsGroup);
}

TEST_F(StandardDescriptorTest, LightsNeedNormalsModulationAndRoom) {
  AddMap(NiTexturingProperty::BASE_INDEX, 0);
  AddEffect<NiSpotLight>();
  AddEffect<NiPointLight>();
  AddEffect<NiAmbientLight>();
  // The lights are in the effect state, but without normals none of them is counted, and
  // per-vertex lighting keeps its value of 1.
  MaterialBits kWithout = Compute(DescriptorTestShape(false, 1));
  EXPECT_EQ(kWithout.GetLightCount(), 0u);
  EXPECT_EQ(kWithout.Get(MaterialBits::PER_VERTEX_LIGHTING), 1u);

  MaterialBits kLit = Compute(DescriptorTestShape(true, 1));
  EXPECT_EQ(kLit.Get(MaterialBits::SPOT_LIGHT_COUNT), 1u);  // never counted as a point light
  EXPECT_EQ(kLit.Get(MaterialBits::POINT_LIGHT_COUNT), 1u);

  // Replacing the colour leaves nothing for lighting to modulate, so the lights are dropped even
  // though normals are present.
  m_spTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  EXPECT_EQ(Compute(DescriptorTestShape(true, 1)).GetLightCount(), 0u);

  // The limit of eight applies to the sum over the light kinds. Eight point lights use it up, so
  // the spot light is refused although the spot count is still zero.
  MaterialBits kNine;
  NiPointer<NiSpotLight> spSpot = new NiSpotLight;
  NiPointer<NiPointLight> spPoint = new NiPointLight;
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(kNine.AddLight(spPoint));
  EXPECT_FALSE(kNine.AddLight(spSpot));  // the ninth is dropped
  EXPECT_EQ(kNine.Get(MaterialBits::POINT_LIGHT_COUNT), 8u);
  EXPECT_EQ(kNine.Get(MaterialBits::SPOT_LIGHT_COUNT), 0u);
}

TEST_F(StandardDescriptorTest, MapsTakenByTheirConditionsAndSetsLimited) {
  AddMap(NiTexturingProperty::BASE_INDEX, 5);
  AddMap(NiTexturingProperty::BUMP_INDEX, 0);   // needs an environment map
  AddMap(NiTexturingProperty::GLOSS_INDEX, 1);  // needs specular or an environment map
  AddMap(NiTexturingProperty::GLOW_INDEX, 1, true);
  // Bump and gloss fail their conditions, so only base and glow remain. Usage entries are numbered
  // over the maps that were taken: glow gets entry 1 whatever its index in the property. The base
  // map asks for set 5, which is lowered to the shape's set count of 2.
  MaterialBits kBits = Compute(DescriptorTestShape(true, 2));
  EXPECT_EQ(kBits.Get(MaterialBits::BUMP_MAP), 0u);
  EXPECT_EQ(kBits.Get(MaterialBits::GLOSS_MAP), 0u);
  EXPECT_EQ(kBits.CountMaps(), 2u);
  uint32_t uiSet = 0;
  bool bTransform = false;
  ASSERT_TRUE(kBits.GetMapUsage(0, uiSet, bTransform));
  EXPECT_EQ(uiSet, 2u);  // set 5 on two sets
  ASSERT_TRUE(kBits.GetMapUsage(1, uiSet, bTransform));
  EXPECT_EQ(uiSet, 1u);
  EXPECT_TRUE(bTransform);

  // Turning specular on meets the condition of the gloss map, with no change to the map itself.
  NiSpecularProperty* pkSpecular = new NiSpecularProperty;
  pkSpecular->SetSpecular(true);
  m_spState->SetProperty(pkSpecular);
  EXPECT_EQ(Compute(DescriptorTestShape(true, 2)).Get(MaterialBits::GLOSS_MAP), 1u);
  // The environment effect now lets the bump map in as well. Its coordinate mode is stored in the
  // ENVIRONMENT_MAP field, here as 5.
  AddTextureEffect(NiTextureEffect::ENVIRONMENT_MAP, NiTextureEffect::SPECULAR_CUBE_MAP);
  MaterialBits kEnvironment = Compute(DescriptorTestShape(true, 2));
  EXPECT_EQ(kEnvironment.Get(MaterialBits::BUMP_MAP), 1u);
  EXPECT_EQ(kEnvironment.Get(MaterialBits::ENVIRONMENT_MAP), 5u);
  // No texture sets: no maps at all.
  EXPECT_EQ(Compute(DescriptorTestShape(true, 0)).CountMaps(), 0u);
}

TEST_F(StandardDescriptorTest, NormalMapForcesTangentsAndPerPixelLighting) {
  AddMap(NiTexturingProperty::NORMAL_INDEX, 0);
  AddEffect<NiPointLight>();
  // The shape has no NBT method, so mode 2 comes from the normal map alone. The point light would
  // otherwise be a candidate for per-vertex lighting.
  MaterialBits kBits = Compute(DescriptorTestShape(true, 1));
  EXPECT_EQ(kBits.Get(MaterialBits::NORMAL_MODE), 2u);
  EXPECT_EQ(kBits.Get(MaterialBits::PER_VERTEX_LIGHTING), 0u);
  m_spMaterial->SetForcePerPixelLighting(true);
  // The pointer has to be fetched first: once the slot is cleared, the map belongs to the caller,
  // who deletes it.
  NiTexturingProperty::Map* pkNormal = m_spTexturing->GetMapAt(NiTexturingProperty::NORMAL_INDEX);
  m_spTexturing->SetMapAt(NiTexturingProperty::NORMAL_INDEX, nullptr);  // hands the map back
  delete pkNormal;
  // With the normal map gone, the forced setting alone keeps lighting per pixel. The next check
  // shows the other half: a shape with its own NBT method gets mode 2 without a normal map.
  EXPECT_EQ(Compute(DescriptorTestShape(true, 1)).Get(MaterialBits::PER_VERTEX_LIGHTING), 0u);
  EXPECT_EQ(Compute(DescriptorTestShape(true, 1, 1)).Get(MaterialBits::NORMAL_MODE), 2u);
}

TEST_F(StandardDescriptorTest, ProjectedEffectsSkipOtherCoordinateModes) {
  AddMap(NiTexturingProperty::BASE_INDEX, 0);
  AddTextureEffect(NiTextureEffect::PROJECTED_LIGHT, NiTextureEffect::SPHERE_MAP);
  AddTextureEffect(NiTextureEffect::PROJECTED_LIGHT, NiTextureEffect::WORLD_PERSPECTIVE, true);
  AddTextureEffect(NiTextureEffect::PROJECTED_SHADOW, NiTextureEffect::WORLD_PARALLEL);
  MaterialBits kBits = Compute(DescriptorTestShape(true, 1));
  EXPECT_EQ(kBits.Get(MaterialBits::PROJECTED_LIGHT_COUNT), 1u);
  EXPECT_EQ(kBits.Get(MaterialBits::PROJECTED_LIGHT_PERSPECTIVE), 1u);  // index 0: the sphere map used none
  EXPECT_EQ(kBits.Get(MaterialBits::PROJECTED_LIGHT_CLIPPED), 1u);
  EXPECT_EQ(kBits.Get(MaterialBits::PROJECTED_SHADOW_COUNT), 1u);
  NiFragmentMaterial::PassDescription kPass = Pass(kBits);
  // The vertex program has to write the world position that the pixel program reads, so the two
  // flags must agree.
  EXPECT_EQ(kPass.kVertexDescriptor.Get(NiStandardVertexProgramDescriptor::OUTPUT_WORLD_POSITION), 1u);
  EXPECT_EQ(kPass.kPixelDescriptor.Get(NiStandardPixelProgramDescriptor::INPUT_WORLD_POSITION), 1u);
}

TEST_F(StandardDescriptorTest, SetCountAndMapCountStayInTheirFields) {
  // Eight sets do not overflow into the parallax bit.
  MaterialBits kEight = Compute(DescriptorTestShape(true, 8));
  // The count stops at 7. Stored as it is, 8 is binary 1000, and its set bit would land just past
  // the three bits.
  EXPECT_EQ(kEight.Get(MaterialBits::TEXCOORD_SET_COUNT), 7u);
  EXPECT_EQ(kEight.Get(MaterialBits::PARALLAX_MAP), 0u);

  // Sixteen maps: all stay present; the first twelve take the usage
  // entries, and the four past them (the last shader map and the decals)
  // get none.
  m_spState->SetProperty(new NiSpecularProperty);
  // Specular and an environment effect have to be there first, or the gloss and bump maps added
  // next would be left out and the total would fall short.
  AddTextureEffect(NiTextureEffect::ENVIRONMENT_MAP, NiTextureEffect::WORLD_PARALLEL);
  for (uint32_t i = 0; i < NiTexturingProperty::DECAL_BASE; ++i) AddMap(i, 3);
  for (uint32_t i = 0; i < 3; ++i)
    m_spTexturing->SetDecalAt(i, new NiTexturingProperty::Map(new DescriptorTestTexture, 3));
  // Five shader maps and three decals leave eight of the sixteen for the loop up to DECAL_BASE.
  // Eight standard maps and the first four shader maps then fill the twelve usage entries.
  for (uint32_t i = 0; i < 5; ++i)
    m_spTexturing->SetShaderMapAt(
        i, new NiTexturingProperty::ShaderMap(new DescriptorTestTexture, 3, NiTexturingProperty::WRAP_S_WRAP_T,
                                              NiTexturingProperty::FILTER_BILERP, i));
  MaterialBits kFull = Compute(DescriptorTestShape(true, 4));
  EXPECT_EQ(kFull.CountMaps(), 16u);
  EXPECT_EQ(kFull.Get(MaterialBits::DECAL_MAP_COUNT), 3u);
  // The fifth shader map has a field of its own; SHADER_MAPS is a mask for the first four, so 0xF
  // means that those are present.
  EXPECT_EQ(kFull.Get(MaterialBits::SHADER_MAP4), 1u);
  EXPECT_EQ(kFull.Get(MaterialBits::SHADER_MAPS), 0xFu);
  uint32_t uiSet = 0;
  bool bTransform = false;
  for (uint32_t k = 0; k < 12; ++k) {
    ASSERT_TRUE(kFull.GetMapUsage(k, uiSet, bTransform)) << k;
    // Set 3 is below the shape's count of four, so it is stored unchanged.
    EXPECT_EQ(uiSet, 3u) << k;
  }
  EXPECT_FALSE(kFull.GetMapUsage(12, uiSet, bTransform));
}

TEST_F(StandardDescriptorTest, TexCoordOutputsShareUntransformedSets) {
  NiStandardVertexProgramDescriptor kVertex;
  NiStandardPixelProgramDescriptor kPixel;
  const uint32_t auiShared[] = {0, 0};
  const bool abPlain[] = {false, false};
  // Both maps read set 0 without a transform, so one output serves them and map 1 is pointed at
  // output 0.
  NiStandardMaterial::AssignTexCoordOutputs(auiShared, abPlain, 2, kVertex, kPixel);
  EXPECT_EQ(kVertex.Get(NiStandardVertexProgramDescriptor::TEXCOORD_OUTPUT_COUNT), 1u);
  EXPECT_EQ(kPixel.GetMapOutput(1), 0);

  // Base (transformed) then dark, both on set 1: dark 0, base 1.
  NiStandardVertexProgramDescriptor kVertex2;
  NiStandardPixelProgramDescriptor kPixel2;
  const uint32_t auiSets[] = {1, 1};
  const bool abTransforms[] = {true, false};
  // Untransformed coordinates are placed first, which is why dark gets output 0 although base
  // comes first in the arrays. Base reads the same set but with a transform, so its coordinates
  // differ and need a second output.
  NiStandardMaterial::AssignTexCoordOutputs(auiSets, abTransforms, 2, kVertex2, kPixel2);
  EXPECT_EQ(kPixel2.GetMapOutput(0), 1);
  EXPECT_EQ(kPixel2.GetMapOutput(1), 0);
  // Map entry 12 is past the end, and -1 keeps that apart from output 0.
  EXPECT_EQ(kPixel2.GetMapOutput(12), -1);
  uint32_t uiSet = 0;
  bool bTransform = false;
  ASSERT_TRUE(kVertex2.GetOutputSlot(1, uiSet, bTransform));
  EXPECT_EQ(uiSet, 1u);
  EXPECT_TRUE(bTransform);
  EXPECT_EQ(kVertex2.Get(NiStandardVertexProgramDescriptor::TEXCOORD_OUTPUT_COUNT), 2u);
  // Output slot 1 sits in the lowest four bits of the second word.
  EXPECT_EQ(kVertex2.GetWord(1) & 0xFu, 0x9u);

  NiStandardVertexProgramDescriptor kNone;
  // With a count of zero the arrays do not matter, and no output is created.
  NiStandardMaterial::AssignTexCoordOutputs(auiSets, abTransforms, 0, kNone, kPixel2);
  EXPECT_EQ(kNone.Get(NiStandardVertexProgramDescriptor::TEXCOORD_OUTPUT_COUNT), 0u);
}

TEST_F(StandardDescriptorTest, PassLightingFollowsApplyModeAndNormalMaps) {
  // APPLY_MODULATE is left at zero, so the two directional lights must not reach either program of
  // the pass.
  MaterialBits kReplace;
  kReplace.Set(MaterialBits::DIRECTIONAL_LIGHT_COUNT, 2);
  kReplace.Set(MaterialBits::PER_VERTEX_LIGHTING, 1);
  NiFragmentMaterial::PassDescription kPass = Pass(kReplace);
  EXPECT_EQ(kPass.kVertexDescriptor.Get(NiStandardVertexProgramDescriptor::DIRECTIONAL_LIGHT_COUNT), 0u);
  EXPECT_EQ(kPass.kPixelDescriptor.Get(NiStandardPixelProgramDescriptor::DIRECTIONAL_LIGHT_COUNT), 0u);

  // A normal map moves the work to the pixel program. The environment mode and the point light
  // appear there, the vertex program does no shading, and it passes on the world view vector that
  // the pixel program needs.
  MaterialBits kNormal;
  kNormal.Set(MaterialBits::APPLY_MODULATE, 1);
  kNormal.Set(MaterialBits::NORMAL_MAP, 1);
  kNormal.Set(MaterialBits::ENVIRONMENT_MAP, 5);
  kNormal.Set(MaterialBits::POINT_LIGHT_COUNT, 1);
  kPass = Pass(kNormal);
  // These refer into kPass, so they have to be bound after the assignment above and follow any
  // later change to it.
  const NiMaterialKey& kV = kPass.kVertexDescriptor;
  const NiMaterialKey& kP = kPass.kPixelDescriptor;
  EXPECT_EQ(kV.Get(NiStandardVertexProgramDescriptor::OUTPUT_WORLD_VIEW), 1u);
  EXPECT_EQ(kP.Get(NiStandardPixelProgramDescriptor::INPUT_WORLD_VIEW), 1u);
  EXPECT_EQ(kV.Get(NiStandardVertexProgramDescriptor::ENVIRONMENT_MAP), 0u);
  EXPECT_EQ(kP.Get(NiStandardPixelProgramDescriptor::ENVIRONMENT_MAP), 5u);
  EXPECT_EQ(kP.Get(NiStandardPixelProgramDescriptor::POINT_LIGHT_COUNT), 1u);
  EXPECT_EQ(kP.Get(NiStandardPixelProgramDescriptor::APPLY_AMBIENT), 1u);
  EXPECT_EQ(kV.Get(NiStandardVertexProgramDescriptor::SHADE_IN_VERTEX_PROGRAM), 0u);

  NiMaterialKey kForeign;
  kForeign.SetIdentifier("SomethingElse");
  NiFragmentMaterial::PassDescription akPasses[1];
  uint32_t uiCount = 0;
  // A key with another identifier is refused with a non-zero result, where Pass() expects 0.
  EXPECT_EQ(m_spMaterial->GeneratePassDescriptions(kForeign, akPasses, 1, uiCount), 4u);
}

TEST_F(StandardDescriptorTest, DeclarationListsThePresentAttributes) {
  // Has to exist before the declaration is set up, because the entry and stream counts are read
  // from it afterwards.
  MaterialTestServices kServices;
  MaterialBits kBits;
  kBits.Set(MaterialBits::SKINNING_MODE, 1);
  kBits.Set(MaterialBits::NORMAL_MODE, 2);
  kBits.Set(MaterialBits::VERTEX_COLORS_PRESENT, 1);
  kBits.Set(MaterialBits::TEXCOORD_SET_COUNT, 2);
  NiPointer<MaterialTestShader> spShader = new MaterialTestShader(kBits);
  ASSERT_TRUE(m_spMaterial->SetupShaderDeclaration(spShader, kBits));
  EXPECT_EQ(kServices.m_uiDeclarationEntries, 15u);
  EXPECT_EQ(kServices.m_uiDeclarationStreams, 1u);
  // The first number counts the nine entries from 0 to 8. The vector comparison checks their order
  // as well as their contents.
  std::vector<std::string> kExpected = {"0:0:0:2:0", "1:0:1:3:0", "2:0:2:5:0",  "3:0:3:2:0", "4:0:4:4:0",
                                        "5:0:5:1:0", "6:0:6:1:0", "7:0:14:2:0", "8:0:13:2:0"};
  EXPECT_EQ(spShader->m_kDeclaration, kExpected);
}

TEST_F(StandardDescriptorTest, PixelDescriptorCountsMapsAndOutputs) {
  NiStandardPixelProgramDescriptor kPixel;
  kPixel.Set(NiStandardPixelProgramDescriptor::BASE_MAP, 1);
  kPixel.Set(NiStandardPixelProgramDescriptor::GLOW_MAP, 1);
  kPixel.Set(NiStandardPixelProgramDescriptor::DECAL_MAP_COUNT, 2);
  // The first argument is the position among the maps present, not the map kind: base 0, glow 1,
  // then the two decals at 2 and 3.
  kPixel.SetMapOutput(0, 0);
  kPixel.SetMapOutput(1, 3);
  kPixel.SetMapOutput(3, 1);
  EXPECT_EQ(kPixel.CountPassMaps(), 4u);
  // The number needed follows from the highest output in use, 3, plus one. Counting the different
  // outputs set above would give three, and the vertex program would stop short of output 3.
  EXPECT_EQ(kPixel.CountTexCoordOutputsNeeded(), 4u);
  EXPECT_EQ(kPixel.MapIndex(MaterialBits::MAP_GLOW), 1);
  EXPECT_EQ(kPixel.MapTexCoordSet(MaterialBits::MAP_GLOW), 3);
  EXPECT_EQ(kPixel.MapIndex(MaterialBits::MAP_DECAL0 + 1), 3);
  EXPECT_EQ(kPixel.MapIndex(16), -1);
}

}  // namespace

namespace {

TEST(StandardPassMapRemovalTest, MapsArePresentByTheirBitOrTheDecalCount) {
  // Word 0: the base-map bit (bit 8) and a decal count of 2 (bits 20-21).
  NiStandardPixelProgramDescriptor kPixel;
  kPixel.SetWord(0, 0x00200100u);
  // A decal has no bit of its own: it is present when its number is below the count. With a count
  // of 2, decals 0 and 1 are found and decal 2 is not. Kinds outside the range answer false
  // instead of being used as a bit position.
  const struct {
    uint32_t uiKind;
    bool bPresent;
  } akCases[] = {{NiStandardMaterialDescriptor::MAP_BASE, true},
                 {NiStandardMaterialDescriptor::MAP_DARK, false},
                 {NiStandardMaterialDescriptor::MAP_DECAL0, true},
                 {NiStandardMaterialDescriptor::MAP_DECAL0 + 1, true},
                 {NiStandardMaterialDescriptor::MAP_DECAL0 + 2, false},
                 {NiStandardMaterialDescriptor::MAP_KIND_COUNT, false},
                 {0xFFFFFFFFu, false}};
  for (const auto& kCase : akCases) {
    EXPECT_EQ(NiStandardMaterial::IsMapPresent(kCase.uiKind, kPixel), kCase.bPresent) << kCase.uiKind;
  }
}

TEST(StandardPassMapRemovalTest, OutputsGoWithTheLastMapReadingThem) {
  // Base on output 1 (transformed), dark and detail share output 0.
  NiStandardPixelProgramDescriptor kPixel;
  kPixel.Set(NiStandardPixelProgramDescriptor::BASE_MAP, 1);
  kPixel.Set(NiStandardPixelProgramDescriptor::DARK_MAP, 1);
  kPixel.Set(NiStandardPixelProgramDescriptor::DETAIL_MAP, 1);
  kPixel.SetMapOutput(0, 1);
  kPixel.SetMapOutput(1, 0);
  kPixel.SetMapOutput(2, 0);
  NiStandardVertexProgramDescriptor kVertex;
  // Output 0 carries set 2 unchanged and output 1 carries set 3 transformed. Their different
  // contents let the last checks tell which of the two survived.
  kVertex.Set(NiStandardVertexProgramDescriptor::TEXCOORD_OUTPUT_COUNT, 2);
  kVertex.SetOutputSlot(0, 2, false);
  kVertex.SetOutputSlot(1, 3, true);

  // The dark map shares its output: only the map goes.
  ASSERT_TRUE(NiStandardMaterial::RemoveMapFromPass(NiStandardMaterialDescriptor::MAP_DARK, kVertex, kPixel));
  EXPECT_FALSE(kPixel.HasMap(NiStandardMaterialDescriptor::MAP_DARK));
  EXPECT_EQ(kPixel.GetMapOutput(1), 0);  // the detail map moved into the dark map's entry
  EXPECT_EQ(kVertex.Get(NiStandardVertexProgramDescriptor::TEXCOORD_OUTPUT_COUNT), 2u);

  // The detail map was the last reader of output 0: the base map's output moves down.
  ASSERT_TRUE(NiStandardMaterial::RemoveMapFromPass(NiStandardMaterialDescriptor::MAP_DETAIL, kVertex, kPixel));
  // The vertex and pixel descriptors have to change together. Output 1 became output 0, so the
  // base map's entry goes from 1 to 0 as well; otherwise it would read an output that is no longer
  // written.
  EXPECT_EQ(kPixel.GetMapOutput(0), 0);
  EXPECT_EQ(kVertex.Get(NiStandardVertexProgramDescriptor::TEXCOORD_OUTPUT_COUNT), 1u);
  uint32_t uiSet = 0;
  bool bTransform = false;
  ASSERT_TRUE(kVertex.GetOutputSlot(0, uiSet, bTransform));
  EXPECT_EQ(uiSet, 3u);
  EXPECT_TRUE(bTransform);
  // The glow map was not in this pass, so there is nothing to remove and the call says so.
  EXPECT_FALSE(NiStandardMaterial::RemoveMapFromPass(NiStandardMaterialDescriptor::MAP_GLOW, kVertex, kPixel));
}

}  // namespace

namespace {

// Word 1 worked by hand: two point, one spot and three directional lights
// (0x20, 0x100, 0x3000), shadow flags 1010 0101 (0xA50000), two projected
// lights (0x2000000), the second perspective (bit 27) and the first and
// third clipped (bits 29 and 31). Word 2: one projected shadow, the first
// perspective (bit 2), the second and third clipped (bits 6 and 7), and map
// usage 0 beside them (0x900).
NiStandardMaterialDescriptor HandWorkedLightBits() {
  NiStandardMaterialDescriptor kBits;
  // The mode and clipping bits come in threes, one for each projected light: modes from bit 26,
  // clipping from bit 29.
  kBits.SetWord(1, 0xAAA53120u);
  // Projected shadows use the same layout lower down: modes from bit 2, clipping from bit 5.
  kBits.SetWord(2, 0x9C5u);
  return kBits;
}

TEST(StandardDescriptorAccessors, LightsReadTheirShadowFlagAndKindUpToTheLightCount) {
  const NiStandardMaterialDescriptor kBits = HandWorkedLightBits();
  // Two point, one spot and three directional lights. Kinds are numbered in that order along the
  // lights: up to 2 is point, up to 2 + 1 = 3 is spot, and later ones are directional.
  ASSERT_EQ(kBits.GetLightCount(), 6u);
  struct LightCase {
    uint32_t uiLight;
    bool bFound;
    bool bShadow;
    uint32_t uiKind;
  };
  // The counts compare with "not above": light 2 is still a point light,
  // light 3 the spot; light 6, one above the last, still answers.
  const LightCase akCases[] = {{0, true, true, 1},   {1, true, false, 1}, {2, true, true, 1},
                               {3, true, false, 2},  {4, true, false, 0}, {5, true, true, 0},
                               {6, true, false, 0},  {7, false, false, 0}, {200, false, false, 0}};
  for (const LightCase& kCase : akCases) {
    // Both outputs start with a wrong answer, so a getter that returns true without writing them
    // fails the test. For light 7 the flag bit in 0xA5 is set, yet the light count rules it out.
    bool bShadow = !kCase.bShadow;
    uint32_t uiKind = 99;
    EXPECT_EQ(kBits.GetLightShadowFlag(kCase.uiLight, bShadow), kCase.bFound) << kCase.uiLight;
    EXPECT_EQ(kBits.GetLightKind(kCase.uiLight, uiKind), kCase.bFound) << kCase.uiLight;
    if (kCase.bFound) {
      EXPECT_EQ(bShadow, kCase.bShadow) << kCase.uiLight;
      EXPECT_EQ(uiKind, kCase.uiKind) << kCase.uiLight;
    } else {
      EXPECT_EQ(uiKind, 99u) << "left alone for " << kCase.uiLight;
    }
  }
}

TEST(StandardDescriptorAccessors, ShadowFlagsStayInTheirEightBits) {
  NiStandardMaterialDescriptor kBits = HandWorkedLightBits();
  kBits.SetLightShadowFlag(0, false);
  // Clearing flag 0 turns 0xA5 into 0xA4; setting flag 6 then adds 0x40 and gives 0xE4.
  EXPECT_EQ(kBits.GetWord(1), 0xAAA43120u);
  kBits.SetLightShadowFlag(6, true);
  EXPECT_EQ(kBits.GetWord(1), 0xAAE43120u);
  // A ninth flag would be the projected-light count's lowest bit.
  kBits.SetLightShadowFlag(8, true);
  kBits.SetLightShadowFlag(31, true);
  EXPECT_EQ(kBits.GetWord(1), 0xAAE43120u);
  // Flag 31 counted on from bit 16 would be bit 47, which lies in this word, so it is checked too.
  EXPECT_EQ(kBits.GetWord(2), 0x9C5u);

  // Eight lights: light 8 is not above the count, but has no flag.
  NiStandardMaterialDescriptor kEight;
  kEight.SetWord(1, 0x01FF0080u);  // eight point lights, every flag, one projected light
  bool bFlag = false;
  // The bit after the last flag is the low bit of the projected-light count, which is set here. A
  // getter without the limit of eight would report a shadow for light 8.
  EXPECT_FALSE(kEight.GetLightShadowFlag(8, bFlag));
  ASSERT_TRUE(kEight.GetLightShadowFlag(7, bFlag));
  EXPECT_TRUE(bFlag);
  uint32_t uiKind = 99;
  // The kind needs no flag bit, so light 8 still answers: 8 is not above the eight point lights.
  ASSERT_TRUE(kEight.GetLightKind(8, uiKind));
  EXPECT_EQ(uiKind, 1u);
}

TEST(StandardDescriptorAccessors, ProjectedEffectsReadClippingAndMode) {
  const NiStandardMaterialDescriptor kBits = HandWorkedLightBits();
  struct ProjectedCase {
    bool bLight;
    uint32_t uiIndex;
    bool bClipped;
    uint32_t uiMode;
  };
  // Index 2 is read in both rows although the counts are two lights and one shadow: the getters
  // are limited by the three bit positions, not by the counts. Mode 2 means perspective and mode 1
  // that the perspective bit is clear.
  const ProjectedCase akCases[] = {{true, 0, true, 1},  {true, 1, false, 2}, {true, 2, true, 1},
                                   {false, 0, false, 2}, {false, 1, true, 1}, {false, 2, true, 1}};
  for (const ProjectedCase& kCase : akCases) {
    bool bClipped = !kCase.bClipped;
    uint32_t uiMode = 0;
    const bool bRead = kCase.bLight ? kBits.GetProjectedLight(kCase.uiIndex, bClipped, uiMode)
                                    : kBits.GetProjectedShadow(kCase.uiIndex, bClipped, uiMode);
    ASSERT_TRUE(bRead) << kCase.bLight << kCase.uiIndex;
    EXPECT_EQ(bClipped, kCase.bClipped) << kCase.bLight << kCase.uiIndex;
    EXPECT_EQ(uiMode, kCase.uiMode) << kCase.bLight << kCase.uiIndex;
  }
  // Written back through the setters, the same words.
  NiStandardMaterialDescriptor kWritten;
  // These words hold the counts, flags and map usage without the mode and clipping bits. The
  // setters must add exactly 0xA8000000 to the first and 0xC4 to the second to match.
  kWritten.SetWord(1, 0x00A53120u | 0x2000000u);
  kWritten.SetWord(2, 0x901u);
  for (uint32_t i = 0; i < 3; ++i) {
    bool bClipped = false;
    uint32_t uiMode = 0;
    kBits.GetProjectedLight(i, bClipped, uiMode);
    kWritten.SetProjectedLight(i, bClipped, uiMode == 2);
    kBits.GetProjectedShadow(i, bClipped, uiMode);
    kWritten.SetProjectedShadow(i, bClipped, uiMode == 2);
  }
  EXPECT_EQ(kWritten.GetWord(1), kBits.GetWord(1));
  EXPECT_EQ(kWritten.GetWord(2), kBits.GetWord(2));

  // A fourth has no bits: nothing is read.
  bool bClipped = true;
  // The starting values differ from what a read could leave behind, since the modes are 1 and 2,
  // so an unwanted write would show.
  uint32_t uiMode = 7;
  EXPECT_FALSE(kBits.GetProjectedLight(3, bClipped, uiMode));
  EXPECT_FALSE(kBits.GetProjectedShadow(3, bClipped, uiMode));
  EXPECT_TRUE(bClipped);
  EXPECT_EQ(uiMode, 7u);
}

}  // namespace
