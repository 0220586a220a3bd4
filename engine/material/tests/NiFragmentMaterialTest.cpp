/*
 * Runs a fragment material through complete shader requests with the renderer and both program
 * builders under the test's control. Obtain asks for the shader of the descriptor in m_kNext; on a
 * miss the material generates passes, builds the programs and fills a recording shader, and turns
 * to its fallbacks when a step fails. Tests steer this through members of the test material and
 * read the outcome from build counters, recorded passes and a global list of fallback calls. The
 * remaining tests cover versions, caches, the fallback list and the naming of uniforms.
 */
#include <gtest/gtest.h>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiFragmentMaterial.h"
#include "engine/material/NiMaterialResourceProducerNode.h"
#include "engine/material/tests/MaterialTestCache.h"
#include "engine/material/tests/MaterialTestServices.h"

namespace {

// A material whose descriptor is given by the test and whose programs fail
// while the test says so.
class FragmentTestMaterial : public NiFragmentMaterial {
 public:
  // 14 and 17 are the vertex and pixel versions, which GetProgramVersion returns in the high 16
  // bits; the version 1 of the library lands in the low part.
  explicit FragmentTestMaterial(bool bCreateCaches = false)
      : NiFragmentMaterial(new NiFragmentLibrary(1), "FragmentTestMaterial", 14, 17, bCreateCaches) {}

  using NiFragmentMaterial::AddConstantMapEntry;
  using NiFragmentMaterial::AddObjectUniform;
  using NiFragmentMaterial::AddPredefinedUniform;
  using NiFragmentMaterial::AddSamplerUniform;
  using NiFragmentMaterial::GetTexCoordName;

  bool ComputeDescriptor(const NiGeometry*, const NiSkinInstance*, const NiPropertyState*, const NiEffectState*,
                         NiMaterialKey& kDescriptor) override {
    // None of the scene arguments is read, which is why the tests can pass null for all of them.
    kDescriptor = m_kNext;
    return true;
  }
  uint32_t GeneratePassDescriptions(const NiMaterialKey&, PassDescription* pkPasses, uint32_t,
                                    uint32_t& uiPassCount) override {
    // Counts builds, not requests: finding a known shader does not raise it, but each retry after
    // a fallback does.
    ++m_uiGenerated;
    pkPasses[0].bAppliesPropertyState = true;
    pkPasses[0].kVertexDescriptor.SetWord(0, 1);
    uiPassCount = 1;
    return 0;
  }
  NiMaterialProgram* BuildVertexProgram(const NiProgramKey&, NiMaterialUniformArray& kUniforms) override {
    if (m_bVertexFails) return nullptr;
    // The material turns the uniforms listed here into constant-map entries and sampler bindings
    // of the pass.
    for (NiMaterialResource* pkUniform : m_kVertexUniforms) kUniforms.SetAtGrow(kUniforms.GetSize(), pkUniform);
    return m_spVertexProgram;
  }
  NiMaterialProgram* BuildPixelProgram(const NiProgramKey&, NiMaterialUniformArray&) override {
    // The count is tested before it is lowered, so it stops at 0 and cannot wrap. With 1 left, the
    // first call gives null and the next gives the program. The cast gives both branches of the
    // conditional a common type.
    return m_uiPixelFailuresLeft > 0 && m_uiPixelFailuresLeft-- ? nullptr
                                                                : static_cast<NiMaterialProgram*>(m_spPixelProgram);
  }
  NiShader* CreateShader(const NiMaterialKey& kDescriptor) override {
    return NiFragmentShaderServices::GetCurrent()->CreateShader(kDescriptor);
  }
  bool SetupShaderDeclaration(NiShader*, const NiMaterialKey&) override { return true; }

