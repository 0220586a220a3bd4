/*
 * Draws a glow over the scene in four quad passes. CreateEffect makes the scene target, two
 * smaller blur textures and the quads; RenderFrame then shrinks the scene into blur texture A,
 * blurs it across into B and back down into A, and composes A with the scene into the output. The
 * scene is drawn either straight into its texture or into a multisampled surface that is copied to
 * the texture each frame, and IsFSAA2Needed chooses between them. Kernel and intensities reach the
 * shaders as global constants. ReleaseDeviceSurface and RestoreDeviceSurface must bracket a device
 * reset.
 */
#include "client/world/render/BrightBloom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "client/app/QdOption.h"
#include "client/world/render/BloomKernel.h"
#include "client/world/render/IsFSAA2Needed.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdTuningValue.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX92DBufferData.h"
#include "engine/render/NiDX9Direct3DBufferData.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9TextureData.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiLogger.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"

namespace {

constexpr uint32_t kBloomMinVertexShader = 0xFFFE0101;
constexpr uint32_t kBloomMinPixelShader = 0xFFFF0200;
constexpr char kLuminanceLookUp[] = "../Shader/Textures/LumiLookUp.dds";

// The down-sampling taps in texels of the blur texture.
constexpr float kBloomFilterTaps[12][2] = {
    {-0.326212f, -0.40581f}, {-0.840144f, -0.07358f}, {-0.695914f, 0.457137f}, {-0.203345f, 0.620716f},
    {0.96234f, -0.194983f},  {0.473434f, -0.480026f}, {0.519456f, 0.767022f},  {0.185461f, -0.893124f},
    {0.507431f, 0.064425f},  {0.89642f, 0.412458f},   {-0.32194f, -0.932615f}, {-0.791559f, -0.59771f}};

// Read once per CreateEffect and kept in m_fDownScale, so the blur textures and the filter taps
// work from the same factor.
float BloomDownScale() { return QdTuningValue("GetBloomDownScale"); }
float AntiAliasResize() { return QdTuningValue("GetFSAAResize"); }
// The smallest Gaussian deviation: 0 (a missing tuning function) would
// divide by zero in every weight.
constexpr float kLeastDeviation = 0.1f;

// Shared by the scene texture, its resized successor and both blur textures, so that all are made
// with the same preferences.
NiTexture::FormatPrefs BloomTexturePrefs() {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eAlphaFmt = 2;
  kPrefs.m_eMipMapped = 0;
  return kPrefs;
}

// Null when the current renderer is not a NiDX9Renderer, which is why each caller tests the
// result.
NiDX9Renderer* CurrentBloomRenderer() { return NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer()); }

void SetGlobalConstant(const char* pcName, uint32_t uiSize, const void* pvData) {
  NiShaderFactory::SetGlobalValue(NiFixedString(pcName), uiSize, pvData);
}

// Truncated to unsigned; a product no unsigned size holds (negative, NaN or
// too large, from a script's tuning) gives 0, which no texture is made of.
uint32_t Scaled(uint32_t uiSize, float fScale) {
  const float fProduct = static_cast<float>(uiSize) * fScale;
  // The negated comparison also catches NaN, for which >= is false. Converting a float outside the
  // unsigned range would be undefined behaviour. In range the fraction is dropped: 1023 at 0.5 is
  // 511.5 and gives 511.
  if (!(fProduct >= 0.0f) || fProduct >= 4294967296.0f) return 0;
  return static_cast<uint32_t>(fProduct);
}

}  // namespace

BrightBloom::BrightBloom(bool bActive) : QdIPostProcessEffect(bActive) {}

// In a destructor the virtual call resolves to this class's own DestroyEffect.
BrightBloom::~BrightBloom() { DestroyEffect(); }

NiRenderTargetGroup* BrightBloom::GetRenderTargetGroup() { return m_spSceneTarget; }

NiRenderedTexture* BrightBloom::GetRenderedTexture() { return m_spSceneTexture; }

