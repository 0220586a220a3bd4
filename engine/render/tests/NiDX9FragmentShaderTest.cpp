// The fragment shader filled by generated materials: passes, programs and
// constant maps, samplers named by map, alpha overrides, and the textures
// its stages find on each draw.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/NiDX9FragmentShader.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/render/tests/SkinTestScene.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

// Each call makes a new 4 by 4 texture with one mip level, so tests can tell by pointer which map
// a stage took.
NiSourceTexture* FragmentTestTexture() {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eMipMapped = 0;
  return NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
}

// Returns a new, unowned effect with its own shadow texture; the caller puts it into an NiPointer.
// bOn decides whether the effect counts when a sampler looks up its shadow by index.
NiTextureEffect* FragmentTestShadow(bool bOn) {
  auto* pkEffect = new NiTextureEffect;
  pkEffect->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);
  pkEffect->SetEffectTexture(FragmentTestTexture());
  pkEffect->SetSwitch(bOn);
  return pkEffect;
}

}  // namespace

// Sets up the library, the predefined constant mappings, a renderer and an empty fragment shader
// without passes; each test appends the pass it needs.
class NiDX9FragmentShaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library and the predefined mappings are in place before the renderer and shader are
    // made, and TearDown removes them only after both are released.
    NiDX9RendererLibraryInit();
    NiConstantMap::CreatePredefinedMappings();
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
    NiMaterialKey kKey;
    // This word of the key comes back through the shader's instance descriptor, where the tests
    // look for it.
    kKey.SetWord(0, 0x11204);
    m_spShader = new NiDX9FragmentShader(kKey);
    m_spShader->SetD3DRenderer(m_spRenderer);
  }
  void TearDown() override {
    m_spShader = nullptr;
    m_spRenderer = nullptr;
    NiConstantMap::DestroyPredefinedMappings();
    NiDX9RendererLibraryShutdown();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiDX9FragmentShader> m_spShader;
};

TEST_F(NiDX9FragmentShaderTest, SamplersTakeTheirMapsOnEveryDraw) {
  // Starts at 99 so that reading 0 afterwards proves the index was written.
  uint32_t uiPass = 99;
  ASSERT_TRUE(m_spShader->AppendRenderPass(uiPass));
  EXPECT_EQ(uiPass, 0u);
  EXPECT_EQ(NiFragmentShaderInstanceDescriptor::DescriptorOf(m_spShader)->GetWord(0), 0x11204u);
  uint32_t auiSamplers[5] = {};
  // The lower-case name still finds the base map, so map names match in any case.
  ASSERT_TRUE(m_spShader->AppendTextureSampler(0, auiSamplers[0], "base", 0));
  ASSERT_TRUE(m_spShader->AppendTextureSampler(0, auiSamplers[1], "Decal", 1));
  ASSERT_TRUE(m_spShader->AppendTextureSampler(0, auiSamplers[2], "Decal", 2));
  ASSERT_TRUE(m_spShader->AppendTextureSampler(0, auiSamplers[3], "ProjectedShadow", 1));
  ASSERT_TRUE(m_spShader->AppendTextureSampler(0, auiSamplers[4], "Nothing", 0));
  // Samplers take stages in the order they are appended, so the fourth gets index 3.
  EXPECT_EQ(auiSamplers[3], 3u);
  // Only pass 0 has been appended, so pass 1 is refused.
  EXPECT_FALSE(m_spShader->AppendTextureSampler(1, auiSamplers[0], "Base", 0));

  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  NiPointer<NiSourceTexture> spBase = FragmentTestTexture();
  NiPointer<NiSourceTexture> spDecal = FragmentTestTexture();
  auto* pkBaseMap = new NiTexturingProperty::Map(spBase, 0);
  // Clamping is set on the map, not on the shader; the last check follows it into the sampler
  // state of stage 0.
  pkBaseMap->SetClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  spTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, pkBaseMap);
  spTexturing->SetDecalAt(0, new NiTexturingProperty::Map(FragmentTestTexture(), 0));
  spTexturing->SetDecalAt(1, new NiTexturingProperty::Map(spDecal, 0));
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  spState->SetProperty(spTexturing);
  // Three shadows, the first switched off: index 1 is the third listed.
  NiPointer<NiTextureEffect> spOff = FragmentTestShadow(false);
  NiPointer<NiTextureEffect> spSecond = FragmentTestShadow(true);
  NiPointer<NiTextureEffect> spThird = FragmentTestShadow(true);
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  spEffects->AddEffect(spOff);
  spEffects->AddEffect(spSecond);
  spEffects->AddEffect(spThird);

  NiTransform kWorld;
  kWorld.MakeIdentity();
  NiBound kBound;
  // Textures are looked up at this point and not when a sampler is appended, which is why the
  // properties could be built after the samplers.
  EXPECT_EQ(m_spShader->UpdatePipeline(nullptr, nullptr, nullptr, spState, spEffects, kWorld, kBound), 0u);
  NiD3DPass* pkPass = m_spShader->GetPass(0);
  EXPECT_EQ(pkPass->GetStage(0)->GetTexture(), spBase);
  EXPECT_EQ(pkPass->GetStage(1)->GetTexture(), spDecal);
  // There are two decals, 0 and 1, so index 2 finds nothing and the stage is left without a
  // texture.
  EXPECT_EQ(pkPass->GetStage(2)->GetTexture(), nullptr);
  EXPECT_EQ(pkPass->GetStage(3)->GetTexture(), spThird->GetEffectTexture());
  // An unknown map name is accepted when the sampler is appended and simply finds no texture at
  // draw time.
  EXPECT_EQ(pkPass->GetStage(4)->GetTexture(), nullptr);
  uint32_t uiAddress = 0;
  bool bSave = true;
  // This accessor counts sampler states from 0, while D3DSAMP_ADDRESSU is 1, hence the
  // subtraction.
  ASSERT_TRUE(pkPass->GetStage(0)->GetStageGroup().GetSamplerState(D3DSAMP_ADDRESSU - 1, uiAddress, bSave));
  EXPECT_EQ(uiAddress, uint32_t(D3DTADDRESS_CLAMP));
}