  NiMaterialKey m_kNext;
  uint32_t m_uiGenerated = 0;
  bool m_bVertexFails = false;
  uint32_t m_uiPixelFailuresLeft = 0;
  std::vector<NiPointer<NiMaterialResource>> m_kVertexUniforms;
  // The material owns both programs, because the recorded passes keep plain pointers, which the
  // tests compare with these.
  NiMaterialProgramPtr m_spVertexProgram = new MaterialTestProgram("vertex");
  NiMaterialProgramPtr m_spPixelProgram = new MaterialTestProgram("pixel");
};

// The fallbacks are free functions and report through this global: the first adds 100 to the
// failure code, the second 200, so 101 means the first was called for code 1. SetUp empties it for
// each test.
std::vector<uint32_t> g_kFragmentTestFallbackCalls;

bool FragmentTestFallbackOnceThenGiveUp(const NiMaterialKey&, uint32_t uiFailure, uint32_t,
                                        NiFragmentMaterial::PassDescription*, uint32_t, uint32_t&, uint32_t& uiState) {
  g_kFragmentTestFallbackCalls.push_back(100 + uiFailure);
  // The material keeps uiState between calls to the same fallback within one request. At 0 the
  // answer is true, which leads to another build; after that it is false. A later request starts
  // from 0 again.
  return uiState++ == 0;
}

bool FragmentTestFallbackGiveUp(const NiMaterialKey&, uint32_t uiFailure, uint32_t,
                                NiFragmentMaterial::PassDescription*, uint32_t, uint32_t&, uint32_t&) {
  g_kFragmentTestFallbackCalls.push_back(200 + uiFailure);
  return false;
}

class FragmentMaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NiConstantMap::CreatePredefinedMappings();
    g_kFragmentTestFallbackCalls.clear();
    m_spMaterial = new FragmentTestMaterial;
    m_spMaterial->m_kNext.SetIdentifier("TestDescriptor");
    m_spMaterial->m_kNext.SetWord(0, 0x1234);
  }
  void TearDown() override {
    // Released while the tables still exist and before the fixture's own destructor ends the
    // services.
    m_spMaterial = nullptr;
    NiConstantMap::DestroyPredefinedMappings();
  }

  NiShader* Obtain() { return m_spMaterial->GetCurrentShader(nullptr, nullptr, nullptr, nullptr, 0); }

  // Declared ahead of the material, so it is constructed first and destroyed last, and the
  // material finds current services throughout.
  MaterialTestServices m_kServices;
  NiPointer<FragmentTestMaterial> m_spMaterial;
};

TEST_F(FragmentMaterialTest, ProgramVersionsAddLibraryVersions) {
  // 14 shifted left by 16 is 917504, and the library's version adds 1.
  EXPECT_EQ(m_spMaterial->GetProgramVersion(NiFragmentMaterial::PROGRAM_VERTEX), 917505u);
  EXPECT_EQ(m_spMaterial->GetProgramVersion(NiFragmentMaterial::PROGRAM_PIXEL), (17u << 16) + 1);
  // 2 is neither program type, so no version of its own is added and the library's 1 remains.
  EXPECT_EQ(m_spMaterial->GetProgramVersion(2), 1u);
  m_spMaterial->AddLibrary(new NiFragmentLibrary(3));
  // The library versions are summed, 1 + 3 = 4, below the unchanged 14.
  EXPECT_EQ(m_spMaterial->GetProgramVersion(NiFragmentMaterial::PROGRAM_VERTEX), (14u << 16) + 4);
  // Only word 0 of the key is set, to 4660. Multiplied three times by 33 and reduced modulo 37, it
  // gives bucket 17.
  EXPECT_EQ(m_spMaterial->ComputeTableBucket(m_spMaterial->m_kNext), ((0x1234u * 33 * 33 * 33) % 37));
}

