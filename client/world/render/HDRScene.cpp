/*
 * Turns a scene held in a floating-point target into the output picture, with bloom and a
 * brightness that adapts over time. CreateEffect builds a chain of targets, each with a quad that
 * reads an earlier target and, where needed, the sample offsets for its shader; DrawPass draws one
 * link of the chain. RenderFrame runs the links in order: quarter size, average luminance down to
 * one texel, adapted luminance, bright pass, bloom, final picture. The order must hold, since
 * links read what earlier ones wrote. DestroyEffect releases the chain, even a half-built one.
 */
#include "client/world/render/HDRScene.h"

#include <utility>

#include "client/world/render/BloomKernel.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

constexpr uint32_t kHdrClearAll = 7;
constexpr uint32_t kHdrLayoutTrue = 2;
constexpr uint32_t kHdrLayoutHalfFloat = 13;
constexpr uint32_t kHdrLayoutFloat = 9;
constexpr int kHdrDebugQuads = 11;

NiTexturingProperty* TexturingOf(NiScreenElements* pkQuad) {
  return pkQuad ? static_cast<NiTexturingProperty*>(pkQuad->FindProperty(NiProperty::TEXTURING)) : nullptr;
}

}  // namespace

HDRScene::HDRScene() : QdIPostProcessEffect(true) {}

HDRScene::~HDRScene() { DestroyEffect(); }

bool HDRScene::ToggleActive() {
  SetActive(!IsActive());
  return IsActive();
}

// Writes four offsets, half a source texel to each side of the centre. A pixel of a half-size
// target lies where four source texels meet, so each sample hits a texel centre; at width 512 the
// u offsets are -0.5/512 and 0.5/512.
void HDRScene::ComputeDownScale2x2Offsets(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLES]) {
  const float fU = 1.0f / static_cast<float>(uiWidth);
  const float fV = 1.0f / static_cast<float>(uiHeight);
  int i = 0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      akOffsets[i++] = NiPoint2((static_cast<float>(x) - 0.5f) * fU, (static_cast<float>(y) - 0.5f) * fV);
}

// Writes 16 offsets at -1.5, -0.5, 0.5 and 1.5 source texels, the centres of the 4x4 block under
// one pixel of a quarter-size target. At width 64 the first u offset is -1.5/64 = -0.0234.
void HDRScene::ComputeDownScale4x4Offsets(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLES]) {
  const float fU = 1.0f / static_cast<float>(uiWidth);
  const float fV = 1.0f / static_cast<float>(uiHeight);
  int i = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      akOffsets[i++] = NiPoint2((static_cast<float>(x) - 1.5f) * fU, (static_cast<float>(y) - 1.5f) * fV);
}

// Writes a 3x3 grid with steps of a third of a texel of the given size, u changing slowest. At 64
// x 64 the step is 1/192, so the nine samples stay within the area of a single texel.
void HDRScene::ComputeLuminanceSampleOffsets(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLES]) {
  const float fU = 1.0f / (3.0f * static_cast<float>(uiWidth));
  const float fV = 1.0f / (3.0f * static_cast<float>(uiHeight));
  int i = 0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) akOffsets[i++] = NiPoint2(static_cast<float>(x) * fU, static_cast<float>(y) * fV);
}

// The passes share these globals, so DrawPass sets them anew for each target that has samples; a
// pass without weights leaves the previous weights in place.
void HDRScene::SetSampleConstants(const HDRTarget::Samples& kSamples) {
  NiShaderFactory::SetGlobalValue(m_kOffsetsName, SAMPLES * sizeof(NiPoint2), kSamples.akOffsets);
  if (kSamples.bWeights)
    NiShaderFactory::SetGlobalValue(m_kWeightsName, SAMPLES * sizeof(NiColorA), kSamples.akWeights);
}