// Returns false without a suitable renderer, scene target, blur texture or down-sampling quad.
// Members made before the failure stay set until DestroyEffect clears them.
bool BrightBloom::CreateEffect() {
  NiDX9Renderer* pkRenderer = CurrentBloomRenderer();
  if (!pkRenderer) {
    NiLogger(16, "[ASSERT](%s-%d) pkRenderer\n", "BrightBloom::CreateEffect", __LINE__);
    return false;
  }
  if (pkRenderer->GetVertexShaderVersion() < kBloomMinVertexShader ||
      pkRenderer->GetPixelShaderVersion() < kBloomMinPixelShader)
    return false;
  NiRenderTargetGroup* pkDefault = pkRenderer->GetDefaultRenderTargetGroup();
  const uint32_t uiWidth = pkDefault ? pkDefault->GetWidth(0) : 0;
  const uint32_t uiHeight = pkDefault ? pkDefault->GetHeight(0) : 0;
  // Must be set before SetupFilterKernel and the blur textures below, since both scale by it.
  m_fDownScale = BloomDownScale();
  const bool bAntiAlias = QdOption::Instance().GetGraphicValue("ANTI_ALIAS") == 1;
  const float fResize = AntiAliasResize();
  // Both sizes are handed over because only CreateSceneTarget knows which kind of target is
  // needed.
  if (!CreateSceneTarget(*pkRenderer, uiWidth, uiHeight, bAntiAlias ? Scaled(uiWidth, fResize) : uiWidth,
                         bAntiAlias ? Scaled(uiHeight, fResize) : uiHeight))
    return false;
  SetupFilterKernel();
  const NiTexture::FormatPrefs kPrefs = BloomTexturePrefs();
  for (NiPointer<NiRenderedTexture>& spBlur : m_aspBlurTexture) {
    // A 1024 by 768 default target with a factor of 0.5 gives blur textures of 512 by 384.
    spBlur = NiRenderedTexture::Create(Scaled(uiWidth, m_fDownScale), Scaled(uiHeight, m_fDownScale), pkRenderer,
                                       kPrefs);
    if (!spBlur) return false;
  }
  NiPointer<NiSourceTexture> spLookUp =
      NiSourceTexture::Create(NiFixedString(kLuminanceLookUp), NiTexture::GetDefaultFormatPreferences());
  m_spDownSampleQuad = CreateShaderQuad("downsample4x", m_spSceneTexture, spLookUp);
  if (!m_spDownSampleQuad) return false;
  // The source given here is only a start value; RenderFrame sets the map again before each blur
  // pass.
  m_spBlurQuad = CreateShaderQuad("GaussBloom", m_aspBlurTexture[1], nullptr);
  // Reads blur texture A because the vertical pass, the last one of the blur, ends there.
  m_spComposeQuad = CreateShaderQuad("BloomComposite", m_spSceneTexture, m_aspBlurTexture[0]);
  // Each target wraps the buffer of its blur texture, so drawing into the target fills the texture
  // with no copy.
  m_spBlurTargetA = NiRenderTargetGroup::Create(m_aspBlurTexture[0]->GetBuffer(), pkRenderer, false, false);
  m_spBlurTargetB = NiRenderTargetGroup::Create(m_aspBlurTexture[1]->GetBuffer(), pkRenderer, false, false);
  // Makes the next RenderFrame read the tuning again, when the blur textures whose size it needs
  // exist.
  m_bTuned = false;
  return true;
}

// Picks one of two set-ups. With IsFSAA2Needed the target is the scene texture's own buffer, at
// the anti-aliasing size. Otherwise the texture has the plain size and the scene goes to a
// multisampled surface, which ResolveScene copies into the texture.
bool BrightBloom::CreateSceneTarget(NiDX9Renderer& kRenderer, uint32_t uiWidth, uint32_t uiHeight,
                                    uint32_t uiAntiAliasWidth, uint32_t uiAntiAliasHeight) {
  const NiTexture::FormatPrefs kPrefs = BloomTexturePrefs();
  if (IsFSAA2Needed()) {
    m_spSceneTexture = NiRenderedTexture::Create(uiAntiAliasWidth, uiAntiAliasHeight, &kRenderer, kPrefs);
    if (!m_spSceneTexture || !m_spSceneTexture->GetRendererData()) return false;
    m_spSceneTarget = NiRenderTargetGroup::Create(m_spSceneTexture->GetBuffer(), &kRenderer, true, true);
    return m_spSceneTarget != nullptr;
  }
  // The back buffer's multisampling applies; the anti-aliasing size does not.
  m_spSceneTexture = NiRenderedTexture::Create(uiWidth, uiHeight, &kRenderer, kPrefs);
  if (!m_spSceneTexture) return false;
  // A failed surface leaves the scene target unset; the effect goes on.
  CreateMultisampleTarget(kRenderer, uiWidth, uiHeight);
  return true;
}

