// Which shader draws a geometry: its own, the current default material's
// (the standard material on shader model 2.0 devices, the default shader's
// material below that), else the error shader with an error naming the
// caller.
#include <gtest/gtest.h>

#include <string>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DDefaultShader.h"
#include "engine/render/NiDX9FragmentShader.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiParticlesData.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/D3D9RecordingBackend.h"

namespace {

// The tests make a renderer on a device with chosen shader versions, draw through it, and judge
// the shader choice from three traces: the recorded draws, the render states left behind, and the
// reported text. A test calls CreateChoiceRenderer before DrawTriangle or Log, since both go
// through the renderer it makes. Reports gather in this global because the callback is a plain
// function pointer without a context argument; SetUp empties it between tests.
std::string g_kShaderChoiceMessages;
void CollectShaderChoiceMessage(const char* pcText) { g_kShaderChoiceMessages += pcText; }

// A material that never gives a shader.
struct ShaderChoiceEmptyMaterial : NiMaterial {
  ShaderChoiceEmptyMaterial() : NiMaterial("ShaderChoiceEmpty") {}
  bool IsShaderCurrent(NiShader*, const NiGeometry*, const NiSkinInstance*, const NiPropertyState*,
                       const NiEffectState*, uint32_t) override {
    // With false here, a shader kept from an earlier draw does not count as current, so the choice
    // has to go on to GetCurrentShader.
    return false;
  }
  NiShader* GetCurrentShader(const NiGeometry*, const NiSkinInstance*, const NiPropertyState*, const NiEffectState*,
                             uint32_t) override {
    return nullptr;
  }
  void UnloadShaders() override {}
};

// A material that gives the renderer's default shader and remembers the
// property state it was asked with.
struct ShaderChoiceRecordingMaterial : NiMaterial {
  // The shader is kept as a bare pointer without a reference, so it has to outlive the material.
  // The batch test passes the renderer's own default shader.
  explicit ShaderChoiceRecordingMaterial(NiShader* pkShader)
      : NiMaterial("ShaderChoiceRecording"), m_pkShader(pkShader) {}
  bool IsShaderCurrent(NiShader*, const NiGeometry*, const NiSkinInstance*, const NiPropertyState*,
                       const NiEffectState*, uint32_t) override {
    return false;
  }
  NiShader* GetCurrentShader(const NiGeometry*, const NiSkinInstance*, const NiPropertyState* pkState,
                             const NiEffectState*, uint32_t) override {
    // Kept for comparing addresses; no reference is taken, so the reference counts a test checks
    // are not changed by it.
    m_pkAskedWith = pkState;
    return m_pkShader;
  }
  void UnloadShaders() override {}
  NiShader* m_pkShader;
  const NiPropertyState* m_pkAskedWith = nullptr;
};

class ShaderChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NiDX9RendererLibraryInit();
    NiConstantMap::CreatePredefinedMappings();
    g_kShaderChoiceMessages.clear();
  }
  void TearDown() override {
    // The callback goes first, so that whatever is reported while the objects below are released
    // no longer reaches the collected text.
    NiSetMessageCallback(nullptr);
    // Shape and renderer are released by hand because the fixture's members are destroyed after
    // TearDown returns, which would be after the library's shutdown.
    m_spShape = nullptr;
    m_spRenderer = nullptr;
    NiConstantMap::DestroyPredefinedMappings();
    NiDX9RendererLibraryShutdown();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // A renderer whose device runs these shader versions; a named triangle.
  void CreateChoiceRenderer(uint32_t uiVertexVersion, uint32_t uiPixelVersion) {
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    // The versions are written after the reset, which would otherwise undo them, and before
    // Create, which makes the device from these capabilities.
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.VertexShaderVersion = uiVertexVersion;
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.PixelShaderVersion = uiPixelVersion;
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = 32;
    kParams.uiHeight = 16;
    m_spRenderer = NiDX9Renderer::Create(kParams);
    // A failed ASSERT returns without a value, which is possible here because the function is
    // void.
    ASSERT_NE(m_spRenderer, nullptr);
    // Three vertices with normals along +z, and one triangle with the indices 0, 1, 2.
    m_spShape = new NiTriShape(new NiTriShapeData(3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                                                  new NiPoint3[3]{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, nullptr, nullptr,
                                                  0, 0, 1, new uint16_t[3]{0, 1, 2}));
    // The error texts the tests search for contain this name.
    m_spShape->SetName("Tri");
    // Brings the property state up to date; the batch tests read it back through
    // GetStoredPropertyState.
    m_spShape->UpdateProperties();
  }
  D3D9RecordingBackend& Log() {
    // The cast is unchecked: it relies on the machine's devices running on the recording backend.
    return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
  }
  // Draws the triangle in a frame; the draws it made.
  size_t DrawTriangle() {
    // Installed here and not in SetUp, so messages from making the renderer stay out of the text.
    NiSetMessageCallback(&CollectShaderChoiceMessage);
    // EXPECT and not ASSERT, since a function that returns a count cannot take the bare return of
    // a failed ASSERT.
    EXPECT_TRUE(m_spRenderer->BeginFrame());
    EXPECT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
    // Forgets what opening the frame and the target recorded, so that the count covers the
    // triangle alone.
    Log().Forget();
    m_spRenderer->RenderTriShape(m_spShape);
    // Counted before the target and frame are closed. The log itself is left as it is, so a test
    // can still look at Draws()[0] afterwards.
    const size_t uiDraws = Log().Draws().size();
    EXPECT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
    EXPECT_TRUE(m_spRenderer->EndFrame());
    return uiDraws;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiTriShape> m_spShape;
};

TEST_F(ShaderChoiceTest, GeometryWithoutAShaderIsDrawnByTheStandardMaterial) {
  CreateChoiceRenderer(D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0));
  ASSERT_NE(dynamic_cast<NiStandardMaterial*>(m_spRenderer->GetDefaultMaterial()), nullptr);
  ASSERT_EQ(DrawTriangle(), 1u);
  EXPECT_TRUE(Log().Draws()[0].bVertexShader);
  EXPECT_TRUE(Log().Draws()[0].bPixelShader);
  EXPECT_EQ(g_kShaderChoiceMessages.find("No shader found"), std::string::npos);
  // The material was tried on the geometry, which keeps no active material.
  EXPECT_EQ(m_spShape->GetActiveMaterialIndex(), -1);
  // One slot exists although the active index is -1: the slot holds the shader found for the tried
  // material without making that material the geometry's own.
  ASSERT_EQ(m_spShape->GetMaterialCount(), 1u);
  EXPECT_NE(dynamic_cast<NiDX9FragmentShader*>(m_spShape->GetMaterialSlot(0).GetCachedShader()), nullptr);
}

TEST_F(ShaderChoiceTest, BelowShaderModelTwoTheDefaultShaderMaterialIsTheDefault) {
  // Both versions lie below 2.0: the macros give 0xFFFE0101 and 0xFFFF0104.
  CreateChoiceRenderer(D3DVS_VERSION(1, 1), D3DPS_VERSION(1, 4));
  NiMaterial* pkMaterial = m_spRenderer->GetDefaultShaderMaterial();
  auto* pkSingle = dynamic_cast<NiSingleShaderMaterial*>(pkMaterial);
  ASSERT_NE(pkSingle, nullptr);
  EXPECT_EQ(pkSingle->GetCachedShader(), m_spRenderer->GetDefaultShader());
  EXPECT_EQ(m_spRenderer->GetDefaultMaterial(), pkMaterial);
  EXPECT_EQ(m_spRenderer->GetInitialDefaultMaterial(), pkMaterial);
  ASSERT_EQ(DrawTriangle(), 1u);
  // Either flag being set fails this, so the draw has to use the fixed-function pipeline for
  // vertices and pixels alike.
  EXPECT_FALSE(Log().Draws()[0].bVertexShader || Log().Draws()[0].bPixelShader);
  // Unloading every material's shaders leaves the default shader in place.
  NiMaterial::UnloadShadersForAllMaterials();
  EXPECT_EQ(pkSingle->GetCachedShader(), m_spRenderer->GetDefaultShader());
}

TEST_F(ShaderChoiceTest, NoShaderFromAnyMaterialDrawsWithTheErrorShader) {
  CreateChoiceRenderer(D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0));
  NiPointer<NiMaterial> spEmpty = new ShaderChoiceEmptyMaterial;
  // Takes away the fallback that would otherwise find a shader for the triangle.
  m_spRenderer->SetDefaultMaterial(spEmpty);
  // The geometry's own material gives none either; it stays active.
  NiPointer<NiMaterial> spOwn = new NiSingleShaderMaterial("ShaderChoiceMissing", NiFixedString("Missing"), false);
  // The 7 is extra data without meaning to the test beyond being read back from the slot below.
  m_spShape->SetActiveMaterial(spOwn, 7);
  // The failed search still ends in exactly one draw.
  ASSERT_EQ(DrawTriangle(), 1u);
  EXPECT_NE(g_kShaderChoiceMessages.find(
                "NiRenderer ERROR: DrawPrimitive> No shader found for object Tri!\nUsing Error Shader!\n"),
            std::string::npos);
  // The error shader's one stage takes its colour from the texture factor.
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetTextureStageState(0, D3DTSS_COLORARG1), D3DTA_TFACTOR);
  // Index 0 is the geometry's own material. Trying the default material after it did not displace
  // it, nor the extra data.
  EXPECT_EQ(m_spShape->GetActiveMaterialIndex(), 0);
  EXPECT_EQ(m_spShape->GetMaterialSlot(0).GetMaterialExtraData(), 7u);

  // Batches and precaching report it their way and draw nothing.
  g_kShaderChoiceMessages.clear();
  m_spRenderer->Do_BeginBatch(m_spShape->GetStoredPropertyState(), m_spShape->GetEffectState());
  m_spRenderer->Do_BatchRenderShape(m_spShape);
  // The refused shape was not queued, so there is no batch to empty afterwards.
  EXPECT_EQ(m_spRenderer->GetBatchSize(), 0u);
  EXPECT_FALSE(m_spRenderer->PrecacheGeometry(m_spShape, 0, 0));
  EXPECT_NE(g_kShaderChoiceMessages.find("NiRenderer ERROR: AddToBatch> No shader found for object Tri!\n"),
            std::string::npos);
  EXPECT_NE(g_kShaderChoiceMessages.find("NiRenderer ERROR: PrecacheGeometry> No shader found for object Tri!\n"),
            std::string::npos);
  // This holds because the text was cleared after the draw above, which did report the error
  // shader.
  EXPECT_EQ(g_kShaderChoiceMessages.find("Using Error Shader"), std::string::npos);
}