bool HDRScene::CreateEffect() {
  m_pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  NiRenderTargetGroup* pkDefault = m_pkRenderer ? m_pkRenderer->GetDefaultRenderTargetGroup() : nullptr;
  if (!pkDefault) return false;
  // The sizes are read only here, so a new back buffer size reaches the targets through
  // DestroyEffect and another CreateEffect.
  m_uiWidth = pkDefault->GetWidth(0);
  m_uiHeight = pkDefault->GetHeight(0);
  m_pkAdaptedCurrent = std::make_unique<HDRTarget>();
  m_pkAdaptedPrevious = std::make_unique<HDRTarget>();
  // The quads take the targets' textures and the offsets take their sizes, so the targets come
  // first; a failure part way is cleaned up by DestroyEffect.
  if (!CreateTargets() || !CreatePassQuads()) {
    DestroyEffect();
    return false;
  }
  ComputePassSamples();
  m_kOffsetsName = "gakSampleOffsets";
  m_kWeightsName = "gakSampleWeights";
  m_kElapsedTimeName = "gfElapsedTime";
  m_spDebugLumMaterial = CreateShaderMaterial("HDRScene_DebugLum");
  m_spDebugLumLogMaterial = CreateShaderMaterial("HDRScene_DebugLumLog");
  m_spPassThroughMaterial = CreateShaderMaterial("MRT_PassThrough");
  m_spAdaptLumMaterial = CreateShaderMaterial("HDRScene_CalculateAdaptedLum");
  m_spFinalPassMaterial = CreateShaderMaterial("HDRScene_FinalScenePass");
  CreateDebugPanel();
  // New adapted targets hold no usable value yet, so the next frame fills them instead of adapting
  // from them.
  m_bFirstFrame = true;
  return true;
}

bool HDRScene::CreateTargets() {
  const uint32_t W = m_uiWidth, H = m_uiHeight;
  // The bloom targets use the half-float layout only if the device can filter it, and the
  // true-colour layout otherwise.
  const bool bFilterable = SUCCEEDED(m_pkRenderer->CheckTextureFormat(D3DUSAGE_QUERY_FILTER, D3DFMT_A16B16G16R16F));
  const uint32_t uiBloomLayout = bFilterable ? kHdrLayoutHalfFloat : kHdrLayoutTrue;
  if (!CreateTarget(W, H, kHdrLayoutHalfFloat, m_kScene) ||
      !CreateTarget(W / 4, H / 4, kHdrLayoutHalfFloat, m_kSceneQuarter))
    return false;
  // Sides of 1, 4, 16 and 64 texels for i = 0 to 3, so that each step down turns 4x4 texels into
  // one.
  for (uint32_t i = 0; i < 4; ++i)
    if (!CreateTarget(1u << (2 * i), 1u << (2 * i), kHdrLayoutFloat, m_akLuminance[i])) return false;
  // The extra 2 is a border of one texel on each side, kept out of drawing by the scissor
  // rectangle: a scene 1024 wide gives 258 for the bright pass and 130 for the bloom source. The
  // last bloom target, m_akBloom[0], is 128 wide without a border, as the final pass reads its
  // full area.
  return CreateTarget(1, 1, kHdrLayoutFloat, *m_pkAdaptedCurrent) &&
         CreateTarget(1, 1, kHdrLayoutFloat, *m_pkAdaptedPrevious) &&
         CreateTarget(W / 4 + 2, H / 4 + 2, kHdrLayoutTrue, m_kBrightPass) &&
         CreateTarget(W / 4 + 2, H / 4 + 2, kHdrLayoutTrue, m_kBrightPassBlur) &&
         CreateTarget(W / 8 + 2, H / 8 + 2, uiBloomLayout, m_kBloomSource) &&
         CreateTarget(W / 8, H / 8, uiBloomLayout, m_akBloom[0]) &&
         CreateTarget(W / 8 + 2, H / 8 + 2, uiBloomLayout, m_akBloom[1]) &&
         CreateTarget(W / 8 + 2, H / 8 + 2, uiBloomLayout, m_akBloom[2]);
}

namespace {

HDRScene::HDRTarget::Samples& SamplesOf(HDRScene::HDRTarget& kTarget) {
  if (!kTarget.m_pkSamples) kTarget.m_pkSamples = std::make_unique<HDRScene::HDRTarget::Samples>();
  return *kTarget.m_pkSamples;
}

}  // namespace

