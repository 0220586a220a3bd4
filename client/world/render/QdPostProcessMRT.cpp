/*
 * Sends the scene through a switchable series of full-screen shader passes. The scene is drawn
 * into two float textures at once; PlanFrame then turns the enabled passes into a list of draws
 * that swap between the colour texture and a scratch texture. RenderFrame maps that list onto real
 * textures and targets, and DrawPostProcess carries out each draw with the one shared quad.
 * CreateEffect has to come first: it makes the targets, materials and quad and publishes the
 * sampling offsets as global shader values.
 */
#include "client/world/render/QdPostProcessMRT.h"

#include <cmath>

#include "client/app/QdOskavel.h"
#include "client/world/render/BloomKernel.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMessageBox.h"
#include "engine/system/NiPoint2.h"

namespace {

// Colour, stencil and depth together: 1 + 2 + 4.
constexpr uint32_t kMrtClearAll = 7;
// Shared by the colour texture and the effect's own scratch texture, so a picture keeps its format
// as it moves between the two.
constexpr uint32_t kMrtLayoutFloat = 13;
constexpr uint32_t kMrtLayoutTrue = 2;

struct MrtPassRow {
  int32_t iType;
  const char* pcShader;
};
// Row order is the order in which enabled passes run, so each X pass stands ahead of its Y pass.
// iType is only a label and no index: type 6 sits at index 5 and type 5 at index 6.
constexpr MrtPassRow kMrtPasses[] = {{0, "MRT_HeatShimmer"}, {1, "MRT_DepthOfFieldX"}, {2, "MRT_DepthOfFieldY"},
                                     {3, "MRT_GaussBlurX"},  {4, "MRT_GaussBlurY"},    {6, "MRT_EdgeDetect"},
                                     {5, "MRT_NightVision"}, {7, "MRT_Infrared"},      {8, "MRT_Magnify"}};

// uiSize is in bytes. Callers pass sizeof of the array itself, which a pointer to it would not
// give.
void SetMrtConstant(const char* pcName, uint32_t uiSize, const void* pvData) {
  NiShaderFactory::SetGlobalValue(NiFixedString(pcName), uiSize, pvData);
}

// Function name and line are the same for each message, so pcWhat has to tell them apart.
void MrtAssert(const char* pcWhat) { NiLogger(16, "[ASSERT](%s-%d) %s\n", "QdPostProcessMRT", __LINE__, pcWhat); }

// Gives null when creation fails. Callers put the result straight into an NiPointer, which then
// holds the reference.
NiRenderedTexture* MrtTexture(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiLayout, NiRenderer* pkRenderer) {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = uiLayout;
  return NiRenderedTexture::Create(uiWidth, uiHeight, pkRenderer, kPrefs);
}

}  // namespace

QdPostProcessMRT::QdPostProcessMRT() : QdIPostProcessEffect(true) {}

// The effect list has already called DestroyEffect before it deletes an effect; the second run
// finds an empty pass list and null pointers and does nothing more.
QdPostProcessMRT::~QdPostProcessMRT() { DestroyEffect(); }

