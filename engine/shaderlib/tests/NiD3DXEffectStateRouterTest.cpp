// Effect state through the renderer's state cache.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectStateRouter.h"
#include "engine/scene/NiMaterialProperty.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

// Checks that effect state sent to the router ends up in the renderer's state cache, using a
// device that records the calls it receives. The fixture creates a renderer, fetches the router
// instance bound to it and holds one reference of its own. Tests call the router directly or
// through an effect that has it as state manager, then count recorded calls or ask the cache.
// RouterLog().Forget() goes before the step under test, so that earlier calls do not enter the
// count.
class NiD3DXEffectStateRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(16, 16);
    ASSERT_NE(m_spRenderer, nullptr);
    m_pkRouter = NiD3DXEffectStateRouter::GetInstance(m_spRenderer);
    ASSERT_NE(m_pkRouter, nullptr);
    // GetInstance adds no reference, so without this one the fixture would hold a pointer it has
    // no claim to.
    m_pkRouter->AddRef();
  }
  void TearDown() override {
    // The pointer is null when SetUp stopped early, because TearDown runs even then. The renderer
    // goes next, before Direct3D is shut down and the machine reset for the following test.
    if (m_pkRouter) m_pkRouter->Release();
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // The cast is unchecked and relies on the device having been created with the recording backend.
  // It needs a live renderer.
  D3D9RecordingBackend& RouterLog() {
    return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiD3DXEffectStateRouter* m_pkRouter = nullptr;
};

TEST_F(NiD3DXEffectStateRouterTest, ARepeatedStateReachesTheDeviceOnce) {
  const char* text =
      "float Scale = 2.0;\n"
      "float4 VS(float4 p : POSITION) : POSITION { return p * Scale; }\n"
      "technique T { pass {\n"
      "  AlphaBlendEnable = true; SrcBlend = DestColor; AlphaBlendEnable = true;\n"
      "  VertexShader = compile vs_2_0 VS();\n"
      "} }\n";
  ID3DXEffect* effect = nullptr;
  std::string errors;
  ASSERT_EQ(D3DXCreateEffect(m_spRenderer->GetD3DDevice(), text, "router.fx", nullptr, nullptr, &effect, &errors),
            D3D_OK)
      << errors;
  // From here on the effect hands its states to the router instead of setting them on the device
  // itself.
  effect->SetStateManager(m_pkRouter);
  // Drops the calls recorded during creation, so the counts cover Begin and BeginPass alone.
  RouterLog().Forget();
  ASSERT_EQ(effect->Begin(nullptr, 0), D3D_OK);
  ASSERT_EQ(effect->BeginPass(0), D3D_OK);
  // The pass names AlphaBlendEnable twice with the same value and SrcBlend once, yet one call per
  // state reaches the device: the cache swallows the repeat.
  EXPECT_EQ(RouterLog().Count("SetRenderState", 27), 1u);
  EXPECT_EQ(RouterLog().Count("SetRenderState", 19), 1u);
  EXPECT_EQ(RouterLog().Count("SetVertexShader"), 1u);
  // Constants wait in the cache; nothing reached the device yet.
  EXPECT_EQ(RouterLog().Count("SetVertexShaderConstantF"), 0u);
  EXPECT_FALSE(m_spRenderer->GetRenderState()->GetConstantCache().IsClean(NiDX9ConstantCache::VERTEX_FLOAT));
  // The fixed stages pass their coordinates through under a vertex shader.
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetTextureStageState(1, 11), 1u);
  effect->EndPass();
  effect->End();
  effect->SetStateManager(nullptr);
  effect->Release();
}