// The luminance chain shrinks the quarter scene 4x4 at a time; the bloom
// blurs the bright pass, halves it, blurs again and spreads it along each
// axis.
void HDRScene::ComputePassSamples() {
  // Samples are stored with the target a pass draws into, but their offsets are in texels of the
  // texture it reads, here the full-size scene.
  ComputeDownScale4x4Offsets(m_uiWidth, m_uiHeight, SamplesOf(m_kSceneQuarter).akOffsets);
  NiRenderTargetGroup* pkLargest = m_akLuminance[3].m_spTarget;
  // Unlike the others, these offsets follow the size of the target itself, so the nine samples
  // spread over the part of the quarter scene that one target texel stands for.
  ComputeLuminanceSampleOffsets(pkLargest->GetWidth(0), pkLargest->GetHeight(0),
                                SamplesOf(m_akLuminance[3]).akOffsets);
  for (int i = 2; i >= 0; --i) {
    NiRenderTargetGroup* pkSource = m_akLuminance[i + 1].m_spTarget;
    ComputeDownScale4x4Offsets(pkSource->GetWidth(0), pkSource->GetHeight(0), SamplesOf(m_akLuminance[i]).akOffsets);
  }
  const NiRenderedTexture& kBright = *m_kBrightPass.m_spTexture;
  HDRTarget::Samples& kBrightBlur = SamplesOf(m_kBrightPassBlur);
  BloomKernel::ComputeGaussBlur5x5Kernel(kBright.GetWidth(), kBright.GetHeight(), kBrightBlur.akOffsets,
                                         kBrightBlur.akWeights, 1.0f);
  kBrightBlur.bWeights = true;
  // This pass reads the blurred bright pass, which has the same size as kBright.
  ComputeDownScale2x2Offsets(kBright.GetWidth(), kBright.GetHeight(), SamplesOf(m_kBloomSource).akOffsets);
  const NiRenderedTexture& kSource = *m_kBloomSource.m_spTexture;
  HDRTarget::Samples& kSourceBlur = SamplesOf(m_akBloom[2]);
  BloomKernel::ComputeGaussBlur5x5Kernel(kSource.GetWidth(), kSource.GetHeight(), kSourceBlur.akOffsets,
                                         kSourceBlur.akWeights, 1.0f);
  kSourceBlur.bWeights = true;
  // Index 1 spreads along u from m_akBloom[2], then index 0 along v from m_akBloom[1]. Two passes
  // of 15 samples reach as far as a 15 x 15 kernel with 225 would.
  for (int i = 1; i >= 0; --i) {
    NiRenderTargetGroup* pkGroup = m_akBloom[i + 1].m_spTarget;
    const bool bHorizontal = i == 1;
    float afOffsets[15];
    HDRTarget::Samples& kSamples = SamplesOf(m_akBloom[i]);
    BloomKernel::ComputeBloomKernel(bHorizontal ? pkGroup->GetWidth(0) : pkGroup->GetHeight(0), afOffsets,
                                    kSamples.akWeights, 3.0f, 2.0f);
    for (int t = 0; t < 15; ++t)
      kSamples.akOffsets[t] = bHorizontal ? NiPoint2(afOffsets[t], 0.0f) : NiPoint2(0.0f, afOffsets[t]);
    kSamples.bWeights = true;
  }
}