bool QdPostProcessMRT::CreateEffect() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  // Tested before anything is created, since the passes hand their picture on in floating-point
  // textures. A missing renderer ends in the same message.
  if (!pkRenderer || FAILED(pkRenderer->CheckTextureFormat(D3DUSAGE_RENDERTARGET, D3DFMT_A16B16G16R16F))) {
    NiMessageBox("This hardware does not have the ability to create a floating point render target, which this "
                 "sample requires.",
                 "Error - Incompatible Hardware");
    return false;
  }
  NiRenderTargetGroup* pkDefault = pkRenderer->GetDefaultRenderTargetGroup();
  const uint32_t w = pkDefault->GetWidth(0);
  const uint32_t h = pkDefault->GetHeight(0);
  CreateRenderedTextures(w, h);
  for (const MrtPassRow& kRow : kMrtPasses) {
    // Each pass starts disabled, so until one is switched on a frame is a plain copy. A pass whose
    // material is missing is logged but keeps its place, so indices still match the table.
    m_kPasses.push_back(MRTShader{kRow.iType, CreateShaderMaterial(kRow.pcShader), kRow.pcShader, false});
    if (!m_kPasses.back().m_spMaterial) MrtAssert(kRow.pcShader);
  }
  m_spPassThroughMaterial = CreateShaderMaterial("MRT_PassThrough");
  if (!m_spPassThroughMaterial) MrtAssert("MRT_PassThrough");
  if (!CreateScreenQuad()) return false;
  CreateShaderTextures();
  m_bShowAux = false;
  // The edge kernel steps a texel of the targets; the blurs step by the
  // client's window size.
  const QdOskavel::ClientSize kClient = QdOskavel::GetClientSize();
  const auto W = static_cast<uint32_t>(kClient.iWidth), H = static_cast<uint32_t>(kClient.iHeight);
  WriteKernels(w, h, W, H);
  UpdateBlurDiagonalCoeffs(W, H);
  return true;
}

void QdPostProcessMRT::CreateRenderedTextures(uint32_t uiWidth, uint32_t uiHeight) {
  // Only logged; creation goes on with the size as given. 1920x1080 passes, while 1366 leaves a
  // remainder of 6.
  if (uiWidth % 8 || uiHeight % 8) MrtAssert("uiWidth % 8 == 0 && uiHeight % 8 == 0");
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  m_spMRTColorsTexture = MrtTexture(uiWidth, uiHeight, kMrtLayoutFloat, pkRenderer);
  m_spMRTNormPosTexture = MrtTexture(uiWidth, uiHeight, kMrtLayoutFloat, pkRenderer);
  m_spAuxTexture = MrtTexture(uiWidth, uiHeight, kMrtLayoutTrue, pkRenderer);
  // No target is built unless all three textures exist, as the code below uses their buffers
  // unchecked.
  if (!m_spMRTColorsTexture || !m_spMRTNormPosTexture || !m_spAuxTexture) {
    MrtAssert("rendered textures");
    return;
  }
  NiPointer<Ni2DBuffer> spDepth = pkRenderer->GetDefaultRenderTargetGroup()->GetDepthStencilBuffer();
  m_spMRTTarget = NiRenderTargetGroup::Create(2, pkRenderer);
  if (!m_spMRTTarget) return;
  m_spMRTTarget->AttachBuffer(m_spMRTColorsTexture->GetBuffer(), 0);
  m_spMRTTarget->AttachBuffer(m_spMRTNormPosTexture->GetBuffer(), 1);
  m_spMRTTarget->AttachDepthStencilBuffer(spDepth);
  // The default target's depth buffer may not go with these colour buffers. This can be tested
  // only once all are attached; if the group is invalid, a depth buffer made to match the colour
  // texture replaces it.
  if (!NiRenderTargetGroup::IsValid(m_spMRTTarget)) {
    spDepth = NiDepthStencilBuffer::CreateCompatible(m_spMRTColorsTexture->GetBuffer(), pkRenderer);
    m_spMRTTarget->AttachDepthStencilBuffer(spDepth);
  }
  // spDepth now holds whichever depth buffer was attached last, and the two groups below share it
  // with the scene's group.
  auto* pkDepth = static_cast<NiDepthStencilBuffer*>(static_cast<Ni2DBuffer*>(spDepth));
  m_spAuxTarget = NiRenderTargetGroup::Create(m_spAuxTexture->GetBuffer(), pkRenderer, pkDepth);
  // The colour texture gets a second group to itself so that a pass can write to it alone. Writing
  // through m_spMRTTarget would also clear the second scene texture, which the passes read.
  m_spColorsTarget = NiRenderTargetGroup::Create(m_spMRTColorsTexture->GetBuffer(), pkRenderer, pkDepth);
}