// Three uniforms go in, and they part ways: the object and predefined ones become constant-map
// entries in the order they were listed, while the sampler is bound to the pass and adds no entry.
TEST_F(FragmentMaterialTest, BuiltShaderCarriesPassesProgramsAndConstants) {
  NiPointer<NiMaterialResourceProducerNode> spUniforms = new NiMaterialResourceProducerNode("Uniforms", "Uniform");
  uint32_t uiDiffuse = 0;
  ASSERT_TRUE(NiConstantMap::LookUpObjectMapping("Diffuse", uiDiffuse));
  m_spMaterial->m_kVertexUniforms.push_back(
      m_spMaterial->AddObjectUniform(spUniforms, uiDiffuse, NiConstantMap::OT_POINT_LIGHT, 0, "Point", 1));
  uint32_t uiWorld = 0;
  uint32_t uiRegisters = 4;
  ASSERT_TRUE(NiConstantMap::LookUpPredefinedMapping("World", uiWorld, uiRegisters));
  // The count of 30 matrices reaches the constant map in the high 16 bits of the extra value, as
  // 1966080.
  NiMaterialResource* pkBones = m_spMaterial->AddPredefinedUniform(spUniforms, uiWorld, 4, 30, 0);
  m_spMaterial->m_kVertexUniforms.push_back(pkBones);
  m_spMaterial->m_kVertexUniforms.push_back(m_spMaterial->AddSamplerUniform(spUniforms, "Decal", 0, 1));

  NiShader* pkShader = Obtain();
  ASSERT_TRUE(pkShader);
  MaterialTestShader* pkTest = static_cast<MaterialTestShader*>(pkShader);
  EXPECT_TRUE(pkTest->IsInitialized());
  EXPECT_TRUE(pkTest->m_bUsesRenderState);
  ASSERT_EQ(pkTest->m_kPasses.size(), 1u);
  EXPECT_EQ(pkTest->m_kPasses[0].apkPrograms[0], m_spMaterial->m_spVertexProgram);
  EXPECT_EQ(pkTest->m_kPasses[0].apkPrograms[1], m_spMaterial->m_spPixelProgram);
  // The last two numbers are the instance, 0, and the object type, 2 for the point light.
  std::vector<std::string> kExpected = {"object Diffuse g_PointDiffuse0 0 2",
                                        "predefined World " + std::to_string(30u << 16) + " g_World"};
  EXPECT_EQ(pkTest->m_kPasses[0].akMaps[0].m_kEntries, kExpected);
  // Decal samplers bind by map name and instance.
  EXPECT_EQ(pkTest->m_kPasses[0].kSamplers, std::vector<std::string>{"Decal1"});

  // Known now: no second build.
  EXPECT_EQ(Obtain(), pkShader);
  EXPECT_EQ(m_spMaterial->m_uiGenerated, 1u);
  EXPECT_TRUE(m_spMaterial->IsShaderCurrent(pkShader, nullptr, nullptr, nullptr, nullptr, 0));
  // One changed word is enough: the shader still carries the descriptor it was built from, which
  // no longer equals the one computed now.
  m_spMaterial->m_kNext.SetWord(3, 1);
  EXPECT_FALSE(m_spMaterial->IsShaderCurrent(pkShader, nullptr, nullptr, nullptr, nullptr, 0));
  EXPECT_FALSE(m_spMaterial->IsShaderCurrent(nullptr, nullptr, nullptr, nullptr, nullptr, 0));
}

TEST_F(FragmentMaterialTest, WithoutFallbacksAFailureIsFinalAndRemembered) {
  // More failures than a test here can use up, so every pixel program fails.
  m_spMaterial->m_uiPixelFailuresLeft = 100;
  EXPECT_EQ(Obtain(), nullptr);
  EXPECT_EQ(m_spMaterial->m_uiGenerated, 1u);
  // The shader is created before its programs are built, so a failed request still counts one.
  EXPECT_EQ(m_kServices.m_uiShadersCreated, 1u);
  // Not retried.
  m_spMaterial->m_uiPixelFailuresLeft = 0;
  EXPECT_EQ(Obtain(), nullptr);
  // A second failed build would also return null; the unchanged count is what shows that the
  // descriptor was remembered as failed.
  EXPECT_EQ(m_kServices.m_uiShadersCreated, 1u);
}

TEST_F(FragmentMaterialTest, FallbacksTakeTurnsOnFreshPasses) {
  m_spMaterial->AddFallback(FragmentTestFallbackOnceThenGiveUp);
  m_spMaterial->AddFallback(FragmentTestFallbackGiveUp);
  m_spMaterial->m_uiPixelFailuresLeft = 100;
  EXPECT_EQ(Obtain(), nullptr);
  // First fallback: changes once, then gives up; the second gives up at once.
  EXPECT_EQ(g_kFragmentTestFallbackCalls, (std::vector<uint32_t>{101, 101, 201}));
  // The three builds are the first attempt, the one after the first fallback's change, and the one
  // started when the turn passes to the second fallback. Each generates its passes again and
  // creates a new shader.
  EXPECT_EQ(m_spMaterial->m_uiGenerated, 3u);
  EXPECT_EQ(m_kServices.m_uiShadersCreated, 3u);

  // A vertex failure reports code 2 and the repaired build succeeds.
  g_kFragmentTestFallbackCalls.clear();
  // A new descriptor is needed, since the previous one is remembered as failed and would return
  // null without a build.
  m_spMaterial->m_kNext.SetWord(1, 7);
  // One failure is used up by the first build; the fallback asks for another, and that one gets
  // its pixel program.
  m_spMaterial->m_uiPixelFailuresLeft = 1;
  EXPECT_NE(Obtain(), nullptr);
  EXPECT_EQ(g_kFragmentTestFallbackCalls, (std::vector<uint32_t>{101}));

  g_kFragmentTestFallbackCalls.clear();
  m_spMaterial->m_kNext.SetWord(1, 8);
  // No pixel failures are left at this point, so the code 2 in 102 comes from the vertex program.
  m_spMaterial->m_bVertexFails = true;
  EXPECT_EQ(Obtain(), nullptr);
  EXPECT_EQ(g_kFragmentTestFallbackCalls.front(), 102u);
}