bool HDRScene::CreateTarget(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiLayout, HDRTarget& kTarget) {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = uiLayout;
  kTarget.m_spTexture = NiRenderedTexture::Create(uiWidth, uiHeight, m_pkRenderer, kPrefs);
  if (!kTarget.m_spTexture) return false;
  // Direct3D 9 lets targets share a depth buffer that is at least as large as they are, so the
  // default one is tried first.
  if (!m_pkDepthStencil) m_pkDepthStencil = m_pkRenderer->GetDefaultRenderTargetGroup()->GetDepthStencilBuffer();
  Ni2DBuffer* pkBuffer = kTarget.m_spTexture->GetBuffer();
  kTarget.m_spTarget = NiRenderTargetGroup::Create(pkBuffer, m_pkRenderer, static_cast<NiDepthStencilBuffer*>(
                                                                              m_pkDepthStencil));
  if (!kTarget.m_spTarget) {
    // The shared depth buffer does not fit this target: one that does
    // serves the targets made after it.
    NiDepthStencilBuffer* pkDepth = NiDepthStencilBuffer::CreateCompatible(pkBuffer, m_pkRenderer);
    kTarget.m_spTarget = NiRenderTargetGroup::Create(pkBuffer, m_pkRenderer, pkDepth);
    if (kTarget.m_spTarget) m_pkDepthStencil = pkDepth;
  }
  return kTarget.m_spTarget != nullptr;
}

// Builds the full-screen quad of one pass. bInset cuts one source texel from each side, to skip a
// border in the source; bBorder is for a target that has a border itself. Both can apply at once,
// as from the bright pass blur to the bloom source.
bool HDRScene::CreatePassQuad(const HDRTarget& kSource, bool bInset, HDRTarget& kTarget, bool bBorder,
                              NiMaterial* pkMaterial, NiTexture* pkExtra0, NiTexture* pkExtra1) {
  float fLeft = 0.0f, fRight = 1.0f, fTop = 0.0f, fBottom = 1.0f;
  if (bInset && kSource.m_spTexture) {
    const float fU = 1.0f / static_cast<float>(kSource.m_spTexture->GetWidth());
    const float fV = 1.0f / static_cast<float>(kSource.m_spTexture->GetHeight());
    fLeft += fU;
    fTop += fV;
    fRight -= fU;
    fBottom -= fV;
  }
  const uint32_t uiWidth = kTarget.m_spTarget->GetWidth(0);
  const uint32_t uiHeight = kTarget.m_spTarget->GetHeight(0);
  kTarget.m_pkScissorRect.reset();
  if (bBorder) {
    // The coordinates are widened by one target texel on each side, so the area inside the border
    // still shows about the whole source. For a target 258 wide and no inset, u runs from -0.0039
    // to 1.0039.
    const float fU = 1.0f / static_cast<float>(uiWidth);
    const float fV = 1.0f / static_cast<float>(uiHeight);
    fLeft -= fU;
    fTop -= fV;
    fRight += fU;
    fBottom += fV;
    kTarget.m_pkScissorRect.reset(new HDRTarget::ScissorRect{1, static_cast<int32_t>(uiWidth) - 1, 1,
                                                             static_cast<int32_t>(uiHeight) - 1});
  }
  NiPointer<NiScreenElements> spQuad = CreateScreenQuad(0.0f, 0.0f, 1.0f, 1.0f, fLeft, fTop, fRight, fBottom);
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  pkTexturing->SetBaseTexture(kSource.m_spTexture);
  spQuad->AttachProperty(pkTexturing);
  SetShaderMap(spQuad, 0, pkExtra0);
  SetShaderMap(spQuad, 1, pkExtra1);
  // The two adapted luminance quads come without a material; SeedAdaptedLuminance sets theirs on
  // the first frame.
  if (pkMaterial) spQuad->SetActiveMaterial(pkMaterial);
  // The quad is attached to no scene graph here, so its transform, effects and properties are
  // brought up to date by hand before RenderImmediate uses them.
  spQuad->Update(0.0f);
  spQuad->UpdateEffects();
  spQuad->UpdateProperties();
  kTarget.m_spQuad = spQuad;
  return true;
}

void HDRScene::SetShaderMap(NiScreenElements* pkQuad, uint32_t uiIndex, NiTexture* pkTexture) {
  NiTexturingProperty* pkTexturing = TexturingOf(pkQuad);
  if (!pkTexturing || !pkTexture) return;
  if (NiTexturingProperty::ShaderMap* pkMap = pkTexturing->GetShaderMapAt(uiIndex)) {
    pkMap->SetTexture(pkTexture);
    return;
  }
  pkTexturing->SetShaderMapAt(uiIndex,
                              new NiTexturingProperty::ShaderMap(pkTexture, 0, NiTexturingProperty::CLAMP_S_CLAMP_T,
                                                                 NiTexturingProperty::FILTER_NEAREST, uiIndex));
}