TEST_F(NiDX9FragmentShaderTest, PassesTakeProgramsMapsAndBlending) {
  uint32_t uiPass = 0;
  ASSERT_TRUE(m_spShader->AppendRenderPass(uiPass));
  EXPECT_FALSE(m_spShader->SetAlphaOverride(1, true, false, 0, false, 0));
  // With blending off only the enable state is written; the source factor passed here is ignored,
  // as the missing D3DRS_SRCBLEND entry shows.
  ASSERT_TRUE(m_spShader->SetAlphaOverride(0, false, false, NiAlphaProperty::ALPHA_SRCALPHA, false, 0));
  NiD3DRenderStateGroup* pkGroup = m_spShader->GetPass(0)->FindRenderStateGroup();
  uint32_t uiValue = 7;
  bool bSave = false;
  ASSERT_TRUE(pkGroup->GetRenderState(D3DRS_ALPHABLENDENABLE, uiValue, bSave));
  EXPECT_EQ(uiValue, 0u);
  EXPECT_FALSE(pkGroup->GetRenderState(D3DRS_SRCBLEND, uiValue, bSave));
  // The flag before each factor tells whether to leave that factor out. The source has false and
  // is written, while the destination has true and gets no entry.
  ASSERT_TRUE(m_spShader->SetAlphaOverride(0, true, false, NiAlphaProperty::ALPHA_SRCALPHA, true, 0));
  ASSERT_TRUE(pkGroup->GetRenderState(D3DRS_SRCBLEND, uiValue, bSave));
  EXPECT_EQ(uiValue, uint32_t(D3DBLEND_SRCALPHA));
  EXPECT_FALSE(pkGroup->GetRenderState(D3DRS_DESTBLEND, uiValue, bSave));

  // The call below passes the size without the terminating zero, so only the program text counts
  // as source.
  const char acText[] = "vs_2_0\n";
  NiPointer<NiD3DVertexShader> spProgram = NiD3DShaderProgramFactory::GetInstance()->CreateVertexShaderFromBuffer(
      acText, sizeof(acText) - 1, "vsh", "FragmentProgram", nullptr, nullptr, nullptr, 0, false);
  // Starts at 9 so that the 0 expected for a vertex program must come from SetGPUProgram.
  uint32_t uiType = 9;
  ASSERT_TRUE(m_spShader->SetGPUProgram(0, spProgram, uiType));
  EXPECT_EQ(uiType, 0u);
  EXPECT_TRUE(m_spShader->AllPassesHaveVertexShaders());
  EXPECT_FALSE(m_spShader->AnyPassHasPixelShader());
  NiD3DShaderConstantMap* pkMap = m_spShader->CreateShaderConstantMap(0, NiGPUProgram::PROGRAM_VERTEX);
  ASSERT_NE(pkMap, nullptr);
  // Asking again returns the existing map, so entries registered earlier are not lost. The calls
  // after it fail because 2 is neither program kind and pass 3 does not exist.
  EXPECT_EQ(m_spShader->CreateShaderConstantMap(0, NiGPUProgram::PROGRAM_VERTEX), pkMap);
  EXPECT_EQ(m_spShader->CreateShaderConstantMap(0, 2), nullptr);
  EXPECT_EQ(m_spShader->CreateShaderConstantMap(3, NiGPUProgram::PROGRAM_PIXEL), nullptr);
  const float afTint[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  // The entry is placed at register 2 and carries 16 bytes, the four floats of afTint.
  ASSERT_EQ(pkMap->RegisterEntry("Tint", NiConstantMapEntry::LITERAL | NiConstantMapEntry::ATTRIB_POINT4, 0, 2, 0,
                                 NiFixedString(), 16, 4, afTint, true),
            0u);

  // The pass sets its program and the map's constants.
  m_spShader->FirstPass();
  NiTransform kWorld;
  kWorld.MakeIdentity();
  NiBound kBound;
  // Sets the pass's vertex shader and copies the map's values into the renderer's constant cache,
  // where they are read back below.
  m_spShader->SetupShaderPrograms(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kWorld, kBound);
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetVertexShader(), spProgram->GetVertexShader());
  // Registers hold four floats each, so register 2 begins 8 floats in; element 2 of it is the
  // third tint value, 0.75.
  const float* pfRegister =
      m_spRenderer->GetRenderState()->GetConstantCache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT) + 2 * 4;
  EXPECT_EQ(pfRegister[2], 0.75f);
  ASSERT_NE(m_spShader->CreateShaderDeclaration(4, 1), nullptr);
  EXPECT_EQ(m_spShader->GetDeclaration()->GetStreamCount(), 1u);
}