TEST_F(FragmentMaterialTest, RefusedConstantsFailThePass) {
  m_spMaterial->AddFallback(FragmentTestFallbackGiveUp);
  NiPointer<NiMaterialResourceProducerNode> spUniforms = new NiMaterialResourceProducerNode("Uniforms", "Uniform");
  m_spMaterial->m_kVertexUniforms.push_back(m_spMaterial->AddSamplerUniform(spUniforms, "Base", 0, 0));
  NiPointer<NiMaterialResource> spSamplerAttribute = new NiMaterialResource;
  // A sampler made by AddSamplerUniform is bound, as Decal is in the test above, but one whose
  // source is an attribute is refused. The pass then fails with code 16, recorded as 216.
  spSamplerAttribute->SetType("sampler");
  spSamplerAttribute->SetSource(NiMaterialResource::SOURCE_ATTRIBUTE);
  m_spMaterial->m_kVertexUniforms.push_back(spSamplerAttribute);
  EXPECT_EQ(Obtain(), nullptr);
  EXPECT_EQ(g_kFragmentTestFallbackCalls.front(), 216u);
}

TEST_F(FragmentMaterialTest, ProgramCachesAndShaderRelease) {
  NiPointer<MaterialTestCache> spCache = new MaterialTestCache;
  m_spMaterial->SetProgramCache(spCache, NiFragmentMaterial::PROGRAM_VERTEX);
  // Holding a reference keeps this shader alive after the material releases it. Otherwise a new
  // shader could be given the same address, and the inequality below would prove nothing.
  NiPointer<NiShader> spShader = Obtain();
  ASSERT_TRUE(spShader);
  m_spMaterial->SetProgramCache(spCache, NiFragmentMaterial::PROGRAM_VERTEX);
  EXPECT_EQ(Obtain(), spShader);  // the same cache keeps the shaders
  m_spMaterial->SetProgramCache(new MaterialTestCache, NiFragmentMaterial::PROGRAM_VERTEX);
  EXPECT_NE(Obtain(), spShader);  // another one releases them
  m_spMaterial->SetProgramDirectory("/tmp/programs");
  m_spMaterial->LoadProgramCaches();
  EXPECT_EQ(m_spMaterial->GetProgramCache(0)->SetWorkingDirectory("/tmp/programs"), true);
  EXPECT_EQ(static_cast<MaterialTestCache*>(m_spMaterial->GetProgramCache(0))->m_uiLoads, 1u);
  // No pixel cache was set, so the directory and load calls above had to skip an empty place.
  EXPECT_EQ(m_spMaterial->GetProgramCache(1), nullptr);

  // Only a material constructed with true asks the services for caches; the fixture's own material
  // passes false, so the count is 1.
  NiPointer<FragmentTestMaterial> spWithCaches = new FragmentTestMaterial(true);
  EXPECT_EQ(m_kServices.m_uiCacheRequests, 1u);
}

TEST_F(FragmentMaterialTest, FallbackListKeepsPlacesOfRemovedEntries) {
  m_spMaterial->AddFallback(FragmentTestFallbackGiveUp);
  m_spMaterial->AddFallback(FragmentTestFallbackOnceThenGiveUp);
  EXPECT_EQ(m_spMaterial->FindFallback(FragmentTestFallbackOnceThenGiveUp), 1);
  // Removing an entry that is not the last empties its place without moving the others, so the
  // index found for the second fallback stays good.
  EXPECT_TRUE(m_spMaterial->RemoveFallback(FragmentTestFallbackGiveUp));
  EXPECT_EQ(m_spMaterial->GetFallbackCount(), 2u);  // an empty place stays
  // Place 0 is already empty, so there is nothing to remove and the call says so.
  EXPECT_FALSE(m_spMaterial->RemoveFallbackAt(0));
  // Removing the last entry does shorten the list, from 2 to 1; the empty place 0 still counts.
  EXPECT_TRUE(m_spMaterial->RemoveFallbackAt(1));
  EXPECT_EQ(m_spMaterial->GetFallbackCount(), 1u);
  EXPECT_EQ(m_spMaterial->FindFallback(FragmentTestFallbackGiveUp), -1);
}