// After an effect set the device's material, the material drawn before it,
// or a clone of it, goes out again.
TEST_F(NiD3DXEffectStateRouterTest, AnEffectsMaterialLeavesTheNextMaterialToBeSent) {
  NiDX9StateCache& kCache = *m_spRenderer->GetRenderState();
  NiPointer<NiMaterialProperty> spOriginal = new NiMaterialProperty;
  NiPointer<NiMaterialProperty> spClone = new NiMaterialProperty;
  spOriginal->SetShineness(2.0f);
  spClone->SetShineness(2.0f);
  // The first round offers the very object applied before, the second another object with equal
  // values. They cover a cache that compares identity and one that compares content.
  for (NiMaterialProperty* pkNext : {static_cast<NiMaterialProperty*>(spOriginal), static_cast<NiMaterialProperty*>(spClone)}) {
    // Makes the original the last material the cache knows of, the condition under which it could
    // skip the next one.
    kCache.ApplyMaterial(*spOriginal);
    D3DMATERIAL9 kEffects{};
    // A power of 9 differs from the shininess of 2, so the final check tells which material the
    // device really holds.
    kEffects.Power = 9.0f;
    ASSERT_EQ(m_pkRouter->SetMaterial(&kEffects), D3D_OK);
    RouterLog().Forget();
    kCache.ApplyMaterial(*pkNext);
    EXPECT_EQ(RouterLog().Count("SetMaterial"), 1u) << (pkNext == spOriginal ? "original" : "clone");
    EXPECT_EQ(m_spRenderer->GetD3DDevice()->State().kMaterial.Power, 2.0f);
  }
}

TEST_F(NiD3DXEffectStateRouterTest, ConstantsPastTheCapacityAreRefusedWhole) {
  NiDX9ConstantCache& constants = m_spRenderer->GetRenderState()->GetConstantCache();
  // Clears the marks of pending constants left from setup. Without it the IsClean checks could not
  // tell a refused write from an older one.
  constants.Flush(false);
  uint32_t count = constants.GetCount(NiDX9ConstantCache::VERTEX_FLOAT);
  std::vector<float> values(8, 1.0f);
  // Two registers from count - 1 run one past the end: with 256 registers they would be 255 and
  // 256. Register 255 alone would fit, but the cache stays clean, so no part of the write is kept.
  EXPECT_EQ(m_pkRouter->SetVertexShaderConstantF(count - 1, values.data(), 2), D3DERR_INVALIDCALL);
  EXPECT_TRUE(constants.IsClean(NiDX9ConstantCache::VERTEX_FLOAT));
  // Starting at count - 2 the same eight floats fill exactly the last two registers.
  EXPECT_EQ(m_pkRouter->SetVertexShaderConstantF(count - 2, values.data(), 2), D3D_OK);
  EXPECT_FALSE(constants.IsClean(NiDX9ConstantCache::VERTEX_FLOAT));
  // Boolean registers count one value each, up to the device's number.
  uint32_t flagCount = constants.GetCount(NiDX9ConstantCache::VERTEX_BOOL);
  std::vector<int32_t> flags(flagCount + 1, 1);
  EXPECT_EQ(m_pkRouter->SetVertexShaderConstantB(0, flags.data(), flagCount + 1), D3DERR_INVALIDCALL);
  EXPECT_TRUE(constants.IsClean(NiDX9ConstantCache::VERTEX_BOOL));
}

