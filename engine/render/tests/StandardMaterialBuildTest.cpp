// The standard material built through the renderer: its program caches,
// the HLSL compiled by the stand-in, and the fragment shader's pass,
// programs, constants and sampler for a lit, textured geometry.
#include <gtest/gtest.h>

#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DMaterialProgramCache.h"
#include "engine/render/NiD3DPass.h"
#include "engine/render/NiDX9FragmentShader.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3dx/D3DXShader.h"

// Holds what GetCurrentShader takes for a lit, textured triangle: the shape, a property state with
// a base map and an effect state with one directional light. The states are filled by hand, so no
// scene graph has to be updated before a shader is asked for.
class StandardMaterialBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library and the predefined constant mappings are set up before the renderer, and
    // TearDown removes them only after the renderer has been let go.
    NiDX9RendererLibraryInit();
    NiConstantMap::CreatePredefinedMappings();
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
    // Cleared once the renderer exists, so the records counted in a test come from that test and
    // not from the renderer's creation.
    D3DXCompileLog::Clear();

    // The normals and texture coordinates get no values: these tests draw nothing, so it matters
    // only that the arrays are there.
    m_spShape = new NiTriShape(3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, new NiPoint3[3], nullptr,
                               new NiPoint2[3], 1, 0, 1, new uint16_t[3]{0, 1, 2});
    m_spState = new NiPropertyState;
    NiTexturingProperty* pkTexturing = new NiTexturingProperty;
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eMipMapped = 0;
    m_spBase = NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
    pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                          new NiTexturingProperty::Map(m_spBase, 0, NiTexturingProperty::WRAP_S_WRAP_T,
                                                       NiTexturingProperty::FILTER_BILERP, nullptr));
    m_spState->SetProperty(pkTexturing);
    m_spLight = new NiDirectionalLight;
    m_kEffects.AddEffect(m_spLight);
  }
  void TearDown() override {
    m_spShape = nullptr;
    m_spRenderer = nullptr;
    NiConstantMap::DestroyPredefinedMappings();
    NiDX9RendererLibraryShutdown();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiTriShape> m_spShape;
  NiPointer<NiPropertyState> m_spState;
  NiPointer<NiSourceTexture> m_spBase;
  NiPointer<NiDirectionalLight> m_spLight;
  NiEffectState m_kEffects;
};

TEST_F(StandardMaterialBuildTest, LitTexturedGeometryCompilesOnceIntoOnePass) {
  NiPointer<NiMaterial> spMaterial = NiStandardMaterial::CreateDefaultMaterial();
  // The inner cast turns the smart pointer into a plain NiMaterial*; only from that can the outer
  // one go down to the derived class.
  auto* pkStandard = static_cast<NiStandardMaterial*>(static_cast<NiMaterial*>(spMaterial));
  // Has to come before the caches are fetched: this call equips the material with them for this
  // renderer.
  ASSERT_TRUE(m_spRenderer->ConfigureMaterialSystem(spMaterial, false, false, false, false, nullptr));
  // Cache 0 is for vertex programs and cache 1 for pixel programs. A dynamic_cast gives null both
  // for a missing cache and for one of another type, so the asserts below cover both.
  auto* pkVertexCache = dynamic_cast<NiD3DMaterialProgramCache*>(pkStandard->GetProgramCache(0));
  auto* pkPixelCache = dynamic_cast<NiD3DMaterialProgramCache*>(pkStandard->GetProgramCache(1));
  ASSERT_NE(pkVertexCache, nullptr);
  ASSERT_NE(pkPixelCache, nullptr);
  // Only the first letter of the profile is compared, which tells vertex from pixel profiles and
  // leaves the version open.
  EXPECT_EQ(static_cast<const char*>(pkVertexCache->GetCache()->GetProfile())[0], 'v');
  EXPECT_EQ(static_cast<const char*>(pkPixelCache->GetCache()->GetProfile())[0], 'p');

  // The first request for this geometry generates and compiles the programs; the records and the
  // pass checked below result from it.
  NiShader* pkShader = spMaterial->GetCurrentShader(m_spShape, nullptr, m_spState, &m_kEffects, 0);
  auto* pkFragment = dynamic_cast<NiDX9FragmentShader*>(pkShader);
  ASSERT_NE(pkFragment, nullptr);
  // One directional light, a base map on set 0.
  EXPECT_TRUE(pkStandard->IsShaderCurrent(pkShader, m_spShape, nullptr, m_spState, &m_kEffects, 0));

  const std::vector<D3DXCompileRecord>& kRecords = D3DXCompileLog::Records();
  // One record for each program, the vertex program first. The size is asserted because the next
  // lines index both records.
  ASSERT_EQ(kRecords.size(), 2u);
  EXPECT_STREQ(kRecords[0].profile.c_str(), pkVertexCache->GetCache()->GetProfile());
  EXPECT_STREQ(kRecords[1].profile.c_str(), pkPixelCache->GetCache()->GetProfile());
  EXPECT_NE(kRecords[0].text.find("g_World"), std::string::npos);

  ASSERT_EQ(pkFragment->GetPassCount(), 1u);
  NiD3DPass* pkPass = pkFragment->GetPass(0);
  ASSERT_NE(pkPass->GetVertexShader(), nullptr);
  ASSERT_NE(pkPass->GetPixelShader(), nullptr);
  ASSERT_NE(pkPass->GetVertexConstantMap(), nullptr);
  ASSERT_NE(pkPass->GetPixelConstantMap(), nullptr);
  EXPECT_GT(pkPass->GetVertexConstantMap()->GetEntryCount(), 0u);
  // The base map's sampler takes map 0 of the texturing property.
  ASSERT_EQ(pkPass->GetStageCount(), 1u);
  // The shift binds tighter than the &, so this takes the eight bits that start at
  // SOURCE_MAP_SHIFT.
  EXPECT_EQ(pkPass->GetStage(0)->GetTextureSource() >> NiDX9FragmentShader::SOURCE_MAP_SHIFT & 0xFF, 2u);
  ASSERT_NE(pkFragment->GetDeclaration(), nullptr);

  // Every constant the programs declare is found by its variable name.
  NiTransform kWorld;
  NiBound kBound;
  // The context holds plain pointers, so kWorld and kBound must live until both calls below are
  // done. Only the success of the calls is checked, not the values they set.
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkGeometry = m_spShape;
  kContext.pkState = m_spState;
  kContext.pkEffects = &m_kEffects;
  kContext.pkWorld = &kWorld;
  kContext.pkWorldBound = &kBound;
  EXPECT_TRUE(pkPass->GetVertexConstantMap()->SetShaderConstants(pkPass->GetVertexShader(), kContext));
  EXPECT_TRUE(pkPass->GetPixelConstantMap()->SetShaderConstants(pkPass->GetPixelShader(), kContext));

  // Known now: the same geometry neither compiles nor builds again.
  EXPECT_EQ(spMaterial->GetCurrentShader(m_spShape, nullptr, m_spState, &m_kEffects, 0), pkShader);
  EXPECT_EQ(D3DXCompileLog::Records().size(), 2u);
}

