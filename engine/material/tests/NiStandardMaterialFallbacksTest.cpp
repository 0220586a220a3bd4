/*
 * Checks how the standard material reworks its pass descriptions after a program fails to build.
 * Most tests fill pass 0 by hand, call one fallback with a failure number (1 for the pixel
 * program, 2 for the vertex program) and a pass index, then read back the keys, blend flags and
 * object offsets of the passes. The pass array, the count and the state carry over from call to
 * call within a test, so the order of the calls matters. The last two tests run a whole build
 * through a cache that refuses long programs, and look at the material a renderer starts with.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiStandardFragmentLibrary.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/material/tests/MaterialTestCache.h"
#include "engine/material/tests/MaterialTestServices.h"

namespace {

using FallbackTestPixel = NiStandardPixelProgramDescriptor;
using FallbackTestVertex = NiStandardVertexProgramDescriptor;
using FallbackTestPass = NiFragmentMaterial::PassDescription;

// GoogleTest makes a new fixture object for each TEST_F, so the passes, count and state start
// fresh in a test, while repeated calls inside it build on one another.
class StandardFallbacksTest : public ::testing::Test {
 protected:
  // Pass 0 of a fresh build with per-pixel lights.
  void PixelLights(uint32_t uiPoint, uint32_t uiSpot, bool bAmbient) {
    // Set on the original pass so that a false value on an added pass shows that the flag was not
    // just copied along.
    m_akPasses[0].bStartsGroup = true;
    NiMaterialKey& kPixel = m_akPasses[0].kPixelDescriptor;
    kPixel.Set(FallbackTestPixel::POINT_LIGHT_COUNT, uiPoint);
    kPixel.Set(FallbackTestPixel::SPOT_LIGHT_COUNT, uiSpot);
    kPixel.Set(FallbackTestPixel::APPLY_AMBIENT, bAmbient);
    kPixel.Set(FallbackTestPixel::APPLY_EMISSIVE, bAmbient);
    // Going back to one pass frees the later records without clearing them. A test may call this
    // again after a split, and the next split fills record 1 anew.
    m_uiCount = 1;
  }

  bool Split(uint32_t uiFailure, uint32_t uiPass) {
    // The 10 is the capacity and must match the size of m_akPasses. The count and state come back
    // changed, which is how a later call sees the passes added by an earlier one.
    return NiStandardMaterial::SplitPixelLights(m_kMaterial, uiFailure, uiPass, m_akPasses, 10, m_uiCount, m_uiState);
  }

  uint32_t PointLights(uint32_t uiPass) const {
    return m_akPasses[uiPass].kPixelDescriptor.Get(FallbackTestPixel::POINT_LIGHT_COUNT);
  }

  NiStandardMaterialDescriptor m_kMaterial;
  FallbackTestPass m_akPasses[10];
  uint32_t m_uiCount = 0;
  uint32_t m_uiState = 0;
};

// Eight point lights are halved step by step: 8 becomes 4+4, then 2+2+4, then 2+2+2+2. The added
// passes then start at lights 2, 4 and 6.
TEST_F(StandardFallbacksTest, PixelLightsSplitInHalvesUpToTheLastPassRecord) {
  PixelLights(8, 0, true);
  ASSERT_TRUE(Split(1, 0));
  EXPECT_EQ(m_uiCount, 2u);
  EXPECT_EQ(PointLights(0), 4u);
  EXPECT_EQ(PointLights(1), 4u);
  // A reference to record 1, not a copy. The next split puts another pass into that record, so
  // these checks have to come before it.
  const FallbackTestPass& kAdded = m_akPasses[1];
  EXPECT_FALSE(kAdded.bStartsGroup);
  EXPECT_TRUE(kAdded.bBlendOverride && kAdded.bBlendEnabled && kAdded.bKeepSourceFactor);
  EXPECT_FALSE(kAdded.bKeepDestinationFactor);
  EXPECT_EQ(kAdded.uiSourceFactor, 0u);
  EXPECT_EQ(kAdded.uiDestinationFactor, 0u);
  // Ambient stays with pass 0. The added pass is blended over it, so applying ambient there too
  // would count it twice.
  EXPECT_EQ(kAdded.kPixelDescriptor.Get(FallbackTestPixel::APPLY_AMBIENT), 0u);
  EXPECT_EQ(m_akPasses[0].kPixelDescriptor.Get(FallbackTestPixel::APPLY_AMBIENT), 1u);
  // The added pass numbers its own lights from 0, so one offset entry tells it where to start in
  // the object's list. Pass 0 kept lights 0 to 3, hence offset 4. Program type 1 is the pixel
  // program and object type 2 the point lights.
  ASSERT_EQ(kAdded.kObjectOffsets.size(), 1u);
  EXPECT_EQ(kAdded.kObjectOffsets[0].uiProgramType, 1u);
  EXPECT_EQ(kAdded.kObjectOffsets[0].uiObjectType, 2u);
  EXPECT_EQ(kAdded.kObjectOffsets[0].uiOffset, 4u);

  // Splitting the first pass again puts the new pass between, indexed before the old one.
  ASSERT_TRUE(Split(1, 0));
  EXPECT_EQ(PointLights(0), 2u);
  EXPECT_EQ(PointLights(1), 2u);
  EXPECT_EQ(m_akPasses[1].kObjectOffsets[0].uiOffset, 2u);
  EXPECT_EQ(m_akPasses[2].kObjectOffsets[0].uiOffset, 4u);
  // The moved pass, split itself, indexes after its own start.
  ASSERT_TRUE(Split(1, 2));
  EXPECT_EQ(m_akPasses[3].kObjectOffsets[0].uiOffset, 6u);

  // The count is raised by hand instead of by more splits. Pass 2 still has two lights, so it is
  // the lack of room that refuses the split.
  m_uiCount = 9;
  EXPECT_FALSE(Split(1, 2));  // no room: the tenth record stays unused
  EXPECT_FALSE(Split(2, 0));  // not a pixel failure
}

// Half of one light rounds down to none, so the ambient pass can give its only light away and
// still has ambient to draw. A pass without ambient would be left with nothing to do, and is
// refused.
TEST_F(StandardFallbacksTest, ALoneLightSplitsOnlyFromTheAmbientPass) {
  PixelLights(1, 0, true);
  ASSERT_TRUE(Split(1, 0));
  EXPECT_EQ(PointLights(0), 0u);
  EXPECT_EQ(PointLights(1), 1u);
  // The entry exists even though pass 0 kept no light and the start is therefore 0.
  EXPECT_EQ(m_akPasses[1].kObjectOffsets[0].uiOffset, 0u);
  EXPECT_FALSE(Split(1, 1));  // one light, no ambient
  EXPECT_FALSE(Split(1, 0));  // no light

  // With two kinds of light, each kind is halved on its own: 2 point and 2 spot lights leave 1 and
  // 1 in the added pass, with one offset entry per kind.
  PixelLights(2, 2, true);
  ASSERT_TRUE(Split(1, 0));
  EXPECT_EQ(PointLights(1), 1u);
  EXPECT_EQ(m_akPasses[1].kPixelDescriptor.Get(FallbackTestPixel::SPOT_LIGHT_COUNT), 1u);
  ASSERT_EQ(m_akPasses[1].kObjectOffsets.size(), 2u);
  EXPECT_EQ(m_akPasses[1].kObjectOffsets[0].uiObjectType, 4u);  // spot, then point
  EXPECT_EQ(m_akPasses[1].kObjectOffsets[1].uiObjectType, 2u);
  EXPECT_EQ(m_akPasses[1].kObjectOffsets[1].uiOffset, 1u);
}

// Here the light count sits in the vertex key, so the pixel light fallback finds nothing to split,
// and the vertex light fallback answers to failure 2 alone. The refused calls must leave pass 0 as
// it was, since the next call works on it.
TEST_F(StandardFallbacksTest, PerVertexPassesLeaveTheLightsToTheirOwnFallback) {
  PixelLights(0, 0, false);
  m_akPasses[0].kPixelDescriptor.Set(FallbackTestPixel::PER_VERTEX_LIGHTING, 1);
  m_akPasses[0].kVertexDescriptor.Set(FallbackTestVertex::DIRECTIONAL_LIGHT_COUNT, 1);
  m_akPasses[0].kPixelDescriptor.Set(FallbackTestPixel::GLOW_MAP, 1);
  EXPECT_FALSE(Split(1, 0));
  EXPECT_FALSE(NiStandardMaterial::SplitVertexLights(m_kMaterial, 1, 0, m_akPasses, 10, m_uiCount, m_uiState));
  ASSERT_TRUE(NiStandardMaterial::SplitVertexLights(m_kMaterial, 2, 0, m_akPasses, 10, m_uiCount, m_uiState));
  EXPECT_EQ(m_akPasses[0].kVertexDescriptor.Get(FallbackTestVertex::DIRECTIONAL_LIGHT_COUNT), 0u);
  EXPECT_EQ(m_akPasses[1].kVertexDescriptor.Get(FallbackTestVertex::DIRECTIONAL_LIGHT_COUNT), 1u);
  EXPECT_EQ(m_akPasses[1].kObjectOffsets[0].uiProgramType, 0u);
  // Pass 0 still carries the glow map set above, which is enough for the texture fallback to act
  // on a pixel failure even without a base map.
  EXPECT_TRUE(NiStandardMaterial::SplitTextures(m_kMaterial, 1, 0, m_akPasses, 10, m_uiCount, m_uiState));
}

TEST_F(StandardFallbacksTest, TexturesSplitIntoAColourPassAndAnEffectPass) {
  // Base on set 0, glow on set 1 (material usage entries 0 and 1).
  m_kMaterial.Set(NiStandardMaterialDescriptor::BASE_MAP, 1);
  m_kMaterial.Set(NiStandardMaterialDescriptor::GLOW_MAP, 1);
  m_kMaterial.SetMapUsage(1, 1, false);
  PixelLights(1, 0, true);
  NiMaterialKey& kPixel = m_akPasses[0].kPixelDescriptor;
  kPixel.Set(FallbackTestPixel::BASE_MAP, 1);
  kPixel.Set(FallbackTestPixel::GLOW_MAP, 1);
  kPixel.Set(FallbackTestPixel::INPUT_WORLD_POSITION, 1);
  // The OR keeps the bits that Set has already put into word 1.
  kPixel.SetWord(1, kPixel.GetWord(1) | (1u << 16));  // glow reads output 1
  ASSERT_TRUE(NiStandardMaterial::SplitTextures(m_kMaterial, 1, 0, m_akPasses, 10, m_uiCount, m_uiState));
  // The output helpers used below belong to the pixel descriptor type, so the words of each pass's
  // key are copied into one.
  FallbackTestPixel kColour;
  kColour.CopyWords(m_akPasses[0].kPixelDescriptor);
  FallbackTestPixel kEffect;
  kEffect.CopyWords(m_akPasses[1].kPixelDescriptor);
  EXPECT_EQ(kColour.Get(FallbackTestPixel::GLOW_MAP), 0u);
  EXPECT_EQ(kColour.Get(FallbackTestPixel::POINT_LIGHT_COUNT), 1u);
  // With glow gone, the colour pass reads one coordinate set where it needed two before.
  EXPECT_EQ(kColour.CountTexCoordOutputsNeeded(), 1u);
  EXPECT_EQ(kEffect.Get(FallbackTestPixel::BASE_MAP_ALPHA_ONLY), 1u);
  // Lights and ambient stay in the colour pass, so the effect pass has no use for the world
  // position either.
  EXPECT_EQ(kEffect.Get(FallbackTestPixel::POINT_LIGHT_COUNT), 0u);
  EXPECT_EQ(kEffect.Get(FallbackTestPixel::APPLY_AMBIENT), 0u);
  EXPECT_EQ(kEffect.Get(FallbackTestPixel::INPUT_WORLD_POSITION), 0u);
  EXPECT_EQ(kEffect.GetMapOutput(1), 1);  // glow keeps its own set's output
  EXPECT_TRUE(m_akPasses[1].bBlendOverride);
}

TEST_F(StandardFallbacksTest, ParallaxIsDroppedOnceThenLightsSplit) {
  m_kMaterial.Set(NiStandardMaterialDescriptor::PARALLAX_MAP, 1);
  m_kMaterial.Set(NiStandardMaterialDescriptor::BASE_MAP, 1);
  PixelLights(0, 0, true);
  NiMaterialKey& kPixel = m_akPasses[0].kPixelDescriptor;
  kPixel.Set(FallbackTestPixel::PARALLAX_MAP, 1);
  kPixel.Set(FallbackTestPixel::BASE_MAP, 1);
  kPixel.Set(FallbackTestPixel::INPUT_WORLD_NBT, 1);
  m_akPasses[0].kVertexDescriptor.Set(FallbackTestVertex::OUTPUT_TANGENT_VIEW, 1);
  ASSERT_TRUE(
      NiStandardMaterial::DropParallaxThenSplitPixelLights(m_kMaterial, 2, 0, m_akPasses, 10, m_uiCount, m_uiState));
  // The state remembers that the parallax step is done, so the next call goes on to the light
  // split instead of trying to drop the map again.
  EXPECT_EQ(m_uiState, 1u);
  EXPECT_EQ(kPixel.Get(FallbackTestPixel::PARALLAX_MAP), 0u);
  EXPECT_EQ(kPixel.Get(FallbackTestPixel::INPUT_WORLD_NBT), 0u);
  EXPECT_EQ(m_akPasses[0].kVertexDescriptor.Get(FallbackTestVertex::OUTPUT_TANGENT_VIEW), 0u);
  EXPECT_EQ(m_akPasses[0].kVertexDescriptor.Get(FallbackTestVertex::TEXCOORD_OUTPUT_COUNT), 1u);
  EXPECT_FALSE(NiStandardMaterial::DropParallaxMap(m_kMaterial, 2, 0, m_akPasses, 10, m_uiCount, m_uiState));
  // From now on it splits pixel lights.
  kPixel.Set(FallbackTestPixel::POINT_LIGHT_COUNT, 2);
  EXPECT_TRUE(
      NiStandardMaterial::DropParallaxThenSplitPixelLights(m_kMaterial, 1, 0, m_akPasses, 10, m_uiCount, m_uiState));
  EXPECT_EQ(m_uiCount, 2u);
}

// A whole build: pixel programs with more than two lights do not compile,
// so the lights spread over two passes.
class FallbackTestMaterial : public NiStandardMaterial {
 public:
  FallbackTestMaterial() : NiStandardMaterial(CreateStandardFragmentLibrary(), false) {}
  using NiStandardMaterial::GetShaderForDescriptor;
};

TEST(StandardFallbackBuildTest, LightsSpreadOverAdditivePasses) {
  NiConstantMap::CreatePredefinedMappings();
  {
    // Locals are destroyed in reverse order, so the services outlive the material and caches. The
    // inner block ends before the predefined mappings are destroyed.
    MaterialTestServices kServices;
    NiPointer<FallbackTestMaterial> spMaterial = new FallbackTestMaterial;
    spMaterial->AddDefaultFallbacks();
    EXPECT_EQ(spMaterial->FindFallback(&NiStandardMaterial::DropParallaxThenSplitPixelLights), 4);
    NiPointer<MaterialTestCache> spPixelCache = new MaterialTestCache({"ps_2_0"});
    spPixelCache->m_kFails = [](const std::string&, const std::string& kText) {
      size_t stCalls = 0;
      // Matching the indentation as well counts calls to Light itself and not functions whose
      // longer names end in Light. Four lights give four calls and fail; after the split each
      // program has two and passes.
      for (size_t stAt = kText.find("    Light("); stAt != std::string::npos;
           stAt = kText.find("    Light(", stAt + 1)) {
        ++stCalls;
      }
      return stCalls > 2;
    };
    spMaterial->SetProgramCache(new MaterialTestCache, NiFragmentMaterial::PROGRAM_VERTEX);
    spMaterial->SetProgramCache(spPixelCache, NiFragmentMaterial::PROGRAM_PIXEL);

    NiStandardMaterialDescriptor kDescriptor;
    kDescriptor.Set(NiStandardMaterialDescriptor::NORMAL_MODE, 2);
    kDescriptor.Set(NiStandardMaterialDescriptor::APPLY_MODULATE, 1);
    kDescriptor.Set(NiStandardMaterialDescriptor::TEXCOORD_SET_COUNT, 1);
    kDescriptor.Set(NiStandardMaterialDescriptor::NORMAL_MAP, 1);
    kDescriptor.Set(NiStandardMaterialDescriptor::POINT_LIGHT_COUNT, 4);
    NiShader* pkShader = spMaterial->GetShaderForDescriptor(kDescriptor);
    ASSERT_TRUE(pkShader);
    MaterialTestShader* pkTest = static_cast<MaterialTestShader*>(pkShader);
    ASSERT_EQ(pkTest->m_kPasses.size(), 2u);
    EXPECT_EQ(pkTest->m_kPasses[0].kBlending, "");
    EXPECT_EQ(pkTest->m_kPasses[1].kBlending, "11000");
    // The second pass's point lights are the third and fourth.
    const std::vector<std::string>& kEntries = pkTest->m_kPasses[1].akMaps[1].m_kEntries;
    EXPECT_NE(std::find(kEntries.begin(), kEntries.end(), "object Diffuse g_PointDiffuse0 2 2"), kEntries.end());
    EXPECT_NE(std::find(kEntries.begin(), kEntries.end(), "object Diffuse g_PointDiffuse 3 2"), kEntries.end());
    EXPECT_EQ(pkTest->m_kPasses[1].kSamplers, std::vector<std::string>{"Normal0"});
  }
  NiConstantMap::DestroyPredefinedMappings();
}

}  // namespace

namespace {

TEST(StandardDefaultMaterialTest, RenderersStartWithAStandardMaterialAndItsFallbacks) {
  NiPointer<NiMaterial> spDefault = NiStandardMaterial::CreateDefaultMaterial();
  NiStandardMaterial* pkStandard = NiDynamicCast<NiStandardMaterial>(static_cast<NiMaterial*>(spDefault));
  ASSERT_TRUE(pkStandard);
  EXPECT_STREQ(pkStandard->GetName(), "NiStandardMaterial");
  // The version packs 17 into the upper half and 1 into the lower 16 bits, which makes 1114113.
  EXPECT_EQ(pkStandard->GetProgramVersion(NiFragmentMaterial::PROGRAM_PIXEL), (17u << 16) + 1);
  EXPECT_EQ(pkStandard->GetFallbackCount(), 5u);
  EXPECT_EQ(pkStandard->FindFallback(&NiStandardMaterial::SplitPixelLights), 0);
  // The fallbacks are registered from the start, but the program caches are not: they stay null
  // until SetProgramCache is called.
  EXPECT_EQ(pkStandard->GetProgramCache(NiFragmentMaterial::PROGRAM_VERTEX), nullptr);
}

}  // namespace