// Each call names the target read first and the target drawn into third. The two adapted targets
// read each other, plus the frame's average as an extra map, which lets RenderFrame swap them
// without touching a quad.
bool HDRScene::CreatePassQuads() {
  NiTexture* pkAverage = m_akLuminance[0].m_spTexture;
  return CreatePassQuad(m_kScene, false, m_kSceneQuarter, false, CreateShaderMaterial("HDRScene_DownScale4x4"),
                        nullptr, nullptr) &&
         CreatePassQuad(m_kSceneQuarter, false, m_akLuminance[3], false,
                        CreateShaderMaterial("HDRScene_SampleAvgLum"), nullptr, nullptr) &&
         CreatePassQuad(m_akLuminance[3], false, m_akLuminance[2], false,
                        CreateShaderMaterial("HDRScene_ResampleAvgLum"), nullptr, nullptr) &&
         CreatePassQuad(m_akLuminance[2], false, m_akLuminance[1], false,
                        CreateShaderMaterial("HDRScene_ResampleAvgLum"), nullptr, nullptr) &&
         CreatePassQuad(m_akLuminance[1], false, m_akLuminance[0], false,
                        CreateShaderMaterial("HDRScene_ResampleAvgLumExp"), nullptr, nullptr) &&
         CreatePassQuad(*m_pkAdaptedCurrent, false, *m_pkAdaptedPrevious, false, nullptr, pkAverage, nullptr) &&
         CreatePassQuad(*m_pkAdaptedPrevious, false, *m_pkAdaptedCurrent, false, nullptr, pkAverage, nullptr) &&
         CreatePassQuad(m_kSceneQuarter, false, m_kBrightPass, true, CreateShaderMaterial("HDRScene_BrightPassFilter"),
                        m_pkAdaptedCurrent->m_spTexture, nullptr) &&
         CreatePassQuad(m_kBrightPass, false, m_kBrightPassBlur, true, CreateShaderMaterial("HDRScene_GaussBlur5x5"),
                        nullptr, nullptr) &&
         CreatePassQuad(m_kBrightPassBlur, true, m_kBloomSource, true, CreateShaderMaterial("HDRScene_DownScale2x2"),
                        nullptr, nullptr) &&
         CreatePassQuad(m_kBloomSource, true, m_akBloom[2], true, CreateShaderMaterial("HDRScene_GaussBlur5x5"),
                        nullptr, nullptr) &&
         CreatePassQuad(m_akBloom[2], true, m_akBloom[1], true, CreateShaderMaterial("HDRScene_Bloom"), nullptr,
                        nullptr) &&
         CreatePassQuad(m_akBloom[1], true, m_akBloom[0], false, CreateShaderMaterial("HDRScene_Bloom"), nullptr,
                        nullptr);
}

void HDRScene::CreateDebugPanel() {
  m_kDebugQuads.clear();
  const float fWidth = 1.0f / 7.0f;
  const float fHeight = 0.75f / 7.0f;
  const HDRTarget* apkShown[kHdrDebugQuads] = {&m_kScene,         &m_kSceneQuarter,   &m_akLuminance[3],
                                               &m_akLuminance[2], &m_akLuminance[1],  &m_akLuminance[0],
                                               m_pkAdaptedCurrent.get(), &m_kBrightPass, &m_kBrightPassBlur,
                                               &m_kBloomSource,   &m_akBloom[0]};
  float fLeft = 0.0f;
  // Rows fill from the left and stack upwards: seven quads at 0.9 - 0.107 = 0.793, then the other
  // four at 0.686.
  float fTop = 0.9f - fHeight;
  for (int i = 0; i < kHdrDebugQuads; ++i) {
    NiPointer<NiScreenElements> spQuad = CreateScreenQuad(fLeft, fTop, fWidth, fHeight, 0.0f, 0.0f, 1.0f, 1.0f);
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
    pkTexturing->SetBaseTexture(apkShown[i]->m_spTexture);
    pkTexturing->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
    spQuad->AttachProperty(pkTexturing);
    if (i <= 5) {
      spQuad->AddMaterial(m_spDebugLumMaterial);
      spQuad->AddMaterial(m_spDebugLumLogMaterial);
      spQuad->SetActiveMaterial(i < 5 ? m_spDebugLumLogMaterial : m_spDebugLumMaterial);
    } else if (i == 6) {
      spQuad->AddMaterial(m_spDebugLumMaterial);
    }
    spQuad->UpdateProperties();
    spQuad->Update(0.0f);
    m_kDebugQuads.push_back(spQuad);
    fLeft += fWidth;
    if ((i + 1) % 7 == 0) {
      fLeft = 0.0f;
      fTop -= fHeight;
    }
  }
}

