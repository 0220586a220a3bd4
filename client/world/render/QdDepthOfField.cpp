/*
 * Turns the drawn scene into a depth-of-field picture. CreateEffect builds the textures, targets
 * and quads, the scene is drawn into the target from GetRenderTargetGroup, and RenderFrame runs
 * the passes. Colour goes from the scene texture to work texture 0, then to 1, back to 0 and back
 * to 1, which the final quad reads beside the scene textures. The passes take their samples from
 * shared shader globals, so the order of uploads and draws matters.
 */
#include "client/world/render/QdDepthOfField.h"

#include <cmath>

#include "client/world/render/BloomKernel.h"
#include "client/world/render/IsFSAA2Needed.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMessageBox.h"
#include "engine/system/NiStricmp.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "xui/base/CXUI_Globals.h"

namespace {

constexpr uint32_t kMultisampleAntialiasState = 161;
constexpr float kDofBloomDeviation = 3.0f;

// The down-sampling taps, in half texels of the screen.
constexpr float kDofFilterTaps[12][2] = {
    {-0.326212f, -0.40581f}, {-0.840144f, -0.07358f}, {-0.695914f, 0.457137f}, {-0.203345f, 0.620716f},
    {0.96234f, -0.194983f},  {0.473434f, -0.480026f}, {0.519456f, 0.767022f},  {0.185461f, -0.893124f},
    {0.507431f, 0.064425f},  {0.89642f, 0.412458f},   {-0.32194f, -0.932615f}, {-0.791559f, -0.59771f}};

NiTexture::FormatPrefs DofPrefs(uint32_t uiLayout, uint32_t uiAlpha) {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = uiLayout;
  kPrefs.m_eAlphaFmt = uiAlpha;
  kPrefs.m_eMipMapped = 2;
  return kPrefs;
}

// Replaces one shader map in the quad's texturing property; a null quad or one without that
// property is left alone.
void SetDofMap(NiScreenElements* pkQuad, uint32_t uiIndex, NiTexture* pkTexture) {
  auto* pkTexturing = pkQuad != nullptr
                          ? static_cast<NiTexturingProperty*>(pkQuad->FindProperty(NiProperty::TEXTURING))
                          : nullptr;
  if (pkTexturing != nullptr) pkTexturing->SetShaderMapAt(uiIndex, CreateShaderQuadMap(pkTexture));
}

}  // namespace

NiPoint3 g_kLastPlayerPos(0.0f, 0.0f, 0.0f);

QdDepthOfField::QdDepthOfField(bool bActive) : QdIPostProcessEffect(bActive) {}

QdDepthOfField::~QdDepthOfField() { DestroyEffect(); }

NiRenderTargetGroup* QdDepthOfField::GetRenderTargetGroup() { return m_spSceneTarget; }

NiRenderedTexture* QdDepthOfField::GetRenderedTexture() { return m_spSceneColor; }

// Gives up this effect's references; with m_aspWork[0] null, RenderFrame returns at once until
// CreateEffect has run again. m_kReportedGlobals is kept, so an upload failure already shown stays
// silent after a re-creation.
void QdDepthOfField::DestroyEffect() {
  m_spSceneColor = nullptr;
  m_spSceneDepth = nullptr;
  m_spSceneTarget = nullptr;
  for (NiPointer<NiRenderTargetGroup>& spTarget : m_aspWorkTarget) spTarget = nullptr;
  m_spFinalQuad = nullptr;
  m_spDownSampleQuad = nullptr;
  m_spBlurQuad = nullptr;
  m_spBloomQuad = nullptr;
  for (NiPointer<NiRenderedTexture>& spWork : m_aspWork) spWork = nullptr;
}

