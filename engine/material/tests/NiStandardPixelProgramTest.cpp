/*
 * Builds shader programs from descriptor keys and checks the text they produce. The fixture hands
 * a key to the material, whose test cache records the generated source, and the tests search that
 * source for samplers, inputs and calls, often following the output of one call into the arguments
 * of the next. A key that was built before produces no new text, so tests that change something
 * outside the key also flip a spare key bit. The last test builds a vertex and a pixel program
 * from the same material descriptor and checks that their interpolators agree. The predefined
 * constant mappings must exist before a build and be destroyed after the materials are gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiStandardFragmentLibrary.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/material/tests/MaterialTestCache.h"
#include "engine/material/tests/MaterialTestServices.h"

namespace {

using PixelKeyBits = NiStandardPixelProgramDescriptor;

// Opens the protected build functions to the tests and replaces one step of the texture graph,
// which shows that a derived material can change a single map without touching the rest.
class PixelTestMaterial : public NiStandardMaterial {
 public:
  PixelTestMaterial() : NiStandardMaterial(CreateStandardFragmentLibrary(), false) {}
  using NiStandardMaterial::AddConstantMapEntry;
  using NiStandardMaterial::BuildPixelProgram;

  // A dark map sampled at half strength.
  bool m_bHalfDark = false;
  bool ApplyDarkMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures) override {
    // With the flag off the standard step runs, so the other tests see the unchanged graph.
    if (!m_bHalfDark) return NiStandardMaterial::ApplyDarkMap(kContext, kPixel, kTextures);
    // SampleAndApplyMap has one more output, which the dark map has no use for here.
    NiMaterialResource* pkUnused = nullptr;
    // pkColor goes in as the colour so far and comes back as the combined one. The literal 0.5 is
    // the scale for the sample, and appears in the program as float(0.5).
    return SampleAndApplyMap(kContext, NiStandardMaterialDescriptor::MAP_DARK, COMBINE_ADD, SAMPLE_RGB,
                             MapCoordinate(kPixel, kTextures, NiStandardMaterialDescriptor::MAP_DARK),
                             kTextures.pkColor, Literal(kContext, "float", "(0.5)"), kTextures.pkColor, pkUnused);
  }
};

class StandardPixelProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NiConstantMap::CreatePredefinedMappings();
    m_spMaterial = new PixelTestMaterial;
    // The cache is given a list of pixel shader targets with ps_2_0 first. The fog test swaps the
    // list, because the chosen target changes the generated code.
    m_spCache = new MaterialTestCache({"ps_2_0", "ps_1_4", "ps_1_3", "ps_1_2", "ps_1_1"});
    m_spMaterial->SetProgramCache(m_spCache, NiFragmentMaterial::PROGRAM_PIXEL);
  }
  void TearDown() override {
    // The material is released before the predefined mappings it was built with are destroyed.
    m_spMaterial = nullptr;
    NiConstantMap::DestroyPredefinedMappings();
  }

  // Returns the source of a newly generated program, or an empty string when nothing was
  // generated, either because the build failed or because the cache already had the key. Comparing
  // sizes keeps the text of an earlier build from being taken for this one. The program itself
  // lands in m_spProgram and is null after a failure.
  std::string Build(const PixelKeyBits& kKey) {
    size_t stBefore = m_spCache->m_kGenerated.size();
    NiMaterialUniformArray kUniforms(0, 1);
    m_spProgram = m_spMaterial->BuildPixelProgram(kKey, kUniforms);
    return m_spCache->m_kGenerated.size() > stBefore ? m_spCache->m_kGenerated.back().kText : std::string();
  }

  static PixelKeyBits LitBaseMapKey() {
    PixelKeyBits kKey;
    // Raw words, which also spell the program's name: the cache names it by the four words in hex,
    // joined by dashes. The 0x800 in word 1 is the per-vertex lighting bit, as the name of the
    // failed program in ReplacedColoursNeedATexture shows.
    kKey.SetWord(0, 0x00000101);
    kKey.SetWord(1, 0x00000800);
    return kKey;
  }

  static size_t At(const std::string& kText, const char* pcPart) { return kText.find(pcPart); }

  // The last argument of the first call starting with the text: what it writes.
  static std::string PixelCallOutput(const std::string& kText, const char* pcCallStart) {
    // An empty start text matches at position 0, so a caller can cut the text at a known call and
    // read the output of just that one.
    size_t stStart = kText.find(pcCallStart);
    // The first ");" ends the call, because a nested bool(true) or float(0.5) is followed by a
    // comma when it is not the last argument.
    size_t stEnd = stStart == std::string::npos ? stStart : kText.find(");", stStart);
    if (stEnd == std::string::npos) return std::string();
    // Breaking at a space, comma or newline also finds an output that was wrapped onto its own
    // line. From "MultiplyFloat3(A, B, C);" this yields "C".
    size_t stComma = kText.find_last_of(", \n", stEnd - 1);
    return kText.substr(stComma + 1, stEnd - stComma - 1);
  }

  NiPointer<PixelTestMaterial> m_spMaterial;
  NiPointer<MaterialTestCache> m_spCache;
  NiMaterialProgramPtr m_spProgram;
};

TEST_F(StandardPixelProgramTest, BaseMapModulatesTheInterpolatedColour) {
  std::string kText = Build(LitBaseMapKey());
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_EQ(m_spCache->m_kGenerated.back().kName, "00000101-00000800-00000000-00000000");
  EXPECT_NE(At(kText, "sampler2D Base;\n"), std::string::npos) << kText;
  EXPECT_NE(At(kText, "    float4 DiffuseAccum : TEXCOORD"), std::string::npos);
  EXPECT_NE(At(kText, "TextureRGBASample(In.UVSet0, Base, bool(true), "), std::string::npos);
  EXPECT_NE(At(kText, "MultiplyFloat3("), std::string::npos);
  // The base alpha multiplies the interpolated opacity.
  EXPECT_NE(At(kText, "MultiplyFloat(Opacity_CallOut0, Opacity_CallOut2"), std::string::npos) << kText;
  EXPECT_NE(At(kText, "    float4 Color0 : COLOR0;\n"), std::string::npos);
  EXPECT_NE(At(kText, ", Out.Color0);"), std::string::npos);
  // The key asks for no fog, so no fog call may appear.
  EXPECT_EQ(At(kText, "ApplyFog("), std::string::npos);
}

// The lit colour is laid over the texture as it comes: a colour above 1
// brightens the texel unless the material asks for it to be clamped.
TEST_F(StandardPixelProgramTest, LitColourClampedOnlyWhenTheMaterialAsks) {
  std::string kText = Build(LitBaseMapKey());
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_EQ(At(kText, "SaturateFloat3("), std::string::npos) << kText;

  // This switch lives in the material and not in the key. An equal key would find the program
  // built above, and Build would return an empty text.
  m_spMaterial->SetSaturateTextures(true);
  PixelKeyBits kClamped = LitBaseMapKey();
  kClamped.SetWord(3, 1u << 31);  // another key, so that it is built anew
  kText = Build(kClamped);
  ASSERT_TRUE(m_spProgram) << kText;
  // The base sample times the interpolated colour, then that product clamped.
  const std::string kProduct = PixelCallOutput(kText, "    MultiplyFloat3(");
  ASSERT_FALSE(kProduct.empty()) << kText;
  EXPECT_NE(At(kText, ("    SaturateFloat3(" + kProduct + ", ").c_str()), std::string::npos) << kText;
}

TEST_F(StandardPixelProgramTest, ReplacedColoursNeedATexture) {
  PixelKeyBits kReplace;
  // No map is set, so there is no texture to supply the colour and the build fails. The failure is
  // recorded under the key's name, in which the lighting bit is the one bit set.
  kReplace.Set(PixelKeyBits::PER_VERTEX_LIGHTING, 1);
  EXPECT_TRUE(Build(kReplace).empty());
  EXPECT_FALSE(m_spProgram);
  EXPECT_EQ(m_spCache->m_kFailed.count("00000000-00000800-00000000-00000000"), 1u);
}

TEST_F(StandardPixelProgramTest, FogNeedsShaderModelThreeOnDirect3D) {
  PixelKeyBits kFog = LitBaseMapKey();
  kFog.Set(PixelKeyBits::FOG_ON, 1);
  // Below shader model 3, Direct3D 9 blends fog after the pixel shader, so the program leaves it
  // out even though the key asks for it. From ps_3_0 on, the shader has to do it.
  EXPECT_EQ(At(Build(kFog), "ApplyFog("), std::string::npos);
  m_spCache->SetTargets({"ps_3_0", "ps_2_a", "ps_2_0"});
  kFog.Set(PixelKeyBits::SPECULAR_ON, 0);
  kFog.SetWord(3, 1u << 31);  // another key, so that it is built anew
  std::string kText = Build(kFog);
  EXPECT_NE(At(kText, "ApplyFog("), std::string::npos) << kText;
  // Doing fog in the program takes an interpolated fog value and a colour constant, which the
  // ps_2_0 version does without.
  EXPECT_NE(At(kText, "    float FogDepth : FOG0;"), std::string::npos);
  EXPECT_NE(At(kText, "float4 g_FogColor;"), std::string::npos);
}

TEST_F(StandardPixelProgramTest, DarkStartsTheColourAndDecalsBlendInOrder) {
  PixelKeyBits kKey = LitBaseMapKey();
  kKey.Set(PixelKeyBits::DARK_MAP, 1);
  kKey.Set(PixelKeyBits::DECAL_MAP_COUNT, 2);
  std::string kText = Build(kKey);
  ASSERT_TRUE(m_spProgram) << kText;
  // The dark sample starts the colour (no addition) and the base sample multiplies it.
  std::string kDark = PixelCallOutput(kText, "TextureRGBSample(In.UVSet0, Dark, bool(true), ");
  // Checked before use: an empty name would turn the next search into a much looser one.
  ASSERT_FALSE(kDark.empty()) << kText;
  EXPECT_NE(At(kText, ("MultiplyFloat3(" + kDark + ", ").c_str()), std::string::npos) << kText;
  EXPECT_EQ(At(kText, "AddFloat3("), std::string::npos);
  // Decal 0 blends first; decal 1 blends over its result.
  size_t stFirst = At(kText, "\n    LerpFloat3(");
  ASSERT_NE(stFirst, std::string::npos);
  std::string kFirstOut = PixelCallOutput(kText.substr(stFirst), "");
  EXPECT_NE(At(kText, ("    LerpFloat3(" + kFirstOut + ", ").c_str()), std::string::npos) << kFirstOut;
  // The comma after Decal keeps the first search from matching Decal1.
  EXPECT_LT(At(kText, "(In.UVSet0, Decal, "), At(kText, "(In.UVSet0, Decal1, "));

  // A derived material changes how dark maps combine, nothing else.
  m_spMaterial->m_bHalfDark = true;
  // The derived behaviour is a member of the material, so the key has to differ for the program to
  // be generated again.
  kKey.SetWord(3, 1u << 31);
  std::string kDerived = Build(kKey);
  std::string kDerivedDark = PixelCallOutput(kDerived, "TextureRGBSample(In.UVSet0, Dark, bool(true), ");
  EXPECT_NE(At(kDerived, ("ScaleFloat3(" + kDerivedDark + ", float(0.5), ").c_str()), std::string::npos) << kDerived;
  EXPECT_EQ(At(kText, "ScaleFloat3("), std::string::npos);
}

// The gloss sample scales the specular colour before it is composed.
TEST_F(StandardPixelProgramTest, GlossScalesTheSpecularColour) {
  PixelKeyBits kKey = LitBaseMapKey();
  kKey.Set(PixelKeyBits::GLOSS_MAP, 1);
  kKey.Set(PixelKeyBits::SPECULAR_ON, 1);
  // Points the second map, gloss, at coordinate output 0. Base and gloss then share one
  // interpolator, and both samples read In.UVSet0.
  kKey.SetMapOutput(1, 0);
  std::string kText = Build(kKey);
  ASSERT_TRUE(m_spProgram) << kText;
  std::string kGloss = PixelCallOutput(kText, "TextureRGBSample(In.UVSet0, Gloss, bool(true), ");
  ASSERT_FALSE(kGloss.empty()) << kText;
  size_t stScaled = At(kText, ("MultiplyFloat3(In.SpecularAccum, " + kGloss + ", ").c_str());
  ASSERT_NE(stScaled, std::string::npos) << kText;
  std::string kScaled = PixelCallOutput(kText.substr(stScaled), "");
  // A comma on both sides means that the value is passed on as an input. The call that produces it
  // cannot match, since its output is followed by the closing bracket.
  EXPECT_NE(At(kText, (", " + kScaled + ", ").c_str()), std::string::npos) << kText;
  EXPECT_NE(At(kText, "CompositeFinalRGBColor("), std::string::npos);

  // Without a specular colour the gloss value scales nothing.
  kKey.Set(PixelKeyBits::SPECULAR_ON, 0);
  kText = Build(kKey);
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_EQ(At(kText, "SpecularAccum"), std::string::npos) << kText;
  EXPECT_EQ(At(kText, ("MultiplyFloat3(In.SpecularAccum")), std::string::npos);
}

TEST_F(StandardPixelProgramTest, ClippedProjectionsAddLightAndScaleShadow) {
  PixelKeyBits kKey = LitBaseMapKey();
  // The clipping test compares the pixel's world position with a plane, so the position must be
  // among the inputs.
  kKey.Set(PixelKeyBits::INPUT_WORLD_POSITION, 1);
  kKey.Set(PixelKeyBits::PROJECTED_LIGHT_COUNT, 1);
  kKey.Set(PixelKeyBits::PROJECTED_LIGHT_CLIPPED, 1);
  kKey.Set(PixelKeyBits::PROJECTED_SHADOW_COUNT, 1);
  kKey.Set(PixelKeyBits::PROJECTED_SHADOW_CLIPPED, 1);
  kKey.Set(PixelKeyBits::PROJECTED_SHADOW_PERSPECTIVE, 1);
  std::string kText = Build(kKey);
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_NE(At(kText, "float4 g_ProjLightMapWorldClippingPlane0;"), std::string::npos);
  EXPECT_NE(At(kText, "float4 g_ProjShadowMapWorldClippingPlane0;"), std::string::npos);
  // The flag would end at column 81: it starts the next line.
  EXPECT_NE(At(kText, "ClippingPlaneTest(In.WorldPos, g_ProjLightMapWorldClippingPlane0, \n        bool(false), "),
            std::string::npos)
      << kText;
  EXPECT_NE(At(kText, "ClippingPlaneTest(In.WorldPos, g_ProjShadowMapWorldClippingPlane0, \n        bool(true), "),
            std::string::npos);
  // Projections take the coordinate sets after the base map's: the light gets set 1 and the shadow
  // set 2. The perspective bit was set for the shadow alone, so only that one uses the projecting
  // sample.
  EXPECT_NE(At(kText, "TextureRGBSample(In.UVSet1, ProjectedLight, "), std::string::npos);
  EXPECT_NE(At(kText, "TextureRGBProjectSample(In.UVSet2, ProjectedShadow, "), std::string::npos);
  EXPECT_NE(At(kText, "    MultiplyScalarSatAddFloat3("), std::string::npos);
}

TEST_F(StandardPixelProgramTest, EnvironmentCoordinatesPerPixelWithANormalMap) {
  PixelKeyBits kInterpolated = LitBaseMapKey();
  // Without a normal map the reflection coordinate arrives interpolated, in the set after the base
  // map's.
  kInterpolated.Set(PixelKeyBits::ENVIRONMENT_MAP, 4);
  std::string kText = Build(kInterpolated);
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_NE(At(kText, "samplerCUBE EnvironmentMap;"), std::string::npos);
  EXPECT_NE(At(kText, "TextureRGBCubeSample(In.UVSet1, EnvironmentMap,"), std::string::npos) << kText;

  PixelKeyBits kPerPixel = kInterpolated;
  kPerPixel.Set(PixelKeyBits::NORMAL_MAP, 1);
  kPerPixel.Set(PixelKeyBits::ENVIRONMENT_MAP, 5);
  // The normal map's sample has to be turned into world space, which needs the interpolated
  // normal, binormal and tangent, and the reflection needs the view vector as well.
  kPerPixel.Set(PixelKeyBits::INPUT_WORLD_NBT, 1);
  kPerPixel.Set(PixelKeyBits::INPUT_WORLD_VIEW, 1);
  kText = Build(kPerPixel);
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_NE(At(kText, "CalculateNormalFromColor("), std::string::npos);
  EXPECT_NE(At(kText, "WorldReflect("), std::string::npos);
  EXPECT_NE(At(kText, "g_EnvironmentMapWorldProjectionTransform0"), std::string::npos);
  // The coordinate is now worked out in the pixel program, so the second interpolated set is gone.
  EXPECT_EQ(At(kText, "In.UVSet1"), std::string::npos);
}

// A transform knows just the number of a coordinate output; the pixel key tells which map reads
// it. Maps present in the key are numbered in order, so base is entry 0 and shader map 2 is entry
// 1. Output 1 is read by entry 1, so the transform binds to shader map 2.
TEST_F(StandardPixelProgramTest, TextureTransformsBindToTheirMapsTransform) {
  MaterialTestConstantMap kMap;
  PixelKeyBits kPixel;
  kPixel.Set(PixelKeyBits::BASE_MAP, 1);
  kPixel.Set(PixelKeyBits::SHADER_MAPS, 0x4);  // shader map 2
  kPixel.SetMapOutput(0, 0);
  kPixel.SetMapOutput(1, 1);
  NiPointer<NiMaterialResource> spTransform = new NiMaterialResource;
  spTransform->SetType("float4x4");
  spTransform->SetSemantic("texTRANSFORM");
  spTransform->SetVariable("UVSet1_TexTransform");
  spTransform->SetSource(NiMaterialResource::SOURCE_PREDEFINED);
  spTransform->SetExtraData(1);
  NiStandardVertexProgramDescriptor kVertex;
  std::vector<NiFragmentMaterial::ObjectOffsetEntry> kOffsets;
  EXPECT_TRUE(m_spMaterial->AddConstantMapEntry(nullptr, &kMap, spTransform, kVertex, kPixel, kOffsets, 0, 0));
  EXPECT_EQ(kMap.m_kEntries, std::vector<std::string>{"predefined TexTransformShader 2 UVSet1_TexTransform"});
  // No map in the key reads output 5, so there is no transform to bind and the entry is refused.
  spTransform->SetExtraData(5);
  EXPECT_FALSE(m_spMaterial->AddConstantMapEntry(nullptr, &kMap, spTransform, kVertex, kPixel, kOffsets, 0, 0));
  // A key without maps refuses even output 0, which the base map read in the key above.
  NiMaterialKey kOther;
  spTransform->SetExtraData(0);
  EXPECT_FALSE(m_spMaterial->AddConstantMapEntry(nullptr, &kMap, spTransform, kVertex, kOther, kOffsets, 0, 0));
}

}  // namespace

namespace {

// "semantic" -> "type name" of the members of one structure of a program text.
std::map<std::string, std::string> InterpolatorMembers(const std::string& kText, const char* pcStruct) {
  std::map<std::string, std::string> kMembers;
  size_t stAt = kText.find(std::string("struct ") + pcStruct + "\n{\n");
  // Searching from the start of the structure finds its own closing brace and not that of an
  // earlier one.
  size_t stEnd = kText.find("\n};", stAt);
  if (stAt == std::string::npos || stEnd == std::string::npos) return kMembers;
  std::istringstream kLines(kText.substr(stAt, stEnd - stAt));
  std::string kLine;
  while (std::getline(kLines, kLine)) {
    size_t stColon = kLine.find(" : ");
    if (stColon == std::string::npos) continue;
    // The line "    float2 UVSet0 : TEXCOORD0;" gives key "TEXCOORD0" and value "float2 UVSet0".
    // The 3 skips the " : ", the 4 in the length also drops the semicolon, and the leading 4 skips
    // the indentation. Lines without a colon, such as the brace, were passed over above.
    kMembers[kLine.substr(stColon + 3, kLine.size() - stColon - 4)] = kLine.substr(4, stColon - 4);
  }
  return kMembers;
}

// Whether no constant of the program text is declared twice.
bool ConstantsDeclaredOnce(const std::string& kText) {
  // Both section headings must be in the text, since they bound the part that is scanned.
  size_t stStart = kText.find("// Constant variables:");
  size_t stEnd = kText.find("// Functions:");
  std::istringstream kLines(kText.substr(stStart, stEnd - stStart));
  std::set<std::string> kNames;
  std::string kLine;
  while (std::getline(kLines, kLine)) {
    if (kLine.empty() || kLine[0] == '/') continue;
    // The key is what follows the first space, so the type is left out: one name declared with two
    // types counts as a repeat.
    if (!kNames.insert(kLine.substr(kLine.find(' ') + 1)).second) return false;
  }
  // A section without constants fails too, so an empty scan cannot pass for a good one.
  return !kNames.empty();
}

class InterpolatorTestMaterial : public NiStandardMaterial {
 public:
  InterpolatorTestMaterial() : NiStandardMaterial(CreateStandardFragmentLibrary(), false) {}
  using NiStandardMaterial::BuildPixelProgram;
  using NiStandardMaterial::BuildVertexProgram;
};

TEST(StandardInterpolatorTest, PixelInputsAreTheVertexOutputsOfTheSameSemantic) {
  NiConstantMap::CreatePredefinedMappings();
  {
    NiPointer<InterpolatorTestMaterial> spMaterial = new InterpolatorTestMaterial;
    NiPointer<MaterialTestCache> spVertexCache = new MaterialTestCache;
    NiPointer<MaterialTestCache> spPixelCache = new MaterialTestCache({"ps_3_0", "ps_2_0"});
    spMaterial->SetProgramCache(spVertexCache, NiFragmentMaterial::PROGRAM_VERTEX);
    spMaterial->SetProgramCache(spPixelCache, NiFragmentMaterial::PROGRAM_PIXEL);
    using Bits = NiStandardMaterialDescriptor;
    // Each case lists the descriptor fields to set, and its name is printed when a check fails,
    // since the same code runs for every case.
    struct InterpolatorCase {
      const char* pcName;
      std::vector<std::pair<NiMaterialKey::Field, uint32_t>> kFields;
    };
    const std::vector<InterpolatorCase> kCases = {
        {"per-vertex light, base map",
         {{Bits::NORMAL_MODE, 1},
          {Bits::APPLY_MODULATE, 1},
          {Bits::TEXCOORD_SET_COUNT, 1},
          {Bits::BASE_MAP, 1},
          {Bits::PER_VERTEX_LIGHTING, 1},
          {Bits::SPECULAR_ON, 1},
          {Bits::DIRECTIONAL_LIGHT_COUNT, 1},
          {Bits::FOG_MODE, 1}}},
        {"per-pixel lights, normal and environment maps",
         {{Bits::NORMAL_MODE, 2},
          {Bits::APPLY_MODULATE, 1},
          {Bits::TEXCOORD_SET_COUNT, 1},
          {Bits::BASE_MAP, 1},
          {Bits::NORMAL_MAP, 1},
          {Bits::SPECULAR_ON, 1},
          {Bits::POINT_LIGHT_COUNT, 2},
          {Bits::ENVIRONMENT_MAP, 5},
          {Bits::FOG_MODE, 2}}},
        {"vertex colours per pixel, parallax",
         {{Bits::NORMAL_MODE, 2},
          {Bits::APPLY_MODULATE, 1},
          {Bits::TEXCOORD_SET_COUNT, 2},
          {Bits::PARALLAX_MAP, 1},
          {Bits::BASE_MAP, 1},
          {Bits::VERTEX_COLORS_PRESENT, 1},
          {Bits::VERTEX_COLOR_SOURCE, 2},
          {Bits::VERTEX_COLOR_LIGHTING, 1},
          {Bits::SPOT_LIGHT_COUNT, 1},
          {Bits::PROJECTED_LIGHT_COUNT, 1}}},
    };
    for (const InterpolatorCase& kCase : kCases) {
      Bits kDescriptor;
      for (const auto& kField : kCase.kFields) kDescriptor.Set(kField.first, kField.second);
      kDescriptor.SetMapUsage(1, 1, true);
      // Room for a single pass: a case that needed more could not be described here. The vertex
      // and pixel keys are both taken from this one pass, which is what makes their interpolators
      // comparable.
      NiFragmentMaterial::PassDescription akPasses[1];
      uint32_t uiCount = 0;
      ASSERT_EQ(spMaterial->GeneratePassDescriptions(kDescriptor, akPasses, 1, uiCount), 0u);
      NiMaterialUniformArray kUniforms(0, 1);
      ASSERT_TRUE(spMaterial->BuildVertexProgram(akPasses[0].kVertexDescriptor, kUniforms)) << kCase.pcName;
      ASSERT_TRUE(spMaterial->BuildPixelProgram(akPasses[0].kPixelDescriptor, kUniforms)) << kCase.pcName;
      std::map<std::string, std::string> kWritten =
          InterpolatorMembers(spVertexCache->m_kGenerated.back().kText, "Output");
      std::map<std::string, std::string> kRead = InterpolatorMembers(spPixelCache->m_kGenerated.back().kText, "Input");
      // With no inputs found the loop over kRead would check nothing and the case would pass
      // unseen.
      ASSERT_FALSE(kRead.empty());
      for (const MaterialTestCache* pkCache :
           {static_cast<MaterialTestCache*>(spVertexCache), static_cast<MaterialTestCache*>(spPixelCache)}) {
        EXPECT_TRUE(ConstantsDeclaredOnce(pkCache->m_kGenerated.back().kText)) << kCase.pcName;
      }
      // The check runs from the pixel side, so the vertex program may write more than is read. A
      // semantic it does not write makes the map lookup return an empty string, which fails the
      // comparison.
      for (const auto& kMember : kRead) {
        // The fog value is named FogOut on one side and FogDepth on the other.
        const std::string& kExpected = kMember.first == "FOG0" ? "float FogOut" : kMember.second;
        EXPECT_EQ(kWritten[kMember.first], kExpected) << kCase.pcName << ": " << kMember.first;
      }
    }
  }
  NiConstantMap::DestroyPredefinedMappings();
}

}  // namespace