// Makes a surface in the pixel format of the scene texture, the destination of the later copy, so
// the texture must exist first. Returns null when the device, the format or the creation fails.
IDirect3DSurface9* BrightBloom::CreateMultisampleSurface(NiDX9Renderer& kRenderer, uint32_t uiWidth,
                                                         uint32_t uiHeight) const {
  IDirect3DDevice9* pkDevice = kRenderer.GetD3DDevice();
  Ni2DBuffer* pkBuffer = m_spSceneTexture ? m_spSceneTexture->GetBuffer() : nullptr;
  const Ni2DBuffer::RendererData* pkData = pkBuffer ? pkBuffer->GetRendererData() : nullptr;
  if (!pkDevice || !pkData || !pkData->GetPixelFormat()) return nullptr;
  const uint32_t uiSetting = kRenderer.GetCreationParameters().uiMultisample;
  uint32_t uiType = D3DMULTISAMPLE_NONE, uiQuality = 0;
  // With the top bit set the low 31 bits are a quality level: 0x80000003 becomes the non-maskable
  // type with quality 3. Otherwise 2 to 16 is itself the type, so 4 means four samples, and any
  // other value, such as 0 or 1, means no multisampling.
  if (uiSetting & 0x80000000u) {
    uiType = D3DMULTISAMPLE_NONMASKABLE;
    uiQuality = uiSetting & 0x7FFFFFFFu;
  } else if (uiSetting >= 2 && uiSetting <= 16) {
    uiType = uiSetting;
  }
  IDirect3DSurface9* pkSurface = nullptr;
  if (FAILED(pkDevice->CreateRenderTarget(uiWidth, uiHeight, NiDX92DBufferData::GetD3DFormat(*pkData->GetPixelFormat()),
                                          uiType, uiQuality, 0, &pkSurface, nullptr)))
    return nullptr;
  return pkSurface;
}

// Wraps the new surface in an engine buffer and builds the scene target on it. If the surface
// cannot be made or wrapped, m_pkMultisampleSurface is null, ResolveScene returns false and
// RenderFrame draws nothing.
bool BrightBloom::CreateMultisampleTarget(NiDX9Renderer& kRenderer, uint32_t uiWidth, uint32_t uiHeight) {
  m_pkMultisampleSurface = CreateMultisampleSurface(kRenderer, uiWidth, uiHeight);
  if (!m_pkMultisampleSurface) return false;
  Ni2DBuffer* pkBuffer = nullptr;
  if (!NiDX9Direct3DBufferData::Create(m_pkMultisampleSurface, pkBuffer)) {
    m_pkMultisampleSurface = nullptr;
    return false;
  }
  m_spSceneTarget = NiRenderTargetGroup::Create(pkBuffer, &kRenderer, true, false);
  return m_spSceneTarget != nullptr;
}


// A second call finds only null pointers and changes nothing. Intensities and kernels keep their
// values until the tuning is read again.
void BrightBloom::DestroyEffect() {
  m_spSceneTexture = nullptr;
  m_spSceneTarget = nullptr;
  m_spComposeQuad = nullptr;
  m_spDownSampleQuad = nullptr;
  m_spBlurQuad = nullptr;
  m_spBlurTargetA = nullptr;
  m_spBlurTargetB = nullptr;
  m_aspBlurTexture[0] = nullptr;
  m_aspBlurTexture[1] = nullptr;
  // The engine buffer that wrapped the surface released it.
  m_pkMultisampleSurface = nullptr;
}

// Takes effect at once in the shader constant, but a value set between CreateEffect and the first
// frame is lost: ReadTuning overwrites it. The same holds for the other two intensities.
void BrightBloom::SetSceneIntensity(float fIntensity) {
  m_fSceneIntensity = fIntensity;
  SetGlobalConstant("Bloom_SceneIntensity", sizeof(float), &m_fSceneIntensity);
}

void BrightBloom::SetBloomIntensity(float fIntensity) {
  m_fBloomIntensity = fIntensity;
  SetGlobalConstant("Bloom_BloomIntensity", sizeof(float), &m_fBloomIntensity);
}