void QdDepthOfField::SetParameter(const char* pcName, float fValue) {
  struct Parameter {
    const char* pcName;
    float QdDepthOfField::*pfField;
  };
  // Each row ties a name to the field it writes, so a new parameter needs only a new row.
  // CreateEffect sets these fields again, so a value given before it is lost.
  static const Parameter kParameters[] = {{"f", &QdDepthOfField::m_fF},
                                          {"D", &QdDepthOfField::m_fD},
                                          {"MaxCoC", &QdDepthOfField::m_fMaxCoC},
                                          {"Scale", &QdDepthOfField::m_fScale},
                                          {"SceneRange", &QdDepthOfField::m_fSceneRange}};
  if (pcName == nullptr) return;
  for (const Parameter& kParameter : kParameters) {
    if (NiStricmp(pcName, kParameter.pcName) == 0) this->*kParameter.pfField = fValue;
  }
}

// On failure, what was already made stays until DestroyEffect or until a later call replaces it.
bool QdDepthOfField::CreateEffect() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  if (!pkRenderer) {
    NiLogger(16, "[ASSERT](%s-%d) pkRenderer\n", "QdDepthOfField::CreateEffect", __LINE__);
    return false;
  }
  NiRenderTargetGroup* pkDefault = pkRenderer->GetDefaultRenderTargetGroup();
  const uint32_t uiWidth = pkDefault ? pkDefault->GetWidth(0) : 0;
  const uint32_t uiHeight = pkDefault ? pkDefault->GetHeight(0) : 0;
  m_spSceneColor = NiRenderedTexture::Create(uiWidth, uiHeight, pkRenderer, DofPrefs(2, 2));
  m_spSceneDepth = NiRenderedTexture::Create(uiWidth, uiHeight, pkRenderer, DofPrefs(10, 0));
  if (!m_spSceneColor || !m_spSceneDepth) return false;
  m_spSceneTarget = NiRenderTargetGroup::Create(2, pkRenderer);
  if (!m_spSceneTarget) return false;
  // Buffers 0 and 1 belong to one group, so a single scene draw can fill colour and depth. The
  // default depth-stencil buffer fits because both textures take their size from the default
  // group.
  m_spSceneTarget->AttachBuffer(m_spSceneColor->GetBuffer(), 0);
  m_spSceneTarget->AttachBuffer(m_spSceneDepth->GetBuffer(), 1);
  m_spSceneTarget->AttachDepthStencilBuffer(pkRenderer->GetDefaultDepthStencilBuffer());
  m_fF = 4.5f;
  m_fD = 120.0f;
  m_fMaxCoC = 30.0f;
  m_fScale = 30.0f;
  m_fSceneRange = static_cast<float>(XUI::Globals().ScreenExtent().x);
  UploadFilterKernel(uiWidth, uiHeight);
  for (NiPointer<NiRenderedTexture>& spWork : m_aspWork) {
    spWork = NiRenderedTexture::Create(uiWidth, uiHeight, pkRenderer, DofPrefs(2, 2));
    if (!spWork) return false;
  }
  m_spDownSampleQuad = CreateShaderQuad("downsample4x", m_spSceneColor, nullptr);
  m_spBlurQuad = CreateShaderQuad("GaussBlur", m_aspWork[0], nullptr);
  m_spBloomQuad = CreateShaderQuad("GaussBloom", m_aspWork[0], nullptr);
  m_spFinalQuad = CreateShaderQuad("DepthOfField", m_spSceneColor, m_spSceneDepth);
  SetDofMap(m_spFinalQuad, 2, m_aspWork[1]);
  // Targets 0 and 2 write work texture 0, targets 1 and 3 write work texture 1. The last blur pass
  // uses i = 3, and 3 % 2 = 1, so its result lands in texture 1, the one given to the final quad
  // above.
  for (int i = 0; i < 4; ++i) {
    m_aspWorkTarget[i] = NiRenderTargetGroup::Create(m_aspWork[i % 2]->GetBuffer(), pkRenderer, false, false);
  }
  return true;
}