TEST_F(NiDX9FragmentShaderTest, SkinPartitionsAreSkinnedByTheVertexProgram) {
  rendertest::BoneMatrixScene kScene;
  NiSkinInstance* pkSkin = kScene.m_spSkin;
  NiTransform kWorld;
  kWorld.MakeIdentity();
  NiSkinPartition::Partition kPartition;
  // One bone in the palette but two weights per vertex: the palette decides how many bones are
  // uploaded, and the weight count decides the vertex blend state checked at the end.
  kPartition.m_usBones = 1;
  kPartition.m_usBonesPerVertex = 2;
  kPartition.m_pusBones = new uint16_t[1]{0};
  NiGeometryBufferData kBuffers;
  kBuffers.SetPartition(&kPartition);
  // The world translation must show up in the renderer's world matrix but not in the skin-to-world
  // matrix, because the bones already are in world space.
  kWorld.m_Translate = NiPoint3(0, 4, 0);
  NiBound kBound;
  uint32_t uiPass = 0;
  ASSERT_TRUE(m_spShader->AppendRenderPass(uiPass));
  // The shader has one pass, and that pass must be current before transformations are set up.
  ASSERT_EQ(m_spShader->FirstPass(), 1u);
  EXPECT_EQ(m_spShader->SetupTransformations(nullptr, pkSkin, nullptr, &kBuffers, nullptr, nullptr, kWorld, kBound),
            0u);
  // Three registers per bone, transposed: the bone's translation ends the
  // first; the skin-to-world matrix is kept with them, the identity, as the
  // bones are in world space.
  ASSERT_EQ(pkSkin->GetBoneMatrixRegisters(), 3u);
  EXPECT_EQ(kScene.Register(1, 0)[3], 2.0f);
  ASSERT_NE(pkSkin->GetSkinToWorldWorldToSkin(), nullptr);
  // Element 13 is row 3, column 1, where a y translation would sit (3 * 4 + 1). It is 0 and not
  // the 4 of kWorld, and element 15 is 1, as in an identity matrix.
  EXPECT_EQ(static_cast<const float*>(pkSkin->GetSkinToWorldWorldToSkin())[13], 0.0f);
  EXPECT_EQ(static_cast<const float*>(pkSkin->GetSkinToWorldWorldToSkin())[15], 1.0f);
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetRenderState(D3DRS_VERTEXBLEND), NiDX9StateCache::VertexBlendFor(2));
  // The same y position in the renderer's own world matrix does carry the 4.
  EXPECT_EQ(m_spRenderer->GetWorldMatrix().m[3][1], 4.0f);
}