void BrightBloom::SetHighlightIntensity(float fIntensity) {
  m_fHighlightIntensity = fIntensity;
  SetGlobalConstant("Bloom_HighlightIntensity", sizeof(float), &m_fHighlightIntensity);
}

// Any other name, "BloomIntensity" among them, goes to the base class; GetParameter splits the
// names the same way.
void BrightBloom::SetParameter(const char* pcName, float fValue) {
  if (std::strcmp(pcName, "SceneIntensity") == 0) {
    SetSceneIntensity(fValue);
  } else if (std::strcmp(pcName, "HighlightIntensity") == 0) {
    SetHighlightIntensity(fValue);
  } else {
    QdIPostProcessEffect::SetParameter(pcName, fValue);
  }
}

float BrightBloom::GetParameter(const char* pcName) const {
  if (std::strcmp(pcName, "SceneIntensity") == 0) return m_fSceneIntensity;
  if (std::strcmp(pcName, "HighlightIntensity") == 0) return m_fHighlightIntensity;
  return QdIPostProcessEffect::GetParameter(pcName);
}

void BrightBloom::SetupFilterKernel() {
  NiDX9Renderer* pkRenderer = CurrentBloomRenderer();
  NiRenderTargetGroup* pkDefault = pkRenderer ? pkRenderer->GetDefaultRenderTargetGroup() : nullptr;
  if (!pkDefault) {
    NiLogger(16, "[ASSERT](%s-%d) pkRenderer\n", "BrightBloom::SetupFilterKernel", __LINE__);
    return;
  }
  // One texel of the blur texture in texture coordinates. For a width of 1024 and a factor of 0.5
  // it is 1/512, so the first tap's x of -0.326212 becomes about -0.000637.
  const float fDu = 1.0f / (static_cast<float>(pkDefault->GetWidth(0)) * m_fDownScale);
  const float fDv = 1.0f / (static_cast<float>(pkDefault->GetHeight(0)) * m_fDownScale);
  // Each tap takes a vector of four floats; the last two stay 0.
  float afTaps[12][4] = {};
  for (int i = 0; i < 12; ++i) {
    afTaps[i][0] = kBloomFilterTaps[i][0] * fDu;
    afTaps[i][1] = kBloomFilterTaps[i][1] * fDv;
  }
  SetGlobalConstant("filterTaps", sizeof(afTaps), afTaps);
}

// Copies one direction's kernel into the members. akOffsets must hold 16 entries and pfWeights4,
// if given, 64 floats; a null pfWeights4 leaves the stored weights as they are.
void BrightBloom::SetSampleArrays(const NiPoint2 akOffsets[SAMPLE_COUNT], const float* pfWeights4, bool bHorizontal) {
  NiPoint2* pkOffsets = bHorizontal ? m_akHorzOffsets : m_akVertOffsets;
  float* pfWeights = bHorizontal ? m_afHorzWeights : m_afVertWeights;
  std::copy(akOffsets, akOffsets + SAMPLE_COUNT, pkOffsets);
  if (pfWeights4)
    for (int i = 0; i < SAMPLE_COUNT; ++i) pfWeights[i] = pfWeights4[i * 4];
}

// Loads the script numbers and builds both blur kernels from them. Needs blur texture A, whose
// width and height set the distance between taps.
void BrightBloom::ReadTuning() {
  m_bTuned = true;
  SetGaussBlurDeviation(QdTuningValue("GetBloom_GaussBlurDev"));
  SetGaussBlurMultiplier(QdTuningValue("GetBloom_GaussBlurMul"));
  SetSceneIntensity(QdTuningValue("GetBloom_SceneIntensity"));
  SetBloomIntensity(QdTuningValue("GetBloom_BloomIntensity"));
  SetHighlightIntensity(QdTuningValue("GetBloom_HilightIntensity"));
  // Only the local value is raised: a tuned 0 gives 0.1 here, while GetGaussBlurDeviation still
  // returns 0. NaN fails the comparison too and also gives 0.1.
  const float fDeviation = m_fGaussBlurDev >= kLeastDeviation ? m_fGaussBlurDev : kLeastDeviation;
  for (const bool bHorizontal : {true, false}) {
    float afOffsets[15] = {};
    NiColorA akWeights[SAMPLE_COUNT] = {};
    const NiRenderedTexture* pkBlur = m_aspBlurTexture[0];
    // Each direction steps by its own side: on a 512 by 384 blur texture, 1/512 across and 1/384
    // down.
    const uint32_t uiSize = bHorizontal ? pkBlur->GetWidth() : pkBlur->GetHeight();
    BloomKernel::ComputeBloomKernel(uiSize, afOffsets, akWeights, fDeviation, m_fGaussBlurMul);
    NiPoint2 akPairs[SAMPLE_COUNT] = {};
    // The kernel has 15 taps and the arrays 16 entries; the last one keeps its initial value.
    for (int i = 0; i < 15; ++i) akPairs[i] = bHorizontal ? NiPoint2(afOffsets[i], 0.0f) : NiPoint2(0.0f, afOffsets[i]);
    float afWeights4[SAMPLE_COUNT * 4] = {};
    // Relies on NiColorA being four packed floats with red first, since SetSampleArrays takes
    // every fourth float.
    std::memcpy(afWeights4, akWeights, sizeof(akWeights));
    SetSampleArrays(akPairs, afWeights4, bHorizontal);
  }
}