bool QdDepthOfField::UploadGlobal(const char* pcName, uint32_t uiSize, const void* pvData) {
  return NiShaderFactory::SetGlobalValue(NiFixedString(pcName), uiSize, pvData);
}

// The samples are uploaded four times a frame: a failure is shown once per
// name, not in a box every pass.
void QdDepthOfField::ReportSampleUpload(const char* pcName) {
  if (!m_kReportedGlobals.insert(pcName).second) return;
  const std::string kText = std::string("UpdateSampleConstants [") + pcName + "] Failed";
  NiMessageBox(kText.c_str(), nullptr);
}

// Runs only from CreateEffect, so the taps match the size the textures were made with. For a width
// of 1024 the first tap's x is -0.326212 * 0.5 / 1024, about -0.000159. A zero side gives zero
// offsets instead of a division by zero.
void QdDepthOfField::UploadFilterKernel(uint32_t uiWidth, uint32_t uiHeight) {
  float afTaps[12][4] = {};
  for (int i = 0; i < 12; ++i) {
    afTaps[i][0] = uiWidth != 0 ? kDofFilterTaps[i][0] * 0.5f / static_cast<float>(uiWidth) : 0.0f;
    afTaps[i][1] = uiHeight != 0 ? kDofFilterTaps[i][1] * 0.5f / static_cast<float>(uiHeight) : 0.0f;
  }
  UploadGlobal("filterTaps", sizeof(afTaps), afTaps);
}

void QdDepthOfField::ComputeGaussian5x5(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLE_COUNT],
                                        float afWeights[SAMPLE_COUNT]) {
  // Cleared first because the kernel fills fewer entries than SAMPLE_COUNT, while UploadSamples
  // sends them all and RenderFrame passes its weights uninitialised.
  for (int i = 0; i < SAMPLE_COUNT; ++i) {
    akOffsets[i] = NiPoint2(0.0f, 0.0f);
    afWeights[i] = 0.0f;
  }
  NiColorA akWeights[BloomKernel::GAUSS_5X5_TAPS];
  BloomKernel::ComputeGaussBlur5x5Kernel(uiWidth != 0 ? uiWidth : 1, uiHeight != 0 ? uiHeight : 1, akOffsets,
                                         akWeights, 1.0f);
  for (int i = 0; i < BloomKernel::GAUSS_5X5_TAPS; ++i) afWeights[i] = akWeights[i].r;
}

// Copies the points into plain float pairs, 16 * 2 * 4 = 128 bytes, so the upload does not depend
// on the layout of NiPoint2. If the offsets fail, no weights are sent and the globals keep their
// earlier values.
void QdDepthOfField::UploadSamples(const NiPoint2 akOffsets[SAMPLE_COUNT], const float afWeights[SAMPLE_COUNT]) {
  float afOffsets[SAMPLE_COUNT][2];
  for (int i = 0; i < SAMPLE_COUNT; ++i) {
    afOffsets[i][0] = akOffsets[i].x;
    afOffsets[i][1] = akOffsets[i].y;
  }
  if (!UploadGlobal("gakSampleOffsets_BB", sizeof(afOffsets), afOffsets)) {
    ReportSampleUpload("gakSampleOffsets_BB");
    return;
  }
  UploadGlobal("gakSampleWeights_BB_0", sizeof(float), &afWeights[0]);
  UploadGlobal("gakSampleWeights_BB_1", sizeof(float), &afWeights[1]);
  if (!UploadGlobal("gakSampleWeights_BB", sizeof(float) * SAMPLE_COUNT, afWeights)) {
    ReportSampleUpload("gakSampleWeights_BB");
  }
}

