/*
 * Builds vertex programs from hand-made keys and checks the generated shader text, the stored name
 * and the failure record. Each test fills a key, passes it to the fixture's Build and searches the
 * returned text for declarations and calls that must or must not be there. The material and the
 * test cache are made anew for each test. Within one test the cache keeps both the generated
 * programs and the failed keys, so the order of builds matters: asking for a key again must
 * generate nothing, whether the first attempt succeeded or failed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiStandardFragmentLibrary.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/material/tests/MaterialTestCache.h"

namespace {

using VertexKeyBits = NiStandardVertexProgramDescriptor;

// Opens the program builders to the test.
class VertexTestMaterial : public NiStandardMaterial {
 public:
  VertexTestMaterial() : NiStandardMaterial(CreateStandardFragmentLibrary(), false) {}
  using NiStandardMaterial::BuildPixelProgram;
  using NiStandardMaterial::BuildVertexProgram;
};

class StandardVertexProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The predefined mappings are created before the material and destroyed after the fixture has
    // let go of it, so they are there while the material builds programs.
    NiConstantMap::CreatePredefinedMappings();
    m_spMaterial = new VertexTestMaterial;
    m_spCache = new MaterialTestCache;
    m_spMaterial->SetProgramCache(m_spCache, NiFragmentMaterial::PROGRAM_VERTEX);
  }
  void TearDown() override {
    m_spMaterial = nullptr;
    NiConstantMap::DestroyPredefinedMappings();
  }

  // The text of the last program built, empty when none was generated.
  std::string Build(const VertexKeyBits& kKey) {
    // The size before the build tells fresh text from old: if one program is already stored and
    // the same key is built again, the size stays 1 and the result is empty rather than the
    // earlier text.
    size_t stBefore = m_spCache->m_kGenerated.size();
    NiMaterialUniformArray kUniforms(0, 1);
    m_spProgram = m_spMaterial->BuildVertexProgram(kKey, kUniforms);
    m_uiUniforms = kUniforms.GetSize();
    // An empty string means either that a kept program was reused or that the build gave up before
    // any text; m_spProgram tells the two apart.
    return m_spCache->m_kGenerated.size() > stBefore ? m_spCache->m_kGenerated.back().kText : std::string();
  }

  // Words 0 and 2 are set directly and the other two stay zero; the cache name shows all four in
  // order, eight hex digits each: 01000040-00000000-42100000-00000000.
  static VertexKeyBits LitBaseMapKey() {
    VertexKeyBits kKey;
    kKey.SetWord(0, 0x01000040);
    kKey.SetWord(2, 0x42100000);
    return kKey;
  }

  NiPointer<VertexTestMaterial> m_spMaterial;
  NiPointer<MaterialTestCache> m_spCache;
  NiMaterialProgramPtr m_spProgram;
  uint32_t m_uiUniforms = 0;
};

TEST_F(StandardVertexProgramTest, LitBaseMapProgramIsBuiltOnce) {
  std::string kText = Build(LitBaseMapKey());
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_EQ(m_spCache->m_kGenerated.back().kName, "01000040-00000000-42100000-00000000");
  EXPECT_NE(kText.find("float4x4 g_World;\n"), std::string::npos) << kText;
  EXPECT_NE(kText.find("float4x4 g_ViewProj;\n"), std::string::npos);
  EXPECT_NE(kText.find("    TransformPosition(In.Position, g_World, WorldPos_CallOut0);"), std::string::npos);
  EXPECT_NE(kText.find("    float3 Position : POSITION0;\n"), std::string::npos);
  EXPECT_NE(kText.find("    float3 Normal : NORMAL0;\n"), std::string::npos);
  EXPECT_NE(kText.find("    float2 UVSet0 : TEXCOORD0;\n"), std::string::npos);
  EXPECT_NE(kText.find("    float4 PosProjected : POSITION0;\n"), std::string::npos);
  // Shaded in the vertex program: emissive only (no vertex-colour lighting).
  EXPECT_NE(kText.find("ComputeShadingCoefficients("), std::string::npos);
  EXPECT_NE(kText.find("float3(1.0, 1.0, 1.0)"), std::string::npos);
  EXPECT_NE(kText.find("    float4 DiffuseAccum : TEXCOORD"), std::string::npos);
  EXPECT_NE(kText.find("    Out.UVSet0 = In.UVSet0;\n"), std::string::npos);
  EXPECT_EQ(kText.find("Light("), std::string::npos);

  // The second build takes the kept program: nothing is generated again.
  size_t stGenerated = m_spCache->m_kGenerated.size();
  NiMaterialUniformArray kUniforms(0, 1);
  EXPECT_EQ(m_spMaterial->BuildVertexProgram(LitBaseMapKey(), kUniforms), m_spProgram);
  EXPECT_EQ(kUniforms.GetSize(), m_uiUniforms);
  EXPECT_EQ(m_spCache->m_kGenerated.size(), stGenerated);
}

TEST_F(StandardVertexProgramTest, SkinnedProgramsDeclareTheirBonePalettes) {
  // Mode 1 must give a 30-matrix palette with a BlendIndices input; mode 2 must give four matrices
  // and no index input. The array size and that input tell the two modes apart.
  VertexKeyBits kIndexed;
  kIndexed.Set(VertexKeyBits::SKINNING_MODE, 1);
  std::string kText = Build(kIndexed);
  EXPECT_NE(kText.find("float4x3 g_BoneMatrix3[30];"), std::string::npos) << kText;
  EXPECT_NE(kText.find("float4x4 g_SkinWorld;"), std::string::npos);
  EXPECT_NE(kText.find("    int4 BlendIndices : BLENDINDICES0;"), std::string::npos);
  VertexKeyBits kInOrder;
  kInOrder.Set(VertexKeyBits::SKINNING_MODE, 2);
  kText = Build(kInOrder);
  EXPECT_NE(kText.find("float4x3 g_BoneMatrix3[4];"), std::string::npos) << kText;
  EXPECT_EQ(kText.find("BlendIndices"), std::string::npos);
}

TEST_F(StandardVertexProgramTest, RangeFogProjectsThroughViewSpace) {
  VertexKeyBits kKey;
  // Fog mode 2 in the key is expected as int(3) in the generated call, so the key's value and the
  // shader's argument are numbered differently.
  kKey.Set(VertexKeyBits::FOG_MODE, 2);
  std::string kText = Build(kKey);
  EXPECT_NE(kText.find("ProjectPositionWorldToViewToProj("), std::string::npos) << kText;
  // "g_FogNearFar" would end at column 81: it starts the next line.
  EXPECT_NE(kText.find("    CalculateFog(int(3), g_FogDensity, ViewPos_CallOut1, bool(true), \n"
                       "        g_FogNearFar, Out.FogOut);"),
            std::string::npos)
      << kText;
  EXPECT_NE(kText.find("    float FogOut : FOG0;"), std::string::npos);
}

TEST_F(StandardVertexProgramTest, PerVertexLightsAndPerPixelPassThrough) {
  VertexKeyBits kLit;
  kLit.Set(VertexKeyBits::NORMAL_MODE, 1);
  kLit.Set(VertexKeyBits::APPLY_MODULATE, 1);
  kLit.Set(VertexKeyBits::SHADE_IN_VERTEX_PROGRAM, 1);
  kLit.Set(VertexKeyBits::VERTEX_COLOR_LIGHTING, 1);
  kLit.Set(VertexKeyBits::POINT_LIGHT_COUNT, 1);
  kLit.Set(VertexKeyBits::SPOT_LIGHT_COUNT, 1);
  kLit.Set(VertexKeyBits::DIRECTIONAL_LIGHT_COUNT, 1);
  kLit.Set(VertexKeyBits::VERTEX_SPECULAR, 1);
  std::string kText = Build(kLit);
  ASSERT_TRUE(m_spProgram) << kText;
  // Point lights first, then directional, then spot lights, each numbered
  // within its kind; the fragment's light types are 1, 0 and 2.
  size_t stPoint = kText.find("    Light(WorldPos_CallOut0, VectorOut_CallOut");
  ASSERT_NE(stPoint, std::string::npos) << kText;
  // Each search starts one character past the previous match, so it finds the next call; the four
  // leading spaces restrict it to indented calls.
  size_t stDirectional = kText.find("    Light(", stPoint + 1);
  size_t stSpot = kText.find("    Light(", stDirectional + 1);
  ASSERT_NE(stSpot, std::string::npos);
  // Both searches start at the call, so equal positions mean that the first integer written after
  // it is int(1). If the first were int(0), the plain search would stop there and int(1) would be
  // found later or not at all.
  EXPECT_EQ(kText.find("int(1)", stPoint), kText.find("int(", stPoint));
  EXPECT_EQ(kText.find("int(0)", stDirectional), kText.find("int(", stDirectional));
  EXPECT_EQ(kText.find("int(2)", stSpot), kText.find("int(", stSpot));
  EXPECT_NE(kText.find("g_DirWorldDirection0"), std::string::npos);
  EXPECT_EQ(kText.find("g_DirAttenuation"), std::string::npos);
  EXPECT_NE(kText.find("g_PointDiffuse0"), std::string::npos);
  EXPECT_NE(kText.find("g_SpotSpotAttenuation0"), std::string::npos);
  EXPECT_EQ(kText.find("g_PointWorldDirection"), std::string::npos);
  EXPECT_NE(kText.find("float4 g_AmbientLight;"), std::string::npos);
  EXPECT_NE(kText.find("float4 g_MaterialPower;"), std::string::npos);
  EXPECT_NE(kText.find("    float3 SpecularAccum : TEXCOORD"), std::string::npos);

  // Without SHADE_IN_VERTEX_PROGRAM and light counts, the program passes the world position and
  // normal on, so no light call and no diffuse accumulator may appear.
  VertexKeyBits kPerPixel;
  kPerPixel.Set(VertexKeyBits::NORMAL_MODE, 1);
  kPerPixel.Set(VertexKeyBits::APPLY_MODULATE, 1);
  kPerPixel.Set(VertexKeyBits::OUTPUT_WORLD_POSITION, 1);
  kPerPixel.Set(VertexKeyBits::OUTPUT_WORLD_NORMAL, 1);
  kText = Build(kPerPixel);
  EXPECT_EQ(kText.find("Light("), std::string::npos) << kText;
  EXPECT_EQ(kText.find("DiffuseAccum"), std::string::npos);
  EXPECT_NE(kText.find("    float3 WorldNormal : TEXCOORD"), std::string::npos);
}

TEST_F(StandardVertexProgramTest, TransformedCoordinatesAndEnvironmentCoordinates) {
  VertexKeyBits kKey;
  kKey.Set(VertexKeyBits::NORMAL_MODE, 1);
  kKey.Set(VertexKeyBits::TEXCOORD_OUTPUT_COUNT, 2);
  // Both outputs read input set 1: output 0 copies it unchanged, while output 1 sends it through
  // its own transform. The expected lines therefore pair Out.UVSet0 and Out.UVSet1 with In.UVSet1.
  kKey.SetOutputSlot(0, 1, false);
  kKey.SetOutputSlot(1, 1, true);
  kKey.Set(VertexKeyBits::ENVIRONMENT_MAP, 5);
  std::string kText = Build(kKey);
  ASSERT_TRUE(m_spProgram) << kText;
  EXPECT_NE(kText.find("float4x4 UVSet1_TexTransform;"), std::string::npos) << kText;
  EXPECT_NE(kText.find("TexTransformApply(In.UVSet1, UVSet1_TexTransform, Out.UVSet1);"), std::string::npos);
  EXPECT_NE(kText.find("    Out.UVSet0 = In.UVSet1;"), std::string::npos);
  EXPECT_NE(kText.find("float4x4 g_EnvironmentMapWorldProjectionTransform0;"), std::string::npos);
  // Numbers 0 and 1 are taken by the two coordinate outputs, so the environment coordinate gets
  // the next one, 2.
  EXPECT_NE(kText.find("    float4 UVSet2 : TEXCOORD"), std::string::npos);
  EXPECT_NE(kText.find("WorldReflect("), std::string::npos);
}

TEST_F(StandardVertexProgramTest, FailuresAreRecordedUnderTheKey) {
  // The hook fails every program after its text was generated, so the first build returns text but
  // no program.
  m_spCache->m_kFails = [](const std::string&, const std::string&) { return true; };
  EXPECT_TRUE(Build(LitBaseMapKey()).size());
  EXPECT_FALSE(m_spProgram);
  EXPECT_EQ(m_spCache->m_kFailed.count("01000040-00000000-42100000-00000000"), 1u);
  // With the hook cleared a new attempt could succeed; the empty text and null program below show
  // that the recorded failure stops it.
  m_spCache->m_kFails = nullptr;
  EXPECT_TRUE(Build(LitBaseMapKey()).empty());  // not tried again
  EXPECT_FALSE(m_spProgram);

  // Tangent-space view without tangents cannot be drawn.
  VertexKeyBits kNoTangents;
  kNoTangents.Set(VertexKeyBits::NORMAL_MODE, 1);
  kNoTangents.Set(VertexKeyBits::OUTPUT_TANGENT_VIEW, 1);
  EXPECT_TRUE(Build(kNoTangents).empty());
  EXPECT_EQ(m_spCache->m_kFailed.size(), 2u);

  // No fragment is written for the cache's only target: the text cannot be
  // written, and the key is recorded once.
  m_spCache->SetTargets({"vs_9_9"});
  VertexKeyBits kNoTarget;
  kNoTarget.Set(VertexKeyBits::NORMAL_MODE, 1);
  char acNoTargetKey[NiMaterialKey::KEY_TEXT_SIZE];
  kNoTarget.GenerateKey(acNoTargetKey, sizeof(acNoTargetKey));
  EXPECT_TRUE(Build(kNoTarget).empty());
  EXPECT_FALSE(m_spProgram);
  EXPECT_EQ(m_spCache->m_kFailed.count(acNoTargetKey), 1u);
}

}  // namespace