// Copies the multisampled surface into level 0 of the scene texture, because the quads can sample
// only the texture.
bool BrightBloom::ResolveScene(NiDX9Renderer& kRenderer) {
  auto* pkData = m_spSceneTexture ? dynamic_cast<NiDX9TextureData*>(m_spSceneTexture->GetRendererData()) : nullptr;
  auto* pkTexture = pkData ? static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture()) : nullptr;
  IDirect3DDevice9* pkDevice = kRenderer.GetD3DDevice();
  if (!pkTexture || !pkDevice || !m_pkMultisampleSurface) return false;
  IDirect3DSurface9* pkLevel = nullptr;
  if (FAILED(pkTexture->GetSurfaceLevel(0, &pkLevel)) || !pkLevel) return false;
  pkDevice->StretchRect(m_pkMultisampleSurface, nullptr, pkLevel, nullptr, D3DTEXF_POINT);
  // GetSurfaceLevel added a reference; without this release every frame would leave one more on
  // the texture's surface.
  pkLevel->Release();
  return true;
}

// Both directions share the same two shader constants, so this must run before each blur pass. The
// sizes of the horizontal arrays serve for the vertical ones as well, as their types and lengths
// are equal.
void BrightBloom::UploadSampleArrays(bool bHorizontal) const {
  SetGlobalConstant("gakSampleOffsets_BB", sizeof(m_akHorzOffsets), GetSampleOffsets(bHorizontal));
  SetGlobalConstant("gakSampleWeights_BB", sizeof(m_afHorzWeights), GetSampleWeights(bHorizontal));
}

// Changes nothing when the quad is null or has no texturing property.
void BrightBloom::SetShaderMap0(NiScreenElements* pkQuad, NiTexture* pkTexture) {
  auto* pkTexturing = pkQuad ? static_cast<NiTexturingProperty*>(pkQuad->FindProperty(NiProperty::TEXTURING)) : nullptr;
  if (pkTexturing) pkTexturing->SetShaderMapAt(0, CreateShaderQuadMap(pkTexture));
}

bool BrightBloom::DrawPass(QdRenderer& kRenderer, NiRenderTargetGroup* pkTarget, NiScreenElements* pkQuad) {
  // Tested before the target is begun, so that every Begin below is matched by its End.
  if (!pkQuad) return false;
  kRenderer.BeginUsingRenderTargetGroup(pkTarget, 0);
  kRenderer.SetScreenSpaceCameraData(nullptr);
  pkQuad->RenderImmediate(kRenderer.GetRenderer());
  kRenderer.EndUsingRenderTargetGroup();
  return true;
}