void HDRScene::ReleaseTarget(HDRTarget& kTarget) {
  if (kTarget.m_spTexture && m_pkRenderer) m_pkRenderer->PurgeTextureRendererData(kTarget.m_spTexture);
  kTarget.m_spTexture = nullptr;
  kTarget.m_spTarget = nullptr;
  kTarget.m_spQuad = nullptr;
  kTarget.m_pkSamples.reset();
}

void HDRScene::DestroyEffect() {
  // m_kFinal has no texture of its own and only drops its references to the output and the quad.
  // With the quad gone, RenderFrame builds a new one on the textures of the next CreateEffect.
  for (HDRTarget* pkTarget : {&m_kScene, &m_kSceneQuarter, &m_akLuminance[0], &m_akLuminance[1], &m_akLuminance[2],
                              &m_akLuminance[3], &m_kBrightPass, &m_kBrightPassBlur, &m_kBloomSource, &m_akBloom[0],
                              &m_akBloom[1], &m_akBloom[2], &m_kFinal})
    ReleaseTarget(*pkTarget);
  for (std::unique_ptr<HDRTarget>* ppkAdapted : {&m_pkAdaptedCurrent, &m_pkAdaptedPrevious}) {
    if (*ppkAdapted) ReleaseTarget(**ppkAdapted);
    ppkAdapted->reset();
  }
  m_kDebugQuads.clear();
  m_pkDepthStencil = nullptr;
}

void HDRScene::DrawPass(QdRenderer& kRenderer, HDRTarget& kTarget) {
  if (!kTarget.m_spTarget || !kTarget.m_spQuad) return;
  if (kTarget.m_pkSamples) SetSampleConstants(*kTarget.m_pkSamples);
  kRenderer.BeginUsingRenderTargetGroup(kTarget.m_spTarget, kHdrClearAll);
  kRenderer.SetScreenSpaceCameraData(nullptr);
  IDirect3DDevice9* pkDevice = m_pkRenderer->GetD3DDevice();
  if (kTarget.m_pkScissorRect && pkDevice) {
    const HDRTarget::ScissorRect& kRect = *kTarget.m_pkScissorRect;
    const RECT kScissor{kRect.iLeft, kRect.iTop, kRect.iRight, kRect.iBottom};
    // Switched on only after the target was cleared, so the border keeps the background colour
    // while the quad is held to the inside; switched off again so that later draws are not cut.
    pkDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
    pkDevice->SetScissorRect(&kScissor);
    kTarget.m_spQuad->RenderImmediate(m_pkRenderer);
    pkDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
  } else {
    kTarget.m_spQuad->RenderImmediate(m_pkRenderer);
  }
  // The final target stays open, because the debug quads are drawn into it next.
  if (&kTarget != &m_kFinal) kRenderer.EndUsingRenderTargetGroup();
}