TEST_F(ShaderChoiceTest, LinesAndPointsAreDrawnThroughTheDefaultShaderMaterial) {
  CreateChoiceRenderer(D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0));
  NiPointer<NiMaterial> spEmpty = new ShaderChoiceEmptyMaterial;
  // A default material without shaders makes the route visible: were lines or points to use it,
  // the search would fail and be reported.
  m_spRenderer->SetDefaultMaterial(spEmpty);
  NiPointer<NiLines> spLines =
      new NiLines(new NiLinesData(2, new NiPoint3[2]{{0, 0, 0}, {1, 1, 0}}, nullptr, nullptr, 0, 0, nullptr));
  NiPointer<NiParticles> spPoints =
      new NiParticles(new NiParticlesData(1, new NiPoint3[1]{{0, 0, 0}}, nullptr, nullptr, nullptr, nullptr, nullptr));
  spLines->UpdateProperties();
  spPoints->UpdateProperties();
  // This test draws without DrawTriangle, so it installs the callback itself.
  NiSetMessageCallback(&CollectShaderChoiceMessage);
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  Log().Forget();
  spLines->RenderImmediate(m_spRenderer);
  spPoints->RenderImmediate(m_spRenderer);
  ASSERT_EQ(Log().Draws().size(), 2u);
  EXPECT_EQ(Log().Draws()[0].uiPrimitiveType, D3DPT_LINELIST);
  // The single particle arrives as triangles and not as a point primitive.
  EXPECT_EQ(Log().Draws()[1].uiPrimitiveType, D3DPT_TRIANGLELIST);
  EXPECT_EQ(g_kShaderChoiceMessages.find("No shader found"), std::string::npos);
  // The texture factor in this state is the mark of the error shader, as the test above shows.
  EXPECT_NE(m_spRenderer->GetRenderState()->GetTextureStageState(0, D3DTSS_COLORARG1), D3DTA_TFACTOR);
  ASSERT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(m_spRenderer->EndFrame());
}

