/*
 * Checks what the default shader makes of a shape's properties and texture effects, and what the
 * renderer then sends to the device. Some tests call BuildPasses and inspect the resulting passes,
 * stages and blend states; others draw inside a frame and a render target group and read the
 * recorded draws and calls. The fixture owns the renderer, a shape and a property state, and its
 * helpers change that state between builds. Call counts run from the last Log().Forget(), so a
 * test forgets the set-up calls before it measures. Texture limits and the simulated machine are
 * shared by all tests, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/render/NiD3DDefaultShader.h"
#include "engine/render/NiD3DShaderFactory.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9TextureData.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "platform/d3d9/tests/D3D9PngCheck.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiParticlesData.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiTriStripsData.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "testing/TempDir.h"

namespace {

// A rendered texture without device data.
struct DrawTestTarget : NiRenderedTexture {};

// Counts what the renderer tells it.
struct DrawTestCountingShader : NiD3DShader {
  // The base handler still runs after the count, so the shader goes through the usual loss and
  // reset as well.
  void HandleLostDevice() override {
    ++m_uiLost;
    NiD3DShader::HandleLostDevice();
  }
  void HandleResetDevice() override {
    ++m_uiReset;
    NiD3DShader::HandleResetDevice();
  }
  uint32_t m_uiLost = 0;
  uint32_t m_uiReset = 0;
};

// Owns a renderer on the simulated machine and the inputs of a build. Tests either inspect the
// passes through Build(), StageState() and Blend(), or draw and look at Log(). A test that needs
// other device abilities calls CreateDrawRenderer again, after which references from Shader() or
// Log() have to be fetched anew.
class DefaultShaderDrawTest : public ::testing::Test {
 protected:
  // With this mask the shader finds both texture-alpha blending and bump mapping with luminance,
  // which most expectations here rest on.
  void SetUp() override { CreateDrawRenderer(0x03FFFFFF); }
  // The shape and the state go before the renderer, and the renderer before Direct3D is shut down.
  void TearDown() override {
    m_spShape = nullptr;
    m_spState = nullptr;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // A renderer (lockable back buffer) whose device has these texture
  // operations, with the shader factory the program has beside it.
  void CreateDrawRenderer(uint32_t uiTextureOps) {
    // Also replaces a renderer in the middle of a test, so the old shape and renderer are let go
    // first.
    NiD3DShaderFactory::Create();
    m_spShape = nullptr;
    m_spRenderer = nullptr;
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    // Has to stand between the machine's reset and the renderer's creation, because the default
    // shader picks its blend operations from the caps of the new device.
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.TextureOpCaps = uiTextureOps;
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = 32;
    kParams.uiHeight = 16;
    kParams.uiMultisample = 1;
    m_spRenderer = NiDX9Renderer::Create(kParams);
    ASSERT_NE(m_spRenderer, nullptr);
    m_pkDevice = m_spRenderer->GetD3DDevice();
  }
  // The cast is unchecked and relies on the device having a recording backend.
  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(m_pkDevice->Backend()); }
  NiD3DDefaultShader& Shader() { return static_cast<NiD3DDefaultShader&>(*m_spRenderer->GetDefaultShader()); }

  // Makes a new 4x4 texture with a single level on each call, so no two maps share one. The raw
  // pointer is meant to go straight to a map, stage, effect or screen texture.
  static NiSourceTexture* SmallTexture() {
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eMipMapped = 0;
    return NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
  }
  // One coloured triangle with the texture sets given.
  void MakeTriangle(uint16_t usSets) {
    auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    // Vertex 0 has a colour of its own, which packs to 0xFFFF8000; tests look for that value in
    // the vertex bytes.
    auto* pkColors = new NiColorA[3]{NiColorA(1, 0.5f, 0, 1), NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1)};
    // Without sets the pointer is null, which the shader must treat as geometry that cannot be
    // textured.
    NiPoint2* pkUV = usSets ? new NiPoint2[3 * usSets] : nullptr;
    m_spShape = new NiTriShape(
        new NiTriShapeData(3, pkPositions, nullptr, pkColors, pkUV, usSets, 0, 1, new uint16_t[3]{0, 1, 2}));
  }
  // Creates the property on first use and puts it into m_spState. Later calls change that same
  // object, so maps, decals and the apply mode add up over a test until they are removed.
  NiTexturingProperty& Texturing() {
    if (!m_spTexturing) {
      m_spTexturing = new NiTexturingProperty;
      m_spState->SetProperty(m_spTexturing);
    }
    return *m_spTexturing;
  }
  void SetMap(uint32_t uiIndex) {
    Texturing().SetMapAt(uiIndex, new NiTexturingProperty::Map(SmallTexture(), 0));
  }
  uint32_t Build() { return Shader().BuildPasses(m_spShape, nullptr, m_spState); }
  // Returns 0xDEAD when the pass has no such stage or the stage does not set the state, so a
  // missing value cannot pass for a real one. The pass itself must exist.
  uint32_t StageState(uint32_t uiPass, uint32_t uiStage, uint32_t uiState) {
    uint32_t uiValue = 0xDEAD;
    bool bSave = false;
    NiD3DTextureStage* pkStage = Shader().GetPass(uiPass)->GetStage(uiStage);
    if (pkStage) pkStage->GetStageGroup().GetStageState(uiState, uiValue, bSave);
    return uiValue;
  }
  // (source, destination) of a pass; (0, 0) when it sets none.
  std::pair<uint32_t, uint32_t> Blend(uint32_t uiPass) {
    std::pair<uint32_t, uint32_t> kPair(0, 0);
    bool bSave = false;
    // The group is looked up, not created, so asking for the blending does not change the pass.
    if (NiD3DRenderStateGroup* pkGroup = Shader().GetPass(uiPass)->FindRenderStateGroup()) {
      pkGroup->GetRenderState(D3DRS_SRCBLEND, kPair.first, bSave);
      pkGroup->GetRenderState(D3DRS_DESTBLEND, kPair.second, bSave);
    }
    return kPair;
  }
  // Adds up the calls that set render, stage, sampler, texture, format, material and light state.
  // Transforms are not in the sum.
  uint32_t StateCalls() {
    return Log().Count("SetRenderState") + Log().Count("SetTextureStageState") + Log().Count("SetSamplerState") +
           Log().Count("SetTexture") + Log().Count("SetFVF") + Log().Count("SetVertexDeclaration") +
           Log().Count("SetMaterial") + Log().Count("SetLight") + Log().Count("LightEnable");
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  // Borrowed from the renderer and valid as long as that renderer lives.
  IDirect3DDevice9* m_pkDevice = nullptr;
  NiPointer<NiTriShape> m_spShape;
  NiPointer<NiPropertyState> m_spState = new NiPropertyState;
  NiPointer<NiTexturingProperty> m_spTexturing;
};

// Follows one shape through a whole frame: clear, draw, draw again, present. The second draw shows
// that neither states nor buffers are sent twice, and the presented frame is checked both in
// memory and as a saved picture.
TEST_F(DefaultShaderDrawTest, FirstFrameDrawsATexturedTriangleThroughTheDefaultShader) {
  vtest::TempDir kDir;
  // Presented frames are written to this folder as numbered pictures; the first is checked at the
  // end.
  D3D9Machine::Get().m_kFrameFolder = kDir.Path();
  MakeTriangle(1);
  SetMap(NiTexturingProperty::BASE_INDEX);
  // RenderTriShape takes the properties from the shape and not from m_spState, so the property is
  // attached and then gathered by UpdateProperties.
  m_spShape->AttachProperty(m_spTexturing);
  m_spShape->UpdateProperties();
  m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 1.0f));
  NiRenderTargetGroup* pkDefault = m_spRenderer->GetDefaultRenderTargetGroup();

  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(pkDefault, NiDX9Renderer::CLEAR_BACKBUFFER));
  // Drops the calls of the set-up and the clear, so that the first recorded draw is the triangle.
  Log().Forget();
  ASSERT_TRUE(m_spRenderer->RenderTriShape(m_spShape));
  ASSERT_EQ(Log().Draws().size(), 1u);
  const D3D9RecordingBackend::Draw& kDraw = Log().Draws()[0];
  EXPECT_TRUE(kDraw.bIndexed);
  EXPECT_EQ(kDraw.uiPrimitiveType, D3DPT_TRIANGLELIST);
  EXPECT_EQ(kDraw.uiPrimitiveCount, 1u);
  EXPECT_EQ(kDraw.uiNumVertices, 3u);
  EXPECT_EQ(kDraw.uiFVF, D3DFVF_XYZ | D3DFVF_DIFFUSE | (1u << D3DFVF_TEXCOUNT_SHIFT));
  EXPECT_EQ(kDraw.uiTextures, 1u);  // the base map on stage 0 only
  EXPECT_EQ(kDraw.kIndices, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_FALSE(kDraw.bVertexShader || kDraw.bPixelShader);
  // The first vertex's colour as packed ARGB after its position.
  uint32_t uiColour = 0;
  // The position takes the first 12 bytes of the vertex.
  std::memcpy(&uiColour, kDraw.kVertices.data() + 12, 4);
  EXPECT_EQ(uiColour, 0xFFFF8000u);
  // Stage 0 multiplies the texture by the diffuse colour; the disabled stage 1 ends the chain.
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetTextureStageState(0, D3DTSS_COLOROP), D3DTOP_MODULATE);
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetTextureStageState(0, D3DTSS_COLORARG2), D3DTA_DIFFUSE);
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetTextureStageState(1, D3DTSS_COLOROP), D3DTOP_DISABLE);

  // The same shape again sends no state call: every state is where it was.
  const uint32_t uiStateCalls = StateCalls();
  const uint32_t uiCreated = Log().Count("CreateVertexBuffer") + Log().Count("CreateIndexBuffer");
  ASSERT_TRUE(m_spRenderer->RenderTriShape(m_spShape));
  EXPECT_EQ(Log().Draws().size(), 2u);
  EXPECT_EQ(StateCalls(), uiStateCalls);
  EXPECT_EQ(Log().Count("CreateVertexBuffer") + Log().Count("CreateIndexBuffer"), uiCreated);  // packed once

  ASSERT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(m_spRenderer->EndFrame());
  ASSERT_TRUE(m_spRenderer->DisplayFrame());
  // The setting belongs to the machine, which outlives the temporary folder, so it is cleared as
  // soon as the frame has been written.
  D3D9Machine::Get().m_kFrameFolder.clear();
  EXPECT_EQ(Log().Presents(), 1u);
  const IDirect3DSurface9* pkBack = m_pkDevice->BackBufferRaw();
  uint32_t uiPixel = 0;
  std::memcpy(&uiPixel, pkBack->Bits(), 4);
  // The blue background as packed ARGB.
  EXPECT_EQ(uiPixel, 0xFF0000FFu);
  EXPECT_TRUE(D3D9PngShowsSurface(kDir / "frame-00000.png", *pkBack));
}

TEST_F(DefaultShaderDrawTest, StripsShorterThanThreeDrawNothing) {
  auto* pkPositions = new NiPoint3[6];
  for (int i = 0; i < 6; ++i) pkPositions[i] = NiPoint3(float(i), float(i % 2), 0);
  // A strip of n indices makes n - 2 triangles: 4 give two, 2 give none and 3 give one. The short
  // strip is not drawn, but its indices still count, so the third strip starts at 4 + 2 = 6.
  auto* pusLengths = new uint16_t[3]{4, 2, 3};
  auto* pusIndices = new uint16_t[9]{0, 1, 2, 3, 4, 5, 0, 1, 2};
  NiPointer<NiTriStrips> spStrips =
      new NiTriStrips(new NiTriStripsData(6, pkPositions, nullptr, nullptr, nullptr, 0, 0, 3, 3, pusLengths, pusIndices));
  spStrips->UpdateProperties();
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  Log().Forget();
  ASSERT_TRUE(m_spRenderer->RenderTriStrips(spStrips));
  ASSERT_EQ(Log().Draws().size(), 2u);
  EXPECT_EQ(Log().Draws()[0].uiPrimitiveType, D3DPT_TRIANGLESTRIP);
  EXPECT_EQ(Log().Draws()[0].uiPrimitiveCount, 2u);
  EXPECT_EQ(Log().Draws()[0].uiStartIndex, 0u);
  EXPECT_EQ(Log().Draws()[1].uiPrimitiveCount, 1u);
  EXPECT_EQ(Log().Draws()[1].uiStartIndex, 6u);  // past the short strip
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

TEST_F(DefaultShaderDrawTest, GeometryWithoutTextureCoordinatesDrawsDiffuseOnly) {
  MakeTriangle(0);
  // The base map is set although the geometry has no coordinates for it. The build must not fail:
  // it leaves the map out and makes one stage that passes the diffuse colour on.
  SetMap(NiTexturingProperty::BASE_INDEX);
  ASSERT_EQ(Build(), 0u);
  ASSERT_EQ(Shader().GetPassCount(), 1u);
  EXPECT_EQ(Shader().GetPass(0)->GetStageCount(), 1u);
  EXPECT_EQ(Shader().GetPass(0)->GetStage(0)->GetTexture(), nullptr);
  EXPECT_EQ(StageState(0, 0, D3DTSS_COLOROP), D3DTOP_SELECTARG1);
  EXPECT_EQ(StageState(0, 0, D3DTSS_COLORARG1), D3DTA_DIFFUSE);
  // A missing property state or a missing shape is answered with BUILD_FAILED, whereas an unusable
  // map is not an error.
  EXPECT_EQ(Shader().BuildPasses(m_spShape, nullptr, nullptr), NiD3DDefaultShader::BUILD_FAILED);
  EXPECT_EQ(Shader().BuildPasses(nullptr, nullptr, m_spState), NiD3DDefaultShader::BUILD_FAILED);
}

TEST_F(DefaultShaderDrawTest, MapsSpreadOverPassesWithinTheStageLimits) {
  MakeTriangle(1);
  for (uint32_t uiMap : {NiTexturingProperty::BASE_INDEX, NiTexturingProperty::DARK_INDEX,
                         NiTexturingProperty::DETAIL_INDEX, NiTexturingProperty::GLOW_INDEX})
    SetMap(uiMap);
  // Plenty of stages: one pass, dark lights the diffuse colour, base and detail multiply, glow adds.
  ASSERT_EQ(Build(), 0u);
  ASSERT_EQ(Shader().GetPassCount(), 1u);
  // The stages come in the order dark, base, detail, glow, whatever the order in which the maps
  // were set. Detail uses the doubling multiply, so a mid-grey detail map leaves the colour about
  // as it was.
  EXPECT_EQ(StageState(0, 0, D3DTSS_COLOROP), D3DTOP_MODULATE);
  EXPECT_EQ(StageState(0, 0, D3DTSS_COLORARG2), D3DTA_DIFFUSE);
  EXPECT_EQ(StageState(0, 1, D3DTSS_COLOROP), D3DTOP_MODULATE);
  EXPECT_EQ(StageState(0, 2, D3DTSS_COLOROP), D3DTOP_MODULATE2X);
  EXPECT_EQ(StageState(0, 3, D3DTSS_COLOROP), D3DTOP_ADD);
  EXPECT_EQ(Blend(0), std::make_pair(0u, 0u));  // a single pass never blends

  // Two stages: the later base pass multiplies, the glow pass adds.
  NiD3DPass::SetTextureLimits(2, 2, 16);
  ASSERT_EQ(Build(), 0u);
  NiD3DPass::SetTextureLimits(m_spRenderer->GetTextureStageCount(), m_spRenderer->GetDeviceCaps().MaxSimultaneousTextures,
                              m_spRenderer->GetSamplerCount());
  ASSERT_EQ(Shader().GetPassCount(), 3u);
  EXPECT_EQ(Shader().GetPass(0)->GetStageCount(), 2u);
  // The new colour counts zero and the frame is scaled by it, so the pass multiplies what pass 0
  // drew.
  EXPECT_EQ(Blend(1), std::make_pair(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR));
  EXPECT_EQ(StageState(1, 0, D3DTSS_COLOROP), D3DTOP_MODULATE2X);
  // Both factors are one: the glow is added to the frame. With nothing else in its pass, the map
  // is selected as it is.
  EXPECT_EQ(Blend(2), std::make_pair(D3DBLEND_ONE, D3DBLEND_ONE));
  EXPECT_EQ(StageState(2, 0, D3DTSS_COLOROP), D3DTOP_SELECTARG1);
}

// Changes one property state step by step and builds after each step. Each block relies on what
// the block before it left, such as the second decal being removed before the apply mode changes.
TEST_F(DefaultShaderDrawTest, DecalsFogAndAlphaShapeThePasses) {
  MakeTriangle(1);
  SetMap(NiTexturingProperty::BASE_INDEX);
  Texturing().SetDecalAt(0, new NiTexturingProperty::Map(SmallTexture(), 0));
  Texturing().SetDecalAt(1, new NiTexturingProperty::Map(SmallTexture(), 0));
  ASSERT_EQ(Build(), 0u);
  // Both decals share one blended pass: the first premultiplies, the second blends by its alpha.
  ASSERT_EQ(Shader().GetPassCount(), 2u);
  EXPECT_EQ(Blend(1), std::make_pair(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA));
  EXPECT_EQ(StageState(1, 0, D3DTSS_COLOROP), D3DTOP_MODULATE);
  // The second argument is the decal's own alpha copied to all channels, so the decal's colour is
  // multiplied by its alpha before the second decal is blended over it.
  EXPECT_EQ(StageState(1, 0, D3DTSS_COLORARG2), D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE);
  EXPECT_EQ(StageState(1, 1, D3DTSS_COLOROP), D3DTOP_BLENDTEXTUREALPHA);
  // Without single-pass decals each decal has its own pass.
  Shader().SetSinglePassDecals(false);
  ASSERT_EQ(Build(), 0u);
  Shader().SetSinglePassDecals(true);
  ASSERT_EQ(Shader().GetPassCount(), 3u);
  // A decal in a pass of its own is lit by the diffuse colour, since the frame's blending takes
  // care of its alpha.
  EXPECT_EQ(StageState(2, 0, D3DTSS_COLORARG2), D3DTA_DIFFUSE);
  // One decal is left for the steps that follow.
  Texturing().SetDecalAt(1, nullptr);

  // Replaced colours on a device that blends by texture alpha: the decal joins the pass.
  Texturing().SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  ASSERT_EQ(Build(), 0u);
  // The base takes stage 0 and the decal stage 1, blended by its texture alpha, so the second pass
  // is saved.
  ASSERT_EQ(Shader().GetPassCount(), 1u);
  EXPECT_EQ(StageState(0, 1, D3DTSS_COLOROP), D3DTOP_BLENDTEXTUREALPHA);
  Texturing().SetApplyMode(NiTexturingProperty::APPLY_MODULATE);

  // Fog over two passes: both fogged towards black, then a pass adds the fog colour.
  NiPointer<NiFogProperty> spFog = new NiFogProperty;
  spFog->SetFog(true);
  m_spState->SetProperty(spFog);
  ASSERT_EQ(Build(), 0u);
  // Base pass, decal pass and fog pass. Fogging both drawn passes towards the real fog colour
  // would bring that colour in more than once; fading them to black and adding it at the end
  // brings it in once.
  ASSERT_EQ(Shader().GetPassCount(), 3u);
  uint32_t uiValue = 0;
  bool bSave = false;
  ASSERT_TRUE(Shader().GetPass(1)->FindRenderStateGroup()->GetRenderState(D3DRS_FOGENABLE, uiValue, bSave));
  EXPECT_EQ(uiValue, 1u);
  // The fog pass takes its colour from the texture factor, not from a texture, and adds it to the
  // frame.
  EXPECT_EQ(StageState(2, 0, D3DTSS_COLORARG1), D3DTA_TFACTOR);
  EXPECT_EQ(Blend(2).second, D3DBLEND_ONE);
  // A new fog property has fog switched off, so this ends the fog for the steps below.
  m_spState->SetProperty(new NiFogProperty);

  // Alpha blending holds the base map back to the end of each pass for its alpha.
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  m_spState->SetProperty(spAlpha);
  Texturing().SetDecalAt(0, nullptr);
  ASSERT_EQ(Build(), 0u);
  ASSERT_EQ(Shader().GetPassCount(), 1u);
  // The base map gets a stage at the end of the pass. Its colour operation hands the second
  // argument through unchanged while its alpha operation multiplies.
  const uint32_t uiLast = Shader().GetPass(0)->GetStageCount() - 1;
  EXPECT_EQ(uiLast, 1u);
  EXPECT_EQ(StageState(0, uiLast, D3DTSS_COLOROP), D3DTOP_SELECTARG2);
  EXPECT_EQ(StageState(0, uiLast, D3DTSS_ALPHAOP), D3DTOP_MODULATE);
}

// Each CreateDrawRenderer call makes a new default shader, so Shader() is asked again every time
// and no reference is kept.
TEST_F(DefaultShaderDrawTest, BlendOperationsComeFromTheTextureOperationCaps) {
  EXPECT_TRUE(Shader().GetSinglePassDecalsAndFogAllowed());
  EXPECT_EQ(Shader().GetBumpEnvironmentOperation(), D3DTOP_BUMPENVMAPLUMINANCE);
  // Leaves out both texture-alpha blending and bump mapping with luminance; the shader falls back
  // to plain bump mapping.
  CreateDrawRenderer(D3DTEXOPCAPS_BUMPENVMAP | 0xFFF);  // no texture-alpha blending
  EXPECT_FALSE(Shader().GetSinglePassDecalsAndFogAllowed());
  EXPECT_EQ(Shader().GetBumpEnvironmentOperation(), D3DTOP_BUMPENVMAP);
  // Without any texture operation there is no bump mapping to fall back to, and the operation
  // becomes DISABLE.
  CreateDrawRenderer(0);
  EXPECT_EQ(Shader().GetBumpEnvironmentOperation(), D3DTOP_DISABLE);
}

TEST_F(DefaultShaderDrawTest, PassProtocolEdges) {
  NiPointer<NiD3DShader> spEmpty = new NiD3DShader;
  NiTransform kWorld;
  NiBound kBound;
  // Not initialised: nothing is touched.
  EXPECT_EQ(spEmpty->PreProcessPipeline(nullptr, nullptr, nullptr, m_spState, nullptr, kWorld, kBound), 0xFFFFFFFFu);
  ASSERT_TRUE(spEmpty->Initialize());
  // FirstPass returns the number of passes, so 0 tells the caller that there is nothing to draw.
  EXPECT_EQ(spEmpty->FirstPass(), 0u);
  // With no passes, "all" holds and "any" does not. A caller that needs a program must not rely on
  // the "all" answers alone.
  EXPECT_TRUE(spEmpty->AllPassesHaveVertexShaders() && spEmpty->AllPassesHavePixelShaders());
  EXPECT_FALSE(spEmpty->AnyPassHasVertexShader() || spEmpty->AnyPassHasPixelShader());
  spEmpty->AppendPass(new NiD3DPass);
  spEmpty->AppendPass(new NiD3DPass);
  // FirstPass and NextPass return the passes still to draw, the current one included: 2, 1, then
  // 0. A draw loop can therefore run until the value is 0.
  EXPECT_EQ(spEmpty->FirstPass(), 2u);
  EXPECT_EQ(spEmpty->NextPass(), 1u);
  EXPECT_EQ(spEmpty->NextPass(), 0u);
  EXPECT_EQ(spEmpty->GetCurrentPass(), spEmpty->GetPass(1));  // the last pass stays current
  EXPECT_FALSE(spEmpty->AllPassesHaveVertexShaders());
}

TEST_F(DefaultShaderDrawTest, StagesFixUpWhatTheirTextureLacks) {
  NiDX9StateCache& kCache = *m_spRenderer->GetRenderState();
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  NiPointer<NiD3DTextureStage> spStage = new NiD3DTextureStage;
  spStage->SetTexture(SmallTexture());  // one level
  spStage->SetFilterMode(2);            // asks for a linear mip filter
  spPass->SetStage(0, spStage);
  spPass->SetupRenderingPass();
  // The texture has a single level, so the mip filter that mode 2 asks for is switched off.
  EXPECT_EQ(kCache.GetSamplerState(0, D3DSAMP_MIPFILTER), D3DTEXF_NONE);
  EXPECT_EQ(kCache.GetTexture(0), static_cast<NiDX9TextureData*>(spStage->GetTexture()->GetRendererData())->GetD3DTexture());
  EXPECT_EQ(kCache.GetTextureStageState(0, D3DTSS_TEXCOORDINDEX), 0u);
  // The units after the last stage are switched off.
  EXPECT_EQ(kCache.GetTextureStageState(1, D3DTSS_COLOROP), D3DTOP_DISABLE);
  EXPECT_EQ(kCache.GetTexture(1), nullptr);

  // A stage's own matrix, as it is or as the fixed projection of kind 4.
  D3DMATRIX kScale{};
  // The other elements stay zero; the test only counts whether a transform is sent, not what it
  // does.
  kScale.m[0][0] = 2.0f;
  spStage->SetTextureTransform(kScale, NiD3DTextureStage::TRANSFORM_OWN_MATRIX | 4);
  Log().Forget();
  spPass->SetupRenderingPass();
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_TEXTURE0), 1u);
  spStage->SetUsesTransform(false);
  // Plays the part of an earlier draw that left a texture transform on. A stage without a
  // transform has to switch it off, or its coordinates would still be transformed.
  kCache.SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
  spPass->SetupRenderingPass();
  EXPECT_EQ(kCache.GetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS), D3DTTFF_DISABLE);
}

TEST_F(DefaultShaderDrawTest, StageTransformsCanComeFromGlobalConstants) {
  NiD3DShaderFactory::Create();
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  NiPointer<NiD3DTextureStage> spStage = new NiD3DTextureStage;
  spStage->SetTexture(SmallTexture());
  spPass->SetStage(0, spStage);
  D3DMATRIX kShift{};
  kShift.m[0][0] = kShift.m[1][1] = kShift.m[2][2] = kShift.m[3][3] = 1.0f;
  kShift.m[3][0] = 0.25f;
  // Two constants from the same matrix: the first holds all 64 bytes, the second just 4, too few
  // for a matrix.
  ASSERT_TRUE(NiShaderFactory::RegisterGlobalValue("StageShift", 7, sizeof(kShift), &kShift));
  ASSERT_TRUE(NiShaderFactory::RegisterGlobalValue("StageTiny", 7, 4, &kShift));
  // Kind 0: the constant's matrix as it is, read at every configuration.
  spStage->SetGlobalTextureTransform("StageShift", 0);
  spPass->SetupRenderingPass();
  // A reference into the device's state, so the later reads see the transforms as they stand at
  // that moment.
  const std::map<uint32_t, D3DMATRIX>& kTransforms = m_pkDevice->State().kTransforms;
  ASSERT_EQ(kTransforms.count(D3DTS_TEXTURE0), 1u);
  EXPECT_FLOAT_EQ(kTransforms.at(D3DTS_TEXTURE0).m[3][0], 0.25f);
  // The stage holds the constant's name and not its value. Setting the constant to 0.75 is enough
  // for the next set-up to send it; the stage itself is not touched.
  kShift.m[3][0] = 0.75f;
  ASSERT_TRUE(NiShaderFactory::SetGlobalValue("StageShift", sizeof(kShift), &kShift));
  spPass->SetupRenderingPass();
  EXPECT_FLOAT_EQ(kTransforms.at(D3DTS_TEXTURE0).m[3][0], 0.75f);

  // Too small for a matrix, or unregistered: no transform is sent.
  Log().Forget();
  spStage->SetGlobalTextureTransform("StageTiny", 0);
  spPass->SetupRenderingPass();
  EXPECT_TRUE(NiShaderFactory::UnregisterGlobalValue("StageShift"));
  EXPECT_EQ(NiShaderFactory::FindGlobalValue("StageShift"), nullptr);  // the stage keeps no registration
  spStage->SetGlobalTextureTransform("StageShift", 1);
  spPass->SetupRenderingPass();
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_TEXTURE0), 0u);
  // Without a source the own matrix goes as it is, whatever the kind.
  spStage->SetTextureTransform(kShift, 4);
  EXPECT_FALSE(spStage->GetGlobalTransformName().Exists());
  spPass->SetupRenderingPass();
  EXPECT_FLOAT_EQ(kTransforms.at(D3DTS_TEXTURE0).m[3][0], 0.75f);
  spPass = nullptr;
  spStage = nullptr;
  // The pass and the stage are let go before the factory. The next test's SetUp creates it again.
  NiD3DShaderFactory::Destroy();
}

TEST_F(DefaultShaderDrawTest, NonPowerOfTwoTexturesClampOnConditionalDevices) {
  m_spRenderer = nullptr;
  D3D9Machine::Get().Reset();
  NiDX9Renderer::ShutdownDirect3D();
  // Both bits together mean that textures with other sizes are allowed under conditions, one of
  // which is clamped addressing. CreateDrawRenderer changes only the texture operations, so this
  // test makes its renderer itself.
  D3D9Machine::Get().m_kAdapters[0].kHalCaps.TextureCaps |= D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL;
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = 32;
  kParams.uiHeight = 16;
  // m_pkDevice is not fetched again here, so this test reads the new renderer's state cache and
  // does not use Log().
  m_spRenderer = NiDX9Renderer::Create(kParams);
  ASSERT_NE(m_spRenderer, nullptr);
  NiDX9StateCache& kCache = *m_spRenderer->GetRenderState();
  // Set beforehand so that the pass visibly has to clear it; texture coordinate wrapping is not
  // allowed for these textures either.
  kCache.SetRenderState(D3DRS_WRAP0 + 2, 3);
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_eMipMapped = 0;
  NiPointer<NiD3DTextureStage> spStage = new NiD3DTextureStage;
  // A width of 6 is not a power of two, while the height of 4 is; one such side is enough to clamp
  // both directions.
  spStage->SetTexture(NiSourceTexture::Create(new NiPixelData(6, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs));
  spStage->SetClampMode(3);  // wrap, wrap
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  spPass->SetStage(0, spStage);
  spPass->SetupRenderingPass();
  EXPECT_EQ(kCache.GetSamplerState(0, D3DSAMP_ADDRESSU), D3DTADDRESS_CLAMP);
  EXPECT_EQ(kCache.GetSamplerState(0, D3DSAMP_ADDRESSV), D3DTADDRESS_CLAMP);
  EXPECT_EQ(kCache.GetRenderState(D3DRS_WRAP0 + 2), 0u);
}

// When the pass names no vertex format, the buffer data decides: it holds either a declaration or
// a format code, and the matching device call is made.
TEST_F(DefaultShaderDrawTest, APassWithoutAVertexFormatSetsTheDeclaration) {
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  NiGeometryBufferData kBuffers;
  D3DVERTEXELEMENT9 akElements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0}, D3DDECL_END};
  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(akElements, &pkDeclaration), D3D_OK);
  kBuffers.UseDeclaration(pkDeclaration);
  Log().Forget();
  spPass->SetupShaderPrograms(NiD3DShaderConstantMap::DrawContext(), &kBuffers);
  EXPECT_EQ(Log().Count("SetVertexDeclaration"), 1u);
  EXPECT_EQ(Log().Count("SetFVF"), 0u);
  // Choosing a format takes the place of the declaration, so the next set-up sends the format
  // instead.
  kBuffers.UseVertexFormat(D3DFVF_XYZ);
  spPass->SetupShaderPrograms(NiD3DShaderConstantMap::DrawContext(), &kBuffers);
  EXPECT_EQ(Log().Count("SetFVF"), 1u);
  // Gives back the reference that CreateVertexDeclaration returned.
  pkDeclaration->Release();
}

TEST_F(DefaultShaderDrawTest, InitialisedShadersHearOfLossAndResetAndOutliveTheRenderer) {
  NiPointer<DrawTestCountingShader> spShader = new DrawTestCountingShader;
  // Initialize enters the shader in the renderer's list, through which it hears of loss and reset.
  ASSERT_TRUE(spShader->Initialize());
  EXPECT_TRUE(m_spRenderer->IsD3DShaderRegistered(spShader));
  // Recreate takes the device through one loss and one reset, and shaders must come out of it
  // initialised, the default shader included.
  ASSERT_TRUE(m_spRenderer->Recreate());
  EXPECT_EQ(spShader->m_uiLost, 1u);
  EXPECT_EQ(spShader->m_uiReset, 1u);
  EXPECT_TRUE(spShader->IsInitialized());
  EXPECT_TRUE(Shader().IsInitialized());

  // A shader that goes leaves the list; the renderer's end detaches the rest.
  NiPointer<DrawTestCountingShader> spShort = new DrawTestCountingShader;
  ASSERT_TRUE(spShort->Initialize());
  // Kept just to look the shader up in the list. The object is gone after the next line, so the
  // pointer must not be followed.
  const DrawTestCountingShader* pkShort = spShort;
  spShort = nullptr;
  EXPECT_FALSE(m_spRenderer->IsD3DShaderRegistered(pkShort));
  m_spRenderer = nullptr;
  // The test still holds this shader after the renderer has gone. Its renderer and device pointers
  // have to be null by then, or it would refer to freed objects.
  EXPECT_EQ(spShader->GetD3DRenderer(), nullptr);
  EXPECT_EQ(spShader->GetD3DDevice(), nullptr);
  EXPECT_FALSE(spShader->IsInitialized());
}

// A batch collects shapes that share a property state and draws them at its end, pass by pass
// instead of shape by shape, so the states of a pass are set once for all shapes.
TEST_F(DefaultShaderDrawTest, ABatchDrawsEveryShapePassByPass) {
  MakeTriangle(1);
  // Holds the first triangle, since the next MakeTriangle call replaces m_spShape.
  NiPointer<NiTriShape> spFirst = m_spShape;
  MakeTriangle(1);
  SetMap(NiTexturingProperty::BASE_INDEX);
  Texturing().SetDecalAt(0, new NiTexturingProperty::Map(SmallTexture(), 0));  // two passes
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  Log().Forget();
  m_spRenderer->Do_BeginBatch(m_spState, nullptr);
  m_spRenderer->Do_BatchRenderShape(spFirst);
  m_spRenderer->Do_BatchRenderShape(m_spShape);
  EXPECT_EQ(m_spRenderer->GetBatchSize(), 2u);
  // Adding shapes only collects them; the drawing waits for the end of the batch.
  EXPECT_TRUE(Log().Draws().empty());
  m_spRenderer->Do_EndBatch();
  EXPECT_EQ(m_spRenderer->GetBatchSize(), 0u);
  // Two shapes in two passes. Draws 0 and 1 are pass 0, draws 2 and 3 pass 1.
  ASSERT_EQ(Log().Draws().size(), 4u);
  // Pass 0 draws both shapes unblended, then pass 1 both with the decal's blending.
  EXPECT_EQ(Log().Draws()[1].auiRenderStates[D3DRS_ALPHABLENDENABLE], 0u);
  EXPECT_EQ(Log().Draws()[2].auiRenderStates[D3DRS_ALPHABLENDENABLE], 1u);
  EXPECT_EQ(Log().Draws()[3].auiRenderStates[D3DRS_SRCBLEND], D3DBLEND_SRCALPHA);
  EXPECT_EQ(Log().Count("SetRenderState", D3DRS_ALPHABLENDENABLE), 2u);  // on for pass 1, back off after it
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD), 2u);  // each shape on its first pass only
  m_spRenderer->Do_BeginBatch(m_spState, nullptr);
  m_spRenderer->Do_BatchRenderShape(spFirst);
  m_spRenderer->SetWorldTransformEveryPass(true);
  m_spRenderer->Do_EndBatch();
  m_spRenderer->SetWorldTransformEveryPass(false);
  // The count goes on from the 2 above: one shape in two passes adds two more.
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD), 4u);  // and now on both passes

  // An empty batch draws nothing and forgets its states.
  m_spRenderer->Do_BeginBatch(m_spState, nullptr);
  m_spRenderer->Do_EndBatch();
  // The 4 draws of the first batch and the 2 of the second, with none added.
  EXPECT_EQ(Log().Draws().size(), 6u);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

TEST_F(DefaultShaderDrawTest, ScreenTexturesDrawPreTransformedQuadsBlendedWithoutDepth) {
  NiPointer<NiScreenTexture> spScreen = new NiScreenTexture(SmallTexture());
  spScreen->AddScreenRect(2, -4, 4, 2, 0, 0, NiColorA(1, 1, 1, 0.5f));  // left edge wraps to 32 - 4
  spScreen->AddScreenRect(0, 0, 2, 2, 2, 2, NiColorA(0, 0, 0, 1));
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  Log().Forget();
  m_spRenderer->RenderScreenTexture(spScreen);
  ASSERT_EQ(Log().Draws().size(), 1u);
  const D3D9RecordingBackend::Draw& kDraw = Log().Draws()[0];
  // Pre-transformed vertices carry screen coordinates: 16 bytes of position, 4 of colour and 8 of
  // texture coordinates, 28 in all.
  EXPECT_EQ(kDraw.uiFVF, D3DFVF_XYZRHW | D3DFVF_DIFFUSE | (1u << D3DFVF_TEXCOUNT_SHIFT));
  EXPECT_EQ(kDraw.uiPrimitiveCount, 4u);
  // Each rectangle has four vertices of its own and two triangles, so the second one starts at
  // vertex 4.
  EXPECT_EQ(kDraw.kIndices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
  // Blending by source alpha holds the texture back on stage 1 for its alpha.
  EXPECT_EQ(kDraw.uiTextures, 3u);
  EXPECT_EQ(kDraw.auiRenderStates[D3DRS_ALPHABLENDENABLE], 1u);
  EXPECT_EQ(kDraw.auiRenderStates[D3DRS_ZENABLE], 0u);
  float afFirst[2];
  std::memcpy(afFirst, kDraw.kVertices.data(), 8);
  // The left edge is 32 - 4 = 28 and the top edge 2. Both are moved by half a pixel, because
  // Direct3D 9 puts pixel centres at whole coordinates and texture samples would otherwise fall
  // between texels.
  EXPECT_EQ(afFirst[0], 27.5f);
  EXPECT_EQ(afFirst[1], 1.5f);
  // The second rectangle's texture corner: (2 + 2) / 4.
  float fU = 0.0f;
  // Vertex 7 is the last corner of the second rectangle, and its texture coordinates start at byte
  // 20.
  std::memcpy(&fU, kDraw.kVertices.data() + 7 * kDraw.uiStride + 20, 4);
  EXPECT_EQ(fU, 1.0f);
  // Drawing takes the changes in and clears the flags, so an unchanged screen texture need not be
  // packed again.
  EXPECT_EQ(spScreen->GetChangeFlags(), 0u);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

// A rectangle's colour changed after its first draw reaches the vertices
// once the colour bit is raised, and only then.
TEST_F(DefaultShaderDrawTest, AScreenRectanglesNewColourIsDrawnOnceMarked) {
  NiPointer<NiScreenTexture> spScreen = new NiScreenTexture(SmallTexture());
  spScreen->AddScreenRect(0, 0, 2, 2, 0, 0, NiColorA(1, 1, 1, 0.2f));
  // Draws the screen texture and returns the colour of its first vertex, which follows 16 bytes of
  // position.
  const auto kFirstColour = [this, &spScreen] {
    m_spRenderer->RenderScreenTexture(spScreen);
    const D3D9RecordingBackend::Draw& kDraw = Log().Draws().back();
    uint32_t uiColour = 0;
    std::memcpy(&uiColour, kDraw.kVertices.data() + 16, 4);
    return uiColour;
  };
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  Log().Forget();
  EXPECT_EQ(kFirstColour(), 0x33FFFFFFu) << "alpha 0.2 x 255";
  // Changes the rectangle in place through the returned reference. Nothing is marked by this, so
  // the caller has to raise the matching change flag.
  spScreen->GetScreenRect(0).m_kColor.a = 1.0f;
  spScreen->AddChangeFlags(NiScreenTexture::UV_MASK);
  EXPECT_EQ(kFirstColour(), 0x33FFFFFFu) << "the texture bit leaves the colours";
  spScreen->AddChangeFlags(NiScreenTexture::COLOR_MASK);
  EXPECT_EQ(kFirstColour(), 0xFFFFFFFFu);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

// Draws a closed loop, two separate lines and a set with no connections. The unconnected set comes
// between the other two, so it must leave no draw behind for the second record to be the pairs.
TEST_F(DefaultShaderDrawTest, LinesDrawTheirConnectedVertices) {
  auto* pkPositions = new NiPoint3[4]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiLines> spLoop = new NiLines(
      new NiLinesData(4, pkPositions, nullptr, nullptr, 0, 0, new uint8_t[4]{1, 1, 1, 1}));
  spLoop->UpdateProperties();
  auto* pkPairPositions = new NiPoint3[4]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0), NiPoint3(0, 1, 0)};
  auto* pkColours = new NiColorA[4]{NiColorA(1, 0.5f, 0, 1), NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1),
                                    NiColorA(1, 1, 1, 1)};
  NiPointer<NiLines> spPairs =
      new NiLines(new NiLinesData(4, pkPairPositions, pkColours, nullptr, 0, 0, new uint8_t[4]{1, 0, 1, 0}));
  spPairs->UpdateProperties();
  // Without connection flags nothing is joined and nothing drawn.
  auto* pkLoosePositions = new NiPoint3[2]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0)};
  auto* pkLooseData = new NiLinesData(2, pkLoosePositions, nullptr, nullptr, 0, 0, nullptr);
  pkLooseData->SetFlags(nullptr);
  NiPointer<NiLines> spLoose = new NiLines(pkLooseData);
  spLoose->UpdateProperties();
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  Log().Forget();
  spLoop->RenderImmediate(m_spRenderer);
  spLoose->RenderImmediate(m_spRenderer);
  spPairs->RenderImmediate(m_spRenderer);
  ASSERT_EQ(Log().Draws().size(), 2u);
  const D3D9RecordingBackend::Draw& kLoop = Log().Draws()[0];
  EXPECT_EQ(kLoop.uiPrimitiveType, D3DPT_LINELIST);
  // The vertex format follows the data: the loop has no colours and takes 12 bytes a vertex, while
  // the pairs add a packed colour after the position.
  EXPECT_EQ(kLoop.uiFVF, D3DFVF_XYZ);
  EXPECT_EQ(kLoop.uiStride, 12u);
  EXPECT_EQ(kLoop.uiPrimitiveCount, 4u);
  EXPECT_EQ(kLoop.kIndices, (std::vector<uint32_t>{0, 1, 1, 2, 2, 3, 3, 0}));
  const D3D9RecordingBackend::Draw& kPairs = Log().Draws()[1];
  EXPECT_EQ(kPairs.uiFVF, D3DFVF_XYZ | D3DFVF_DIFFUSE);
  EXPECT_EQ(kPairs.kIndices, (std::vector<uint32_t>{0, 1, 2, 3}));
  uint32_t uiColour = 0;
  std::memcpy(&uiColour, kPairs.kVertices.data() + 12, 4);
  EXPECT_EQ(uiColour, 0xFFFF8000u);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

TEST_F(DefaultShaderDrawTest, PointsDrawAsQuadsFacingTheCamera) {
  auto* pkCentres = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(5, 0, 0), NiPoint3(9, 9, 9)};
  NiPointer<NiParticlesData> spData = new NiParticlesData(3, pkCentres, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The third point is inactive and must not be drawn, although the arrays have room for it.
  spData->SetActiveVertexCount(2);
  spData->GetSizes()[1] = 2.0f;
  NiPointer<NiParticles> spPoints = new NiParticles(spData);
  spPoints->UpdateProperties();
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  Log().Forget();
  spPoints->RenderImmediate(m_spRenderer);
  ASSERT_EQ(Log().Draws().size(), 1u);
  const D3D9RecordingBackend::Draw& kDraw = Log().Draws()[0];
  // 0x152 is position, normal, diffuse colour and one texture set: 12 + 12 + 4 + 8 = 36 bytes.
  EXPECT_EQ(kDraw.uiFVF, 0x152u);
  EXPECT_EQ(kDraw.uiStride, 36u);
  // Each point is a quad of two triangles.
  EXPECT_EQ(kDraw.uiPrimitiveCount, 4u);  // two active points
  // With the start-up camera (right = z, up = y) the second point's first
  // corner (texture 0, 1) lies at its centre - 2 right - 2 up.
  float afCorner[3];
  // Four vertices a point, so the second point begins at vertex 4. From its centre (5, 0, 0) and
  // size 2 the corner comes to (5, -2, -2).
  std::memcpy(afCorner, kDraw.kVertices.data() + 4 * 36, 12);
  EXPECT_FLOAT_EQ(afCorner[0], 5.0f);
  EXPECT_FLOAT_EQ(afCorner[1], -2.0f);
  EXPECT_FLOAT_EQ(afCorner[2], -2.0f);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

// Precaching puts static geometry in a queue that the next BeginFrame packs. The test then draws
// from the buffers alone, and after that goes through kept arrays, volatile data and data purged
// while it waits.
TEST_F(DefaultShaderDrawTest, PrecachedGeometryIsPackedAtTheNextFrameStart) {
  MakeTriangle(1);
  m_spShape->UpdateProperties();
  m_spShape->GetModelData()->SetConsistency(NiGeometryData::STATIC);
  // Marks a change before queuing, so the test can see that packing clears the dirty bits.
  m_spShape->GetModelData()->MarkAsChanged(0x1);
  ASSERT_TRUE(m_spRenderer->PrecacheGeometry(m_spShape, 0, 0));
  EXPECT_EQ(m_spRenderer->GetPrecacheQueueSize(), 1u);
  // Forgotten before the frame starts, so the buffers counted below are those made by the packing.
  Log().Forget();
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  EXPECT_EQ(m_spRenderer->GetPrecacheQueueSize(), 0u);
  EXPECT_EQ(m_spShape->GetModelData()->GetDirtyFlags() & NiGeometryData::DIRTY_MASK, 0u);
  // Without keep flags the static data's arrays went once they were packed.
  auto* pkPacked = static_cast<NiTriShapeData*>(m_spShape->GetModelData());
  EXPECT_EQ(pkPacked->GetVertices(), nullptr);
  EXPECT_EQ(pkPacked->GetColors(), nullptr);
  EXPECT_EQ(pkPacked->GetTextures(), nullptr);
  EXPECT_EQ(pkPacked->GetTriList(), nullptr);
  const uint32_t uiCreated = Log().Count("CreateVertexBuffer") + Log().Count("CreateIndexBuffer");
  EXPECT_GE(uiCreated, 1u);
  // Drawing finds everything packed.
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  ASSERT_TRUE(m_spRenderer->RenderTriShape(m_spShape));
  ASSERT_EQ(Log().Draws().size(), 1u);
  // The shape's own index list is gone by now, so these indices and the vertex below can come only
  // from the packed buffers.
  EXPECT_EQ(Log().Draws()[0].kIndices, (std::vector<uint32_t>{0, 1, 2}));
  float fSecondX = 0.0f;
  std::memcpy(&fSecondX, Log().Draws()[0].kVertices.data() + Log().Draws()[0].uiStride, 4);
  EXPECT_EQ(fSecondX, 1.0f);
  // The count has not moved, so the draw created no buffer of its own.
  EXPECT_EQ(Log().Count("CreateVertexBuffer") + Log().Count("CreateIndexBuffer"), uiCreated);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  m_spRenderer->DisplayFrame();

  // Kept arrays stay.
  MakeTriangle(1);
  m_spShape->UpdateProperties();
  m_spShape->GetModelData()->SetConsistency(NiGeometryData::STATIC);
  m_spShape->GetModelData()->SetKeepFlags(NiGeometryData::KEEP_POSITIONS | NiGeometryData::KEEP_INDICES);
  ASSERT_TRUE(m_spRenderer->PrecacheGeometry(m_spShape, 0, 0));
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  pkPacked = static_cast<NiTriShapeData*>(m_spShape->GetModelData());
  EXPECT_NE(pkPacked->GetVertices(), nullptr);
  EXPECT_NE(pkPacked->GetTriList(), nullptr);
  // The colours are not among the keep flags and go like before.
  EXPECT_EQ(pkPacked->GetColors(), nullptr);
  m_spRenderer->EndFrame();

  // Volatile data is not queued; a purged data leaves the queue.
  MakeTriangle(1);
  m_spShape->GetModelData()->SetConsistency(NiGeometryData::VOLATILE);
  // The call still reports success: volatile data is packed when it is drawn, so leaving it out of
  // the queue is no failure.
  EXPECT_TRUE(m_spRenderer->PrecacheGeometry(m_spShape, 0, 0));
  EXPECT_EQ(m_spRenderer->GetPrecacheQueueSize(), 0u);
  MakeTriangle(1);
  ASSERT_TRUE(m_spRenderer->PrecacheGeometry(m_spShape, 0, 0));
  // The entry has to go with the data, or the next frame start would pack geometry that its owner
  // has given up.
  EXPECT_TRUE(m_spRenderer->PurgeGeometryData(m_spShape->GetModelData()));
  EXPECT_EQ(m_spRenderer->GetPrecacheQueueSize(), 0u);
}

TEST_F(DefaultShaderDrawTest, TextureEffectsAddStagesAndPasses) {
  MakeTriangle(1);
  SetMap(NiTexturingProperty::BASE_INDEX);
  // Returns a counted pointer that the caller must keep for as long as an effect state refers to
  // the effect.
  auto MakeEffect = [](NiTextureEffect::TextureType eType, bool bClipped, NiTexture* pkTexture) {
    NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
    spEffect->SetTextureType(eType);
    spEffect->SetClippingPlaneEnable(bClipped);
    spEffect->SetEffectTexture(pkTexture);
    return spEffect;
  };
  NiPointer<NiTextureEffect> spClipped = MakeEffect(NiTextureEffect::PROJECTED_SHADOW, true, SmallTexture());
  NiPointer<NiTextureEffect> spPlain = MakeEffect(NiTextureEffect::PROJECTED_SHADOW, false, SmallTexture());
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  spEffects->AddEffect(spClipped);
  spEffects->AddEffect(spPlain);
  // Two stages: the base pass, then one shadow pass each (the clipped one with its clip stage).
  NiD3DPass::SetTextureLimits(2, 2, 16);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spEffects), 0u);
  NiD3DPass::SetTextureLimits(m_spRenderer->GetTextureStageCount(), m_spRenderer->GetDeviceCaps().MaxSimultaneousTextures,
                              m_spRenderer->GetSamplerCount());
  ASSERT_EQ(Shader().GetPassCount(), 3u);
  EXPECT_EQ(Blend(1), std::make_pair(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR));
  EXPECT_EQ(Blend(2), std::make_pair(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR));
  // Accepts the shadows in either order and picks the clipped one by its second stage.
  const uint32_t uiClippedPass = Shader().GetPass(1)->GetStageCount() == 2 ? 1 : 2;
  EXPECT_EQ(Shader().GetPass(uiClippedPass)->GetStageCount(), 2u);
  // The clip stage adds a black and white ramp, looked up by camera-space position. Where the ramp
  // is white the sum reaches 1, and multiplying the frame by 1 leaves no shadow there; where it is
  // black the shadow stays as it is.
  EXPECT_EQ(StageState(uiClippedPass, 1, D3DTSS_COLOROP), D3DTOP_ADD);
  EXPECT_EQ(StageState(uiClippedPass, 1, D3DTSS_TEXCOORDINDEX), D3DTSS_TCI_CAMERASPACEPOSITION);
  EXPECT_EQ(Shader().GetPass(uiClippedPass)->GetStage(1)->GetTexture(), m_spRenderer->GetBlackWhiteRamp());

  // Plenty of stages: a fog map joins the first pass; an environment map adds a pass.
  // (An effect state does not hold its effects.)
  NiPointer<NiTextureEffect> spFog = MakeEffect(NiTextureEffect::FOG_MAP, false, SmallTexture());
  NiPointer<NiTextureEffect> spEnvironment = MakeEffect(NiTextureEffect::ENVIRONMENT_MAP, false, SmallTexture());
  NiPointer<NiEffectState> spOthers = new NiEffectState;
  spOthers->AddEffect(spFog);
  spOthers->AddEffect(spEnvironment);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spOthers), 0u);
  ASSERT_EQ(Shader().GetPassCount(), 1u);  // the environment joins the unblended first pass with ADD
  // The environment map comes before the fog map although the fog was added first; fog has to
  // cover the reflections as well.
  EXPECT_EQ(StageState(0, 1, D3DTSS_COLOROP), D3DTOP_ADD);
  EXPECT_EQ(StageState(0, 2, D3DTSS_COLOROP), D3DTOP_BLENDTEXTUREALPHA);

  // Environment with bump and gloss on two stages: the bump map stays, gloss goes.
  spEnvironment->SetTextureCoordGen(NiTextureEffect::SPHERE_MAP);
  auto* pkBump = new NiTexturingProperty::BumpMap(SmallTexture(), 0);
  pkBump->m_fBumpMat00 = 2.0f;
  Texturing().SetMapAt(NiTexturingProperty::BUMP_INDEX, pkBump);
  SetMap(NiTexturingProperty::GLOSS_INDEX);
  NiPointer<NiEffectState> spShiny = new NiEffectState;
  spShiny->AddEffect(spEnvironment);
  NiD3DPass::SetTextureLimits(2, 2, 16);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spShiny), 0u);
  NiD3DPass::SetTextureLimits(m_spRenderer->GetTextureStageCount(), m_spRenderer->GetDeviceCaps().MaxSimultaneousTextures,
                              m_spRenderer->GetSamplerCount());
  // The environment pass needs a stage for the bump map and one for the environment, which uses up
  // both. The gloss map would need a third.
  ASSERT_EQ(Shader().GetPassCount(), 2u);
  EXPECT_EQ(Blend(1), std::make_pair(D3DBLEND_ONE, D3DBLEND_ONE));
  ASSERT_EQ(Shader().GetPass(1)->GetStageCount(), 2u);
  EXPECT_EQ(StageState(1, 0, D3DTSS_COLOROP), D3DTOP_BUMPENVMAPLUMINANCE);
  const float fTwo = 2.0f;
  uint32_t uiTwoBits = 0;
  // Stage states are 32-bit integers, so the bump matrix entry travels as the bits of the float
  // and is compared in that form.
  std::memcpy(&uiTwoBits, &fTwo, 4);
  EXPECT_EQ(StageState(1, 0, D3DTSS_BUMPENVMAT00), uiTwoBits);
  EXPECT_EQ(StageState(1, 1, D3DTSS_COLOROP), D3DTOP_SELECTARG1);

  // An effect whose texture has no data (the binder answers 22) is left
  // out, and so is one whose texture is opaque 32-bit (X8R8G8B8, 22).
  NiPointer<NiTextureEffect> spUnknownLight = MakeEffect(NiTextureEffect::PROJECTED_LIGHT, false, new DrawTestTarget);
  NiPointer<NiEffectState> spUnknown = new NiEffectState;
  spUnknown->AddEffect(spUnknownLight);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spUnknown), 0u);
  // Only the base map's stage is left, so the unusable effect cost neither a stage nor the build.
  EXPECT_EQ(Shader().GetPass(0)->GetStageCount(), 1u);
  // A projected light of a 4x4 texture in the format, in a state of its own.
  auto LightOf = [&](const NiPixelFormatDesc& kFormat, NiPointer<NiEffectState>& spState) {
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eMipMapped = 0;
    NiPointer<NiTextureEffect> spLight = MakeEffect(NiTextureEffect::PROJECTED_LIGHT, false,
                                                    NiSourceTexture::Create(new NiPixelData(4, 4, kFormat, 1), kPrefs));
    spState = new NiEffectState;
    spState->AddEffect(spLight);
    return spLight;
  };
  NiPointer<NiEffectState> spOpaque;
  NiPointer<NiTextureEffect> spOpaqueLight = LightOf(NiPixelFormatDesc::FMT_X8R8G8B8, spOpaque);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spOpaque), 0u);
  // Looks through all stages of all passes for the effect's texture, compared by pointer.
  auto Staged = [&](const NiTextureEffect& kEffect) {
    for (uint32_t uiPass = 0; uiPass < Shader().GetPassCount(); ++uiPass) {
      const NiD3DPass* pkPass = Shader().GetPass(uiPass);
      for (uint32_t uiStage = 0; uiStage < pkPass->GetStageCount(); ++uiStage)
        if (pkPass->GetStage(uiStage)->GetTexture() == kEffect.GetEffectTexture()) return true;
    }
    return false;
  };
  EXPECT_FALSE(Staged(*spOpaqueLight));
  EXPECT_EQ(Shader().GetPass(0)->GetStageCount(), 1u);

  // The lists are built again only when another effect state is drawn: an
  // effect switched off in the same state still draws.
  NiPointer<NiEffectState> spUsableState;
  NiPointer<NiTextureEffect> spUsable = LightOf(NiPixelFormatDesc::FMT_A8R8G8B8, spUsableState);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spUsableState), 0u);
  EXPECT_TRUE(Staged(*spUsable));
  spUsable->SetSwitch(false);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spUsableState), 0u);
  EXPECT_TRUE(Staged(*spUsable));
  NiPointer<NiEffectState> spAgain = new NiEffectState;
  // The same switched-off effect in a new state: now the lists are built again and the light is
  // left out.
  spAgain->AddEffect(spUsable);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, m_spState, spAgain), 0u);
  EXPECT_FALSE(Staged(*spUsable));
}

}  // namespace

namespace {

// What one draw gives the default shader: its properties and effects (an
// effect state does not hold its effects, so the setup does).
struct RebuildSetup {
  // Names the setup in the trace of a failed comparison.
  const char* pcName;
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  // Stays null for the setups without effects.
  NiPointer<NiEffectState> spEffects;
  std::vector<NiPointer<NiTextureEffect>> kEffects;
};

}  // namespace

// The shader reuses its passes and stages from one build to the next. The test builds each setup
// after each other one and compares the device calls with those of a fresh shader, so a state left
// over from the earlier build shows as an extra or different call.
TEST_F(DefaultShaderDrawTest, PassesBuiltAgainSendWhatNewPassesSend) {
  MakeTriangle(1);
  auto Map = [] { return new NiTexturingProperty::Map(SmallTexture(), 0); };
  std::vector<RebuildSetup> kSetups(6);
  kSetups[0].pcName = "base";
  // Used by three setups; their property states share the one object.
  auto* pkBase = new NiTexturingProperty;
  pkBase->SetMapAt(NiTexturingProperty::BASE_INDEX, Map());
  kSetups[0].spState->SetProperty(pkBase);

  kSetups[1].pcName = "dark, detail and glow over a clamped, filtered, moved base";
  auto* pkMaps = new NiTexturingProperty;
  // Differs from a plain map in clamping, filtering and a texture transform, all of which a reused
  // stage has to lose again when a plain map follows.
  auto* pkMoved = new NiTexturingProperty::Map(
      SmallTexture(), 0, NiTexturingProperty::CLAMP_S_CLAMP_T, NiTexturingProperty::FILTER_NEAREST,
      new NiTextureTransform(NiPoint2(0.25f, 0.5f), 0.5f, NiPoint2(2, 2), NiPoint2(),
                             NiTextureTransform::MAX_TRANSFORM));
  pkMaps->SetMapAt(NiTexturingProperty::BASE_INDEX, pkMoved);
  for (uint32_t uiMap : {NiTexturingProperty::DARK_INDEX, NiTexturingProperty::DETAIL_INDEX,
                         NiTexturingProperty::GLOW_INDEX})
    pkMaps->SetMapAt(uiMap, Map());
  kSetups[1].spState->SetProperty(pkMaps);

  kSetups[2].pcName = "two decals in fog: blended passes and a fog pass";
  auto* pkDecals = new NiTexturingProperty;
  pkDecals->SetMapAt(NiTexturingProperty::BASE_INDEX, Map());
  pkDecals->SetDecalAt(0, Map());
  pkDecals->SetDecalAt(1, Map());
  kSetups[2].spState->SetProperty(pkDecals);
  auto* pkFog = new NiFogProperty;
  pkFog->SetFog(true);
  kSetups[2].spState->SetProperty(pkFog);

  kSetups[3].pcName = "alpha blending holds the base back";
  kSetups[3].spState->SetProperty(pkBase);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  kSetups[3].spState->SetProperty(pkAlpha);

  kSetups[4].pcName = "a clipped light, an environment and a fog map";
  kSetups[4].spState->SetProperty(pkBase);
  kSetups[4].spEffects = new NiEffectState;
  // The light is the one effect with a clipping plane, which gives it an extra stage.
  for (auto eType : {NiTextureEffect::PROJECTED_LIGHT, NiTextureEffect::ENVIRONMENT_MAP, NiTextureEffect::FOG_MAP}) {
    NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
    spEffect->SetTextureType(eType);
    spEffect->SetClippingPlaneEnable(eType == NiTextureEffect::PROJECTED_LIGHT);
    spEffect->SetEffectTexture(SmallTexture());
    kSetups[4].spEffects->AddEffect(spEffect);
    kSetups[4].kEffects.push_back(spEffect);
  }

  // Keeps the new, unchanged property state. It shows whether textures of the earlier build are
  // removed from a reused stage.
  kSetups[5].pcName = "no texture: the diffuse colour";

  NiDX9StateCache& kCache = *m_spRenderer->GetRenderState();
  // The device calls of a pass's set-up and post-process from the default states.
  auto PassCalls = [&](NiD3DPass& kPass) {
    kCache.ResetToDefaults();
    Log().Forget();
    kPass.SetupRenderingPass();
    kPass.PostProcessRenderingPass();
    std::vector<std::pair<std::string, std::vector<uint32_t>>> kCalls;
    for (const D3D9RecordingBackend::Call& kCall : Log().Calls()) kCalls.emplace_back(kCall.kMethod, kCall.kArgs);
    return kCalls;
  };
  // Every setup after every other: the shader fills the passes and stages
  // of the build before, which must keep nothing of it.
  for (const RebuildSetup& kBefore : kSetups) {
    for (const RebuildSetup& kAfter : kSetups) {
      SCOPED_TRACE(std::string(kAfter.pcName) + " after " + kBefore.pcName);
      ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, kBefore.spState, kBefore.spEffects), 0u);
      ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, kAfter.spState, kAfter.spEffects), 0u);
      // A shader made for this one build has nothing to reuse, so its calls are the reference.
      NiPointer<NiD3DDefaultShader> spNew = new NiD3DDefaultShader;
      ASSERT_TRUE(spNew->Initialize());
      ASSERT_EQ(spNew->BuildPasses(m_spShape, nullptr, kAfter.spState, kAfter.spEffects), 0u);
      ASSERT_EQ(Shader().GetPassCount(), spNew->GetPassCount());
      for (uint32_t uiPass = 0; uiPass < spNew->GetPassCount(); ++uiPass) {
        // Textures reach the device once: the first set-up is not compared.
        PassCalls(*spNew->GetPass(uiPass));
        const auto kNew = PassCalls(*spNew->GetPass(uiPass));
        // Two empty lists would match as well, so the reference must hold at least one call.
        EXPECT_FALSE(kNew.empty());
        EXPECT_EQ(PassCalls(*Shader().GetPass(uiPass)), kNew) << "pass " << uiPass;
      }
    }
  }
  // A pass held elsewhere is left as it was by the next build.
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, kSetups[2].spState), 0u);
  // The extra reference keeps the shader from filling this pass again; later builds have to take
  // another one.
  NiPointer<NiD3DPass> spHeld = Shader().GetPass(1);
  const auto kHeld = PassCalls(*spHeld);
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, kSetups[0].spState), 0u);
  // The second build has more maps than the first, so a pass wrongly reused would be changed by
  // now.
  ASSERT_EQ(Shader().BuildPasses(m_spShape, nullptr, kSetups[1].spState), 0u);
  EXPECT_NE(Shader().GetPass(0), spHeld);
  // The held pass still sends the calls recorded before the two builds.
  EXPECT_EQ(PassCalls(*spHeld), kHeld);
}