void HDRScene::RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                           NiRenderedTexture*) {
  if (!pkRenderer || !m_pkRenderer || !m_pkAdaptedCurrent) return;
  // The output is known only here, so the final quad is built on the first frame. Its target has
  // to be set first, since CreatePassQuad reads its size.
  if (!m_kFinal.m_spQuad) {
    m_kFinal.m_spTarget = pkOutput;
    CreatePassQuad(m_kScene, false, m_kFinal, false, m_spFinalPassMaterial, m_akBloom[0].m_spTexture,
                   m_pkAdaptedCurrent->m_spTexture);
  }
  m_kFinal.m_spTarget = pkOutput;
  // The passes clear to this colour, so the undrawn borders are black and add no light to the
  // bloom.
  m_pkRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
  m_pkRenderer->LockRenderer();
  MeasureLuminance(*pkRenderer);
  if (m_bFirstFrame) {
    SeedAdaptedLuminance(*pkRenderer);
    m_bFirstFrame = false;
  } else if (m_bAdaptation) {
    // The target that was current becomes the one read, and the other is drawn. Quad and texture
    // move with the pointer, so the quad now drawn already reads last frame's value. With
    // adaptation off, that value simply stays.
    std::swap(m_pkAdaptedCurrent, m_pkAdaptedPrevious);
    const float fElapsed = fFrameTime - m_fLastTime;
    m_fLastTime = fFrameTime;
    NiShaderFactory::SetGlobalValue(m_kElapsedTimeName, sizeof(fElapsed), &fElapsed);
    DrawPass(*pkRenderer, *m_pkAdaptedCurrent);
  }
  // The bright pass and the final pass keep the adapted texture they were
  // built with.
  DrawBloom(*pkRenderer);
  DrawPass(*pkRenderer, m_kFinal);
  if (m_bDebugDisplay) {
    pkRenderer->SetScreenSpaceCameraData(nullptr);
    for (const NiPointer<NiScreenElements>& spQuad : m_kDebugQuads) spQuad->RenderImmediate(m_pkRenderer);
  }
  m_pkRenderer->UnlockRenderer();
}

void HDRScene::MeasureLuminance(QdRenderer& kRenderer) {
  DrawPass(kRenderer, m_kSceneQuarter);
  // From 64 x 64 down to the single texel of index 0; a rising order would read last frame's
  // results.
  for (int i = 3; i >= 0; --i) DrawPass(kRenderer, m_akLuminance[i]);
}

// Fills both adapted targets with the frame's average, so adaptation does not start from an
// undefined value. Both have to pass through here, as this is also where their quads get the
// adaptation material.
void HDRScene::SeedAdaptedLuminance(QdRenderer& kRenderer) {
  for (auto [pkTarget, pkOther] : {std::pair{m_pkAdaptedCurrent.get(), m_pkAdaptedPrevious.get()},
                                   std::pair{m_pkAdaptedPrevious.get(), m_pkAdaptedCurrent.get()}}) {
    NiScreenElements* pkQuad = pkTarget->m_spQuad;
    NiTexturingProperty* pkTexturing = TexturingOf(pkQuad);
    if (!pkQuad || !pkTexturing) continue;
    pkQuad->SetActiveMaterial(m_spPassThroughMaterial);
    pkTexturing->SetBaseTexture(m_akLuminance[0].m_spTexture);
    kRenderer.BeginUsingRenderTargetGroup(pkTarget->m_spTarget, kHdrClearAll);
    kRenderer.SetScreenSpaceCameraData(nullptr);
    pkQuad->RenderImmediate(m_pkRenderer);
    kRenderer.EndUsingRenderTargetGroup();
    // Back to reading the other target, as CreatePassQuads had it; otherwise the adaptation would
    // have no previous value to start from.
    pkTexturing->SetBaseTexture(pkOther->m_spTexture);
    pkQuad->SetActiveMaterial(m_spAdaptLumMaterial);
  }
}

void HDRScene::DrawBloom(QdRenderer& kRenderer) {
  DrawPass(kRenderer, m_kBrightPass);
  DrawPass(kRenderer, m_kBrightPassBlur);
  DrawPass(kRenderer, m_kBloomSource);
  // Index 2 reads the bloom source, and index 0 ends with the texture the final pass reads.
  for (int i = 2; i >= 0; --i) DrawPass(kRenderer, m_akBloom[i]);
}