TEST_F(ShaderChoiceTest, ABatchChoosesItsShaderWithTheBatchStates) {
  CreateChoiceRenderer(D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0));
  NiPointer<ShaderChoiceRecordingMaterial> spMaterial =
      new ShaderChoiceRecordingMaterial(m_spRenderer->GetDefaultShader());
  m_spRenderer->SetDefaultMaterial(spMaterial);
  NiPointer<NiPropertyState> spBatchState = new NiPropertyState;
  NiPointer<NiEffectState> spBatchEffects = new NiEffectState;
  const NiPointer<NiPropertyState> spOwn = m_spShape->GetStoredPropertyState();
  // Read while spOwn holds a reference, as it still does at the second reading, so the two counts
  // compare directly.
  const uint32_t uiOwnCount = spOwn->GetRefCount();
  m_spRenderer->Do_BeginBatch(spBatchState, spBatchEffects);
  m_spRenderer->Do_BatchRenderShape(m_spShape);
  EXPECT_EQ(m_spRenderer->GetBatchSize(), 1u);
  EXPECT_EQ(spMaterial->m_pkAskedWith, spBatchState);
  // The geometry has its own states back, and every state its references.
  EXPECT_EQ(m_spShape->GetStoredPropertyState(), spOwn);
  EXPECT_EQ(m_spShape->GetEffectState(), nullptr);
  EXPECT_EQ(spOwn->GetRefCount(), uiOwnCount);
  // The one reference is the test's own pointer: the shape, though still queued, has given the
  // batch states back.
  EXPECT_EQ(spBatchState->GetRefCount(), 1u);
  EXPECT_EQ(spBatchEffects->GetRefCount(), 1u);
  // The shape was queued and not drawn, so the batch is emptied before teardown releases the shape
  // and the renderer.
  m_spRenderer->EmptyBatch();
}

}  // namespace