bool QdPostProcessMRT::CreateScreenQuad() {
  // Only the texturing property of "Plane01" is used from this file. An unreadable or empty file
  // fails the whole effect, whereas a missing plane is just logged.
  NiNIFStream kStream;
  if (!kStream.Load("../Data/noise.nif") || kStream.GetObjectCount() == 0) return false;
  auto* pkRoot = NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
  NiAVObject* pkPlane = pkRoot ? pkRoot->FindByName(NiFixedString("Plane01")) : nullptr;
  NiProperty* pkTexturing = pkPlane ? pkPlane->FindProperty(NiProperty::TEXTURING) : nullptr;
  if (!pkTexturing) MrtAssert("Plane01 texturing");
  // The leading :: selects the free function; the bare name would mean this method.
  m_spQuad = ::CreateScreenQuad();
  // Without the plane's texturing the quad draws with what it has.
  if (pkTexturing) m_spQuad->AttachProperty(pkTexturing);
  // A newly attached property takes effect on the quad only after these updates.
  m_spQuad->UpdateEffects();
  m_spQuad->UpdateProperties();
  return true;
}

void QdPostProcessMRT::CreateShaderTextures() {
  m_spIRTexture = QdNifMan::Instance().GetTexture("../Data/Sahders/Textures/IRRamp.bmp");
  if (!m_spIRTexture) MrtAssert("IRRamp.bmp");
}

void QdPostProcessMRT::WriteKernels(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiClientWidth,
                                    uint32_t uiClientHeight) {
  const auto w = static_cast<float>(uiWidth), h = static_cast<float>(uiHeight);
  // The four direct neighbours of a texel in texture coordinates. At 800x600 the steps are 0.00125
  // across and about 0.00167 down.
  const NiPoint2 akEdge[4] = {NiPoint2(0.0f, 1.0f / h), NiPoint2(1.0f / w, 0.0f), NiPoint2(0.0f, -1.0f / h),
                              NiPoint2(-1.0f / w, 0.0f)};
  SetMrtConstant("g_vEdgeDetectTexelKernel", sizeof(akEdge), akEdge);
  const auto W = static_cast<float>(uiClientWidth), H = static_cast<float>(uiClientHeight);
  NiPoint2 akBlurX[13], akBlurY[13];
  // Thirteen taps, with k shifted by 6 to index from 0; entry 6 is the centre with no offset. At a
  // width of 1200 the outermost taps lie 0.005 to either side.
  for (int k = -6; k <= 6; ++k) {
    akBlurX[k + 6] = NiPoint2(static_cast<float>(k) / W, 0.0f);
    akBlurY[k + 6] = NiPoint2(0.0f, static_cast<float>(k) / H);
  }
  SetMrtConstant("g_vBlurTexelKernelX", sizeof(akBlurX), akBlurX);
  SetMrtConstant("g_vBlurTexelKernelY", sizeof(akBlurY), akBlurY);
  const float fShimmer = 5.0f;
  SetMrtConstant("g_fShimmerBrightness", sizeof(fShimmer), &fShimmer);
}

// Builds a five-tap blur from the centre and the four diagonal neighbours, one pixel of the given
// size away, and publishes its offsets and weights.
void QdPostProcessMRT::UpdateBlurDiagonalCoeffs(uint32_t uiWidth, uint32_t uiHeight) {
  NiPoint2 akOffsets[5];
  NiColorA akWeights[5];
  float fTotal = 0.0f;
  int iTap = 0;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      // Of the nine pairs, only (-1,-1), (-1,1), (0,0), (1,-1) and (1,1) pass. That is exactly the
      // five entries the arrays hold, so widening the loops means enlarging the arrays.
      if (std::abs(i) != std::abs(j)) continue;
      const auto fI = static_cast<float>(i), fJ = static_cast<float>(j);
      akOffsets[iTap] = NiPoint2(fI / static_cast<float>(uiWidth), fJ / static_cast<float>(uiHeight));
      const float g = BloomKernel::GaussianWeight(fI, fJ, 1.0f);
      akWeights[iTap++] = NiColorA(g, g, g, g);
      fTotal += g;
    }
  }
  // Scaled to add up to 1, so the blur neither brightens nor darkens. Raw weights of 2, 1, 1, 1
  // and 1 would become one third and four times one sixth.
  for (NiColorA& kWeight : akWeights) {
    const float g = kWeight.r / fTotal;
    kWeight = NiColorA(g, g, g, g);
  }
  SetMrtConstant("g_vBlurDiagonalOffsets", sizeof(akOffsets), akOffsets);
  SetMrtConstant("g_vBlurDiagonalWeights", sizeof(akWeights), akWeights);
}