// Prepares one direction of the two-pass blur: an offset of 0.01 becomes (0.01, 0) when horizontal
// and (0, 0.01) when vertical. uiSize must be the texture's side along that direction. The kernel
// fills 15 entries; the sixteenth keeps zero offset and weight.
void QdDepthOfField::UploadBloomSamples(uint32_t uiSize, bool bHorizontal) {
  float afOffsets[15] = {};
  NiColorA akWeights[15];
  BloomKernel::ComputeBloomKernel(uiSize, afOffsets, akWeights, kDofBloomDeviation, 1.0f);
  NiPoint2 akSamples[SAMPLE_COUNT];
  float afWeights[SAMPLE_COUNT] = {};
  for (int i = 0; i < SAMPLE_COUNT; ++i) akSamples[i] = NiPoint2(0.0f, 0.0f);
  for (int i = 0; i < 15; ++i) {
    akSamples[i] = bHorizontal ? NiPoint2(afOffsets[i], 0.0f) : NiPoint2(0.0f, afOffsets[i]);
    afWeights[i] = akWeights[i].r;
  }
  UploadSamples(akSamples, afWeights);
}

// A null quad returns before the target is bound, so every Begin here is matched by its End.
void QdDepthOfField::DrawDofPass(QdRenderer& kRenderer, NiRenderTargetGroup* pkTarget, NiScreenElements* pkQuad) {
  if (!pkQuad) return;
  kRenderer.BeginUsingRenderTargetGroup(pkTarget, 7);
  kRenderer.SetScreenSpaceCameraData(nullptr);
  pkQuad->RenderImmediate(kRenderer.GetRenderer());
  kRenderer.EndUsingRenderTargetGroup();
}

void QdDepthOfField::RenderFrame(float, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput, NiRenderedTexture*) {
  if (!pkRenderer || !m_aspWork[0]) return;
  auto* pkEngine = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  IDirect3DDevice9* pkDevice = pkEngine != nullptr ? pkEngine->GetD3DDevice() : nullptr;
  // Multisampling is switched off for the full-screen passes and set to 1 at the end, whatever it
  // was before. A new early return must go above this point, or the state would stay off for later
  // drawing.
  const bool bMultisampled = pkDevice != nullptr && !IsFSAA2Needed();
  if (bMultisampled) pkDevice->SetRenderState(kMultisampleAntialiasState, 0);
  UploadGlobal("maxCoC", sizeof(float), &m_fMaxCoC);
  DrawDofPass(*pkRenderer, m_aspWorkTarget[0], m_spDownSampleQuad);
  NiPoint2 akOffsets[SAMPLE_COUNT];
  float afWeights[SAMPLE_COUNT];
  // The Gaussian and both bloom passes share the same sample globals, so each upload has to come
  // before its own draw and after the previous one.
  ComputeGaussian5x5(m_aspWork[0]->GetWidth(), m_aspWork[0]->GetHeight(), akOffsets, afWeights);
  UploadSamples(akOffsets, afWeights);
  DrawDofPass(*pkRenderer, m_aspWorkTarget[1], m_spBlurQuad);
  UploadBloomSamples(m_aspWork[0]->GetWidth(), true);
  // One quad serves both bloom directions, so its input is switched before each draw. It reads
  // texture 1 while target 2 writes texture 0, then the reverse, because Direct3D 9 does not
  // support sampling a texture that is being rendered to.
  SetDofMap(m_spBloomQuad, 0, m_aspWork[1]);
  DrawDofPass(*pkRenderer, m_aspWorkTarget[2], m_spBloomQuad);
  UploadBloomSamples(m_aspWork[0]->GetHeight(), false);
  SetDofMap(m_spBloomQuad, 0, m_aspWork[0]);
  DrawDofPass(*pkRenderer, m_aspWorkTarget[3], m_spBloomQuad);
  DrawDofPass(*pkRenderer, pkOutput, m_spFinalQuad);
  if (bMultisampled) pkDevice->SetRenderState(kMultisampleAntialiasState, 1);
}

// The effect starts active but has no textures, so RenderFrame draws nothing until CreateEffect
// has run.
QdIPostProcessEffect* CreateDepthOfFieldEffect() { return new QdDepthOfField(true); }