TEST_F(NiDX9FragmentShaderTest, ConfigurationOperationsAreReachedThroughTheShaderBase) {
  // A shader without them keeps the base answers.
  NiPointer<NiShader> spPlain = new NiShader;
  // Starts at 7; the check at the end of this block shows that the refused calls leave the
  // caller's index alone.
  uint32_t uiIndex = 7;
  EXPECT_FALSE(spPlain->HasConfigurationOperations());
  EXPECT_EQ(spPlain->CreateShaderDeclaration(4, 1), nullptr);
  EXPECT_FALSE(spPlain->AppendRenderPass(uiIndex));
  EXPECT_FALSE(spPlain->SetAlphaOverride(0, true, false, 1, false, 1));
  EXPECT_FALSE(spPlain->SetGPUProgram(0, nullptr, uiIndex));
  EXPECT_EQ(spPlain->CreateShaderConstantMap(0, 0), nullptr);
  EXPECT_FALSE(spPlain->AppendTextureSampler(0, uiIndex, "Base", 0));
  EXPECT_EQ(spPlain->GetInstanceDescriptor(), nullptr);
  EXPECT_EQ(uiIndex, 7u);

  // Going through the base type makes sure that the overrides are reached by virtual dispatch.
  NiShader& kShader = *m_spShader;
  EXPECT_TRUE(kShader.HasConfigurationOperations());
  ASSERT_TRUE(kShader.AppendRenderPass(uiIndex));
  EXPECT_EQ(uiIndex, 0u);
  // Program kind 1 is the pixel program. Its map needs an existing pass, so it comes after
  // AppendRenderPass.
  EXPECT_NE(kShader.CreateShaderConstantMap(0, 1), nullptr);
  EXPECT_NE(kShader.CreateShaderDeclaration(4, 1), nullptr);
  ASSERT_NE(kShader.GetInstanceDescriptor(), nullptr);
  const NiTypeRecord* pkRecord = kShader.GetInstanceDescriptor()->GetTypeRecord();
  EXPECT_STREQ(pkRecord->GetName(), "NiFragmentShaderInstanceDescriptor");
  // The descriptor's chain has exactly two records: its own and the base descriptor of NiShader,
  // which has no base.
  ASSERT_NE(pkRecord->GetBase(), nullptr);
  EXPECT_STREQ(pkRecord->GetBase()->GetName(), "NiShader::NiShaderInstanceDescriptor");
  EXPECT_EQ(pkRecord->GetBase()->GetBase(), nullptr);
  ASSERT_NE(NiFragmentShaderInstanceDescriptor::DescriptorOf(&kShader), nullptr);
  EXPECT_EQ(NiFragmentShaderInstanceDescriptor::DescriptorOf(&kShader)->GetWord(0), 0x11204u);
  // A shader without a descriptor and a null shader both give null, so callers can test the result
  // alone.
  EXPECT_EQ(NiFragmentShaderInstanceDescriptor::DescriptorOf(spPlain), nullptr);
  EXPECT_EQ(NiFragmentShaderInstanceDescriptor::DescriptorOf(nullptr), nullptr);
}