void QdPostProcessMRT::DestroyEffect() {
  m_kPasses.clear();
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  auto* pkDX9 = NiDynamicCast<NiDX9Renderer>(pkRenderer);
  // The scratch texture is in the list although it exists only if RenderFrame needed one.
  for (NiPointer<NiRenderedTexture>* pspTexture :
       {&m_spMRTColorsTexture, &m_spMRTNormPosTexture, &m_spAuxTexture, &m_spTempTexture}) {
    // The renderer's data has to be purged while the texture is still referenced; without a DX9
    // renderer the reference is simply dropped.
    if (*pspTexture && pkDX9) pkDX9->PurgeTextureRendererData(*pspTexture);
    *pspTexture = nullptr;
  }
  m_spMRTTarget = nullptr;
  m_spAuxTarget = nullptr;
  m_spTempTarget = nullptr;
  m_spColorsTarget = nullptr;
}

NiRenderTargetGroup* QdPostProcessMRT::GetRenderTargetGroup() { return m_spMRTTarget; }

NiRenderedTexture* QdPostProcessMRT::GetRenderedTexture() { return m_spMRTColorsTexture; }

// Even draws read the colour texture and odd ones the scratch texture, each writing to the other,
// and the last goes to the output if it can. Three passes run colours to scratch, scratch to
// colours, colours to output.
std::vector<QdPostProcessMRT::Draw> QdPostProcessMRT::PlanFrame(bool bOutputTexture) const {
  std::vector<int32_t> kEnabled;
  for (size_t i = 0; i < m_kPasses.size(); ++i)
    if (m_kPasses[i].bEnabled) kEnabled.push_back(static_cast<int32_t>(i));
  const size_t n = kEnabled.size();
  // With an output texture, scratch and output are the same texture, so a last pass that reads
  // scratch cannot write to the output. This happens for an even count: with two passes, the
  // second writes back to the colours and a plain copy follows. With no pass enabled, the copy is
  // all there is.
  const bool bFinalCopy = n == 0 || (bOutputTexture && n % 2 == 0);
  std::vector<Draw> kPlan;
  for (size_t k = 0; k < n; ++k) {
    const bool bEven = k % 2 == 0;
    const bool bLast = k + 1 == n;
    const Target eTarget = bLast && !bFinalCopy ? WRITE_OUTPUT : (bEven ? WRITE_SCRATCH : WRITE_COLOURS);
    // A target is left open only for the post-effect list to close.
    kPlan.push_back(Draw{kEnabled[k], bEven ? READ_COLOURS : READ_SCRATCH, eTarget, !bLast || bFinalCopy || m_bShowAux});
  }
  // The auxiliary picture takes the place of the final copy, as it would cover the output anyway.
  // Pass -1 stands for the pass-through material.
  if (m_bShowAux)
    kPlan.push_back(Draw{-1, READ_AUX, WRITE_OUTPUT, false});
  else if (bFinalCopy)
    kPlan.push_back(Draw{-1, READ_COLOURS, WRITE_OUTPUT, false});
  return kPlan;
}