// The order of the passes is fixed, as each reads what the one before it wrote. Every early return
// comes before the last pass and leaves pkOutput undrawn.
void BrightBloom::RenderFrame(float, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput, NiRenderedTexture*) {
  if (!m_bTuned) ReadTuning();
  NiDX9Renderer* pkEngine = CurrentBloomRenderer();
  if (!pkEngine) return;
  // Without the resolved scene there is nothing to bloom this frame.
  if (!IsFSAA2Needed() && !ResolveScene(*pkEngine)) return;
  if (!pkRenderer || !DrawPass(*pkRenderer, m_spBlurTargetA, m_spDownSampleQuad)) return;
  UploadSampleArrays(true);
  // Without the property SetShaderMap0 could not switch the source, and the blur quad would keep
  // the map it was made with.
  if (!m_spBlurQuad || !m_spBlurQuad->FindProperty(NiProperty::TEXTURING)) return;
  SetShaderMap0(m_spBlurQuad, m_aspBlurTexture[0]);
  DrawPass(*pkRenderer, m_spBlurTargetB, m_spBlurQuad);
  UploadSampleArrays(false);
  // Source and target swap for the vertical pass, so that no pass samples the texture it draws
  // into.
  SetShaderMap0(m_spBlurQuad, m_aspBlurTexture[1]);
  DrawPass(*pkRenderer, m_spBlurTargetA, m_spBlurQuad);
  DrawPass(*pkRenderer, pkOutput, m_spComposeQuad);
}

// Does nothing in the multisampled set-up. The blur textures keep their size, which follows the
// default target and not the scene texture.
void BrightBloom::ResizeSceneTarget(bool bAntiAlias) {
  NiDX9Renderer* pkRenderer = CurrentBloomRenderer();
  if (!IsFSAA2Needed() || !m_spSceneTexture || !pkRenderer) return;
  NiRenderTargetGroup* pkDefault = pkRenderer->GetDefaultRenderTargetGroup();
  uint32_t uiWidth = pkDefault->GetWidth(0), uiHeight = pkDefault->GetHeight(0);
  if (bAntiAlias) {
    const float fResize = AntiAliasResize();
    uiWidth = Scaled(uiWidth, fResize);
    uiHeight = Scaled(uiHeight, fResize);
  }
  if (uiWidth == m_spSceneTexture->GetWidth() && uiHeight == m_spSceneTexture->GetHeight()) return;
  // The new pair is held in locals until both parts exist, so a failure keeps the old texture and
  // target in use together.
  NiPointer<NiRenderedTexture> spTexture = NiRenderedTexture::Create(uiWidth, uiHeight, pkRenderer, BloomTexturePrefs());
  if (!spTexture) return;
  NiPointer<NiRenderTargetGroup> spTarget = NiRenderTargetGroup::Create(spTexture->GetBuffer(), pkRenderer, true, true);
  if (!spTarget) return;
  m_spSceneTexture = spTexture;
  m_spSceneTarget = spTarget;
  // Both quads still hold a map of the old texture and would go on sampling it; the blur quad
  // never reads the scene.
  SetShaderMap0(m_spDownSampleQuad, m_spSceneTexture);
  SetShaderMap0(m_spComposeQuad, m_spSceneTexture);
}

// Direct3D 9 cannot reset a device while render target surfaces made by CreateRenderTarget are
// alive. The scene target and its buffer object stay for RestoreDeviceSurface to refill, and the
// cleared pointer makes ResolveScene return false in between.
void BrightBloom::ReleaseDeviceSurface() {
  if (IsFSAA2Needed() || !m_spSceneTarget) return;
  Ni2DBuffer* pkBuffer = m_spSceneTarget->GetBuffer(0);
  auto* pkData = pkBuffer ? dynamic_cast<NiDX92DBufferData*>(pkBuffer->GetRendererData()) : nullptr;
  if (!pkData) return;
  pkData->Shutdown();
  m_pkMultisampleSurface = nullptr;
}

// Puts a new surface into the existing buffer, so the scene target handed out earlier remains the
// same object. The size comes from the scene texture, the destination of the copy.
void BrightBloom::RestoreDeviceSurface() {
  NiDX9Renderer* pkRenderer = CurrentBloomRenderer();
  if (IsFSAA2Needed() || !m_spSceneTarget || !m_spSceneTexture || !pkRenderer) return;
  Ni2DBuffer* pkBuffer = m_spSceneTarget->GetBuffer(0);
  auto* pkData = pkBuffer ? dynamic_cast<NiDX9Direct3DBufferData*>(pkBuffer->GetRendererData()) : nullptr;
  if (!pkData) return;
  m_pkMultisampleSurface =
      CreateMultisampleSurface(*pkRenderer, m_spSceneTexture->GetWidth(), m_spSceneTexture->GetHeight());
  if (m_pkMultisampleSurface && !pkData->SetSurface(m_pkMultisampleSurface)) m_pkMultisampleSurface = nullptr;
}