TEST_F(FragmentMaterialTest, UniformNamesTypesAndTypeCodes) {
  NiPointer<NiMaterialResourceProducerNode> spUniforms = new NiMaterialResourceProducerNode("Uniforms", "Uniform");
  // The kind argument 1 yields the cube sampler type checked below.
  NiMaterialResource* pkCube = m_spMaterial->AddSamplerUniform(spUniforms, "EnvironmentMap", 1, 0);
  EXPECT_STREQ(pkCube->GetVariable(), "EnvironmentMap");
  EXPECT_STREQ(pkCube->GetType(), "samplerCUBE");
  EXPECT_EQ(pkCube->GetSource(), NiMaterialResource::SOURCE_PREDEFINED);
  uint32_t uiAmbient = 0;
  ASSERT_TRUE(NiConstantMap::LookUpObjectMapping("Ambient", uiAmbient));
  // In these tests instance 1 leaves its number out of the name, while others show it:
  // g_DirAmbient here, but g_DirAmbient2 below and g_PointDiffuse0 in the pass test.
  NiMaterialResource* pkSecond = m_spMaterial->AddObjectUniform(spUniforms, uiAmbient, 3, 1, "Dir", 1);
  EXPECT_STREQ(pkSecond->GetVariable(), "g_DirAmbient");
  EXPECT_STREQ(pkSecond->GetType(), "float4");
  EXPECT_EQ(pkSecond->GetObjectType(), 3u);
  EXPECT_STREQ(m_spMaterial->AddObjectUniform(spUniforms, uiAmbient, 3, 2, "Dir", 1)->GetVariable(), "g_DirAmbient2");
  uint32_t uiId = 0;
  uint32_t uiRegisters = 4;
  ASSERT_TRUE(NiConstantMap::LookUpPredefinedMapping("SkinBoneMatrix3", uiId, uiRegisters));
  // Three registers make the type float4x3; the count of 30 matrices does not appear in it.
  EXPECT_STREQ(m_spMaterial->AddPredefinedUniform(spUniforms, uiId, 3, 30, 0)->GetType(), "float4x3");
  EXPECT_STREQ(m_spMaterial->GetTexCoordName(3), "UVSet3");

  // pcBack is separate because the way back need not give the same name: float3x3 returns as
  // float4x3 and uint as int. Names match regardless of case, as FLOAT2 shows, and an unknown name
  // such as half gets code 0, which has no name.
  struct TypeCodeCase {
    const char* pcName;
    uint32_t uiType;
    const char* pcBack;
  };
  const TypeCodeCase akFragmentTypeCases[] = {
      {"float", 4, "float"},       {"FLOAT2", 5, "float2"},     {"float3", 6, "float3"},    {"float4", 7, "float4"},
      {"float3x3", 8, "float4x3"}, {"float4x4", 9, "float4x4"}, {"sampler", 11, "sampler"}, {"uint", 3, "int"},
      {"bool", 1, "bool"},         {"half", 0, nullptr},
  };
  for (const TypeCodeCase& kCase : akFragmentTypeCases) {
    EXPECT_EQ(m_spMaterial->TypeNameToAttributeType(kCase.pcName), kCase.uiType) << kCase.pcName;
    const char* pcBack = m_spMaterial->AttributeTypeToTypeName(kCase.uiType);
    // A std::string cannot be made from null, so null on either side is compared as an empty
    // string.
    EXPECT_EQ(pcBack ? std::string(pcBack) : std::string(), kCase.pcBack ? kCase.pcBack : "") << kCase.pcName;
  }
  // Codes 7 and 10 both read "float4", but that name converts to 7, so code 10 does not survive a
  // round trip.
  EXPECT_STREQ(m_spMaterial->AttributeTypeToTypeName(10), "float4");
}

}  // namespace