TEST_F(NiD3DXEffectStateRouterTest, TexturesMarkTheHighestStageAndFormatZeroIsIgnored) {
  RouterLog().Forget();
  EXPECT_EQ(m_pkRouter->GetHighestStage(), -1);
  // Null textures count as well: the mark follows the stage that was named, not whether anything
  // is bound there.
  m_pkRouter->SetTexture(0, nullptr);
  m_pkRouter->SetTexture(3, nullptr);
  EXPECT_EQ(m_pkRouter->GetHighestStage(), 3);
  EXPECT_EQ(m_pkRouter->SetTexture(16, nullptr), D3DERR_INVALIDCALL);
  // As a signed number this stage would be -1 and slip under an upper limit, so it is tried
  // besides 16. Neither refusal moves the mark from 3.
  EXPECT_EQ(m_pkRouter->SetTexture(0xFFFFFFFFu, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkRouter->GetHighestStage(), 3);
  m_pkRouter->ClearHighestStage();
  EXPECT_EQ(m_pkRouter->GetHighestStage(), -1);
  m_pkRouter->SetFVF(0);
  EXPECT_EQ(RouterLog().Count("SetFVF"), 0u);
  m_pkRouter->SetFVF(0x112);
  // Of the three calls one reaches the device: format 0 is dropped, and the second 0x112 repeats
  // the value already set.
  m_pkRouter->SetFVF(0x112);
  EXPECT_EQ(RouterLog().Count("SetFVF"), 1u);
}

TEST_F(NiD3DXEffectStateRouterTest, OneInstanceLivesWhileReferenced) {
  EXPECT_EQ(NiD3DXEffectStateRouter::GetInstance(nullptr), m_pkRouter);
  void* object = nullptr;
  EXPECT_EQ(m_pkRouter->QueryInterface(D3DXInterfaceId::ID3DXEFFECTSTATEMANAGER, &object), D3D_OK);
  EXPECT_EQ(object, m_pkRouter);
  // The fixture's reference and the one added by QueryInterface make two, so one is left.
  EXPECT_EQ(m_pkRouter->Release(), 1u);
  // A refused query clears the out pointer and adds no reference, which is why the next Release
  // reaches zero.
  EXPECT_EQ(m_pkRouter->QueryInterface(D3DXInterfaceId::OTHER, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(m_pkRouter->Release(), 0u);
  // The object is gone at count zero, so the fixture must not keep its address. The new instance
  // below gets a reference to match the Release in TearDown.
  m_pkRouter = nullptr;
  EXPECT_EQ(NiD3DXEffectStateRouter::GetInstance(nullptr), nullptr);
  m_pkRouter = NiD3DXEffectStateRouter::GetInstance(m_spRenderer);
  ASSERT_NE(m_pkRouter, nullptr);
  m_pkRouter->AddRef();
}

// The effects' renderer goes and another comes, as the shader factory hands
// it to the effect library: an effect still holding the old instance sets
// nothing through it, and the new renderer's effects get one of their own.
TEST_F(NiD3DXEffectStateRouterTest, ARendererThatGoesTakesNoInstanceAlongToTheNext) {
  NiD3DXEffectFileCache::SetEffectRenderer(m_spRenderer);
  // Taking the renderer away cuts the router off from it. The object itself lives on through the
  // fixture's reference, which makes the calls further down legal.
  NiD3DXEffectFileCache::SetEffectRenderer(nullptr);
  m_spRenderer = nullptr;
  m_spRenderer = rendertest::CreateRenderer(16, 16);
  ASSERT_NE(m_spRenderer, nullptr);
  NiD3DXEffectFileCache::SetEffectRenderer(m_spRenderer);
  const D3DMATRIX kIdentity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  const float afValue[4] = {1, 2, 3, 4};
  EXPECT_EQ(m_pkRouter->SetRenderState(27, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkRouter->SetTexture(0, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkRouter->SetTransform(256, &kIdentity), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkRouter->SetVertexShaderConstantF(0, afValue, 1), D3DERR_INVALIDCALL);
  // The new renderer's cache is untouched, so the refused call did not reach it by way of the old
  // instance.
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetRenderState(27), 0u);

  NiD3DXEffectStateRouter* pkSecond = NiD3DXEffectStateRouter::GetInstance(m_spRenderer);
  ASSERT_NE(pkSecond, nullptr);
  // The old instance is still referenced, so its address cannot have been reused and different
  // pointers do mean different objects.
  EXPECT_NE(pkSecond, m_pkRouter);
  pkSecond->AddRef();
  EXPECT_EQ(pkSecond->SetRenderState(27, 1), D3D_OK);
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetRenderState(27), 1u);
  pkSecond->Release();
  // This test registered a renderer with the effect library and TearDown does not undo that, so it
  // is cleared here while the renderer still exists.
  NiD3DXEffectFileCache::ShutdownEffects();
}

}  // namespace