TEST_F(StandardMaterialBuildTest, RendererStartsWithTheStandardMaterialAsDefault) {
  auto* pkDefault = dynamic_cast<NiStandardMaterial*>(m_spRenderer->GetDefaultMaterial());
  ASSERT_NE(pkDefault, nullptr);
  EXPECT_EQ(m_spRenderer->GetInitialDefaultMaterial(), pkDefault);
  // The device runs shader model 2.0, so the renderer gave it its caches.
  EXPECT_NE(dynamic_cast<NiD3DMaterialProgramCache*>(pkDefault->GetProgramCache(0)), nullptr);
  EXPECT_NE(dynamic_cast<NiD3DMaterialProgramCache*>(pkDefault->GetProgramCache(1)), nullptr);
  // The test itself never calls ConfigureMaterialSystem, so this works only if creating the
  // renderer already prepared its default material.
  EXPECT_NE(dynamic_cast<NiDX9FragmentShader*>(
                pkDefault->GetCurrentShader(m_spShape, nullptr, m_spState, &m_kEffects, 0)),
            nullptr);
}

// Runs in two halves: first the shader material is chosen by hand on the fixture's device and
// given up again, then a renderer is created on a weaker device and must choose it by itself.
TEST_F(StandardMaterialBuildTest, DevicesBelowShaderModelTwoDrawWithTheDefaultShaderMaterial) {
  // On this shader model 2.0 device the shader material waits to be chosen.
  auto* pkShaderMaterial = dynamic_cast<NiSingleShaderMaterial*>(m_spRenderer->GetDefaultShaderMaterial());
  ASSERT_NE(pkShaderMaterial, nullptr);
  EXPECT_EQ(pkShaderMaterial->GetCachedShader(), m_spRenderer->GetDefaultShader());
  m_spRenderer->UseDefaultShaderMaterial();
  EXPECT_EQ(m_spRenderer->GetDefaultMaterial(), pkShaderMaterial);
  // Null stands for the initial default, so on this device the standard material comes back.
  m_spRenderer->SetDefaultMaterial(nullptr);
  EXPECT_NE(dynamic_cast<NiStandardMaterial*>(m_spRenderer->GetDefaultMaterial()), nullptr);

  // The first renderer goes before the machine is reset under it. Pointers taken from it, such as
  // pkShaderMaterial, are not used past this point.
  m_spRenderer = nullptr;
  D3D9Machine::Get().Reset();
  NiDX9Renderer::ShutdownDirect3D();
  // Set before Create, so that the new renderer finds vertex shaders 1.1 and pixel shaders 1.4
  // when it picks its default material.
  D3D9Machine::Get().m_kAdapters[0].kHalCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, D3DVS_VERSION(1, 1), D3DPS_VERSION(1, 4));
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = 32;
  kParams.uiHeight = 32;
  m_spRenderer = NiDX9Renderer::Create(kParams);
  ASSERT_NE(m_spRenderer, nullptr);
  // Both the initial and the current default material are now the shader
  // material, and it hands out the fixed-function default shader.
  NiMaterial* pkDefault = m_spRenderer->GetDefaultMaterial();
  EXPECT_EQ(pkDefault, m_spRenderer->GetDefaultShaderMaterial());
  EXPECT_EQ(m_spRenderer->GetInitialDefaultMaterial(), pkDefault);
  // The shape and the states from SetUp serve again; only the renderer was replaced.
  EXPECT_EQ(pkDefault->GetCurrentShader(m_spShape, nullptr, m_spState, &m_kEffects,
                                        NiShaderFactory::DEFAULT_IMPLEMENTATION),
            m_spRenderer->GetDefaultShader());
  // The log was last cleared in SetUp, so neither the second renderer's creation nor the choice of
  // its shader compiled any HLSL.
  EXPECT_TRUE(D3DXCompileLog::Records().empty());
}