void QdPostProcessMRT::RenderFrame(float, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                                   NiRenderedTexture* pkOutputTexture) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  if (!pkEngine || !m_spQuad) return;
  NiTexture* pkScratch = pkOutputTexture;
  NiRenderTargetGroup* pkScratchTarget = pkOutput;
  // Given an output texture, the next effect's input doubles as scratch. The default target comes
  // without one, so a scratch texture of its size is made on first use and kept until
  // DestroyEffect.
  if (!pkOutputTexture) {
    if (!m_spTempTexture) {
      NiRenderTargetGroup* pkDefault = pkEngine->GetDefaultRenderTargetGroup();
      m_spTempTexture = MrtTexture(pkDefault->GetWidth(0), pkDefault->GetHeight(0), kMrtLayoutFloat, pkEngine);
      if (m_spTempTexture)
        m_spTempTarget = NiRenderTargetGroup::Create(m_spTempTexture->GetBuffer(), pkEngine, true, true);
    }
    pkScratch = m_spTempTexture;
    pkScratchTarget = m_spTempTarget;
  }
  // Each draw clears its target, and this is the colour it clears to.
  pkEngine->SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
  for (const Draw& kDraw : PlanFrame(pkOutputTexture != nullptr)) {
    // eSource and eTarget index these two arrays, so the entries must stay in the order of their
    // enum values.
    NiTexture* apkSources[] = {m_spMRTColorsTexture, pkScratch, m_spAuxTexture};
    NiRenderTargetGroup* apkTargets[] = {pkScratchTarget, m_spColorsTarget, pkOutput};
    NiMaterial* pkMaterial =
        kDraw.iPass >= 0 ? m_kPasses[static_cast<size_t>(kDraw.iPass)].m_spMaterial : m_spPassThroughMaterial;
    DrawPostProcess(*pkRenderer, apkSources[kDraw.eSource], pkMaterial, apkTargets[kDraw.eTarget], kDraw.bEnd);
  }
}

void QdPostProcessMRT::DrawPostProcess(QdRenderer& kRenderer, NiTexture* pkInput, NiMaterial* pkMaterial,
                                       NiRenderTargetGroup* pkTarget, bool bEnd) {
  // Null if the quad has no texturing property; the loop then does nothing and the quad draws with
  // what it has.
  auto* pkTexturing = static_cast<NiTexturingProperty*>(m_spQuad->FindProperty(NiProperty::TEXTURING));
  NiTexture* apkMaps[] = {pkInput, m_spMRTNormPosTexture, m_spAuxTexture, m_spIRTexture};
  for (uint32_t i = 0; i < 4 && pkTexturing; ++i) {
    // An existing slot only has its texture swapped, and a map is created just for an empty one.
    // Clamping keeps taps beyond the edge from wrapping round to the opposite side.
    if (NiTexturingProperty::ShaderMap* pkMap = pkTexturing->GetShaderMapAt(i))
      pkMap->SetTexture(apkMaps[i]);
    else
      pkTexturing->SetShaderMapAt(i, new NiTexturingProperty::ShaderMap(apkMaps[i], 0,
                                                                        NiTexturingProperty::CLAMP_S_CLAMP_T,
                                                                        NiTexturingProperty::FILTER_NEAREST, 0));
  }
  // The quad is shared by the passes, so its active material is put back after the draw. The smart
  // pointer holds it meanwhile; a negative index means none was active, and null is restored.
  const int32_t iSaved = m_spQuad->GetActiveMaterialIndex();
  NiPointer<NiMaterial> spSaved =
      iSaved >= 0 ? m_spQuad->GetMaterialSlot(static_cast<uint32_t>(iSaved)).GetMaterial() : nullptr;
  m_spQuad->SetActiveMaterial(pkMaterial);
  kRenderer.BeginUsingRenderTargetGroup(pkTarget, kMrtClearAll);
  kRenderer.SetScreenSpaceCameraData(nullptr);
  m_spQuad->RenderImmediate(kRenderer.GetRenderer());
  // Left open after the frame's last draw, so that QdPostProcess::Render finds an active group to
  // end and can return that result.
  if (bEnd) kRenderer.EndUsingRenderTargetGroup();
  m_spQuad->SetActiveMaterial(spSaved);
}
