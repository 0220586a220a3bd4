/*
 * Makes post effects by type number, owns those added and runs the active ones as a chain. A frame
 * calls BeginTarget, draws the scene and then calls Render. Both look up the active effects afresh
 * through NextActive, so switching an effect between the two calls can leave the scene in a target
 * that nothing reads.
 */
#include "client/world/render/QdPostProcess.h"

#include <array>

#include "client/world/render/BrightBloom.h"
#include "client/world/render/HDRScene.h"
#include "client/world/render/QdDepthOfField.h"
#include "client/world/render/QdFSAA2.h"
#include "client/world/render/QdIPostProcessEffect.h"
#include "client/world/render/QdRadialBlur.h"
#include "client/world/render/QdRenderer.h"

namespace {

// Effect types index the factory table directly, so this must stay one above the highest type
// number.
constexpr int32_t kPostEffectTypeCount = 6;

// Built on first use, so a factory can be registered during static initialisation too. Rows not
// set here are null.
std::array<QdPostProcess::EffectFactory, kPostEffectTypeCount>& PostEffectFactories() {
  static std::array<QdPostProcess::EffectFactory, kPostEffectTypeCount> s_kFactories = [] {
    std::array<QdPostProcess::EffectFactory, kPostEffectTypeCount> kRows{};
    kRows[QdIPostProcessEffect::FSAA] = &CreateFSAA2Effect;
    kRows[QdIPostProcessEffect::DEPTH_OF_FIELD] = &CreateDepthOfFieldEffect;
    return kRows;
  }();
  return s_kFactories;
}

// The effects of this library; the others come from registered factories.
// MRT effects are never made by type.
bool IsOwnPostEffect(int32_t iType) {
  // Factories registered for these types are ignored. MRT is among them, which keeps its row null.
  return iType == QdIPostProcessEffect::HDR || iType == QdIPostProcessEffect::BLOOM ||
         iType == QdIPostProcessEffect::RADIAL_BLUR || iType == QdIPostProcessEffect::MRT;
}

QdIPostProcessEffect* MakeOwnPostEffect(int32_t iType) {
  switch (iType) {
    case QdIPostProcessEffect::HDR:
      return new HDRScene;
    case QdIPostProcessEffect::BLOOM:
      return new BrightBloom(true);
    case QdIPostProcessEffect::RADIAL_BLUR:
      return new QdRadialBlur;
    default:
      return nullptr;
  }
}

}  // namespace

QdPostProcess::~QdPostProcess() { RemoveAll(); }

void QdPostProcess::RegisterEffectFactory(int32_t iType, EffectFactory pfnFactory) {
  if (iType >= 0 && iType < kPostEffectTypeCount && !IsOwnPostEffect(iType))
    PostEffectFactories()[static_cast<size_t>(iType)] = pfnFactory;
}

bool QdPostProcess::AddEffectByType(int32_t iType) {
  if (iType < 0 || iType >= kPostEffectTypeCount || iType == QdIPostProcessEffect::MRT) return false;
  QdIPostProcessEffect* pkEffect = MakeOwnPostEffect(iType);
  if (!pkEffect) {
    if (EffectFactory pfnFactory = PostEffectFactories()[static_cast<size_t>(iType)]) pkEffect = pfnFactory();
  }
  if (!pkEffect) return false;
  // The list takes ownership only on success, so a refused effect is deleted here. Someone calling
  // AddEffect directly still owns the effect after false.
  if (AddEffect(pkEffect)) return true;
  delete pkEffect;
  return false;
}

bool QdPostProcess::AddEffect(QdIPostProcessEffect* pkEffect) {
  if (!pkEffect || !pkEffect->CreateEffect()) return false;
  // Counted by hand because reserve may allocate more than it is asked for. The fifth effect
  // raises it from 4 to 8.
  if (m_kEffects.size() == m_uiCapacity) {
    m_uiCapacity = m_uiCapacity ? m_uiCapacity * 2 : 1;
    m_kEffects.reserve(m_uiCapacity);
  }
  m_kEffects.push_back(pkEffect);
  return true;
}

QdIPostProcessEffect* QdPostProcess::GetEffect(int32_t iType) const {
  for (QdIPostProcessEffect* pkEffect : m_kEffects)
    if (pkEffect->GetEffectType() == iType) return pkEffect;
  return nullptr;
}

// The search includes stFrom itself: BeginTarget starts at 0, Render one past the current effect.
QdIPostProcessEffect* QdPostProcess::NextActive(size_t stFrom) const {
  for (size_t i = stFrom; i < m_kEffects.size(); ++i)
    if (m_kEffects[i]->IsActive()) return m_kEffects[i];
  return nullptr;
}

void QdPostProcess::BeginTarget(float, QdRenderer* pkRenderer, uint32_t uiClearMode) {
  if (!pkRenderer) return;
  if (QdIPostProcessEffect* pkFirst = NextActive(0))
    pkRenderer->BeginUsingRenderTargetGroup(pkFirst->GetRenderTargetGroup(), uiClearMode);
  else
    pkRenderer->BeginUsingDefaultRenderTargetGroup(uiClearMode);
}

bool QdPostProcess::Render(float fFrameTime, QdRenderer* pkRenderer) {
  if (!pkRenderer) return false;
  NiRenderTargetGroup* pkDefault = pkRenderer->GetDefaultRenderTargetGroup();
  for (size_t i = 0; i < m_kEffects.size(); ++i) {
    QdIPostProcessEffect* pkEffect = m_kEffects[i];
    if (!pkEffect->IsActive()) continue;
    // Closes the target BeginTarget opened, or one the previous effect left open, before this
    // effect binds its own.
    if (pkRenderer->IsRenderTargetGroupActive()) pkRenderer->EndUsingRenderTargetGroup();
    QdIPostProcessEffect* pkNext = NextActive(i + 1);
    // With A and C active and B between them inactive, A draws into C's target and C into the
    // default one.
    if (pkNext)
      pkEffect->RenderFrame(fFrameTime, pkRenderer, pkNext->GetRenderTargetGroup(), pkNext->GetRenderedTexture());
    else
      pkEffect->RenderFrame(fFrameTime, pkRenderer, pkDefault, nullptr);
  }
  // Still open here is the scene's own target when no effect was active, or one the last effect
  // left open.
  return pkRenderer->IsRenderTargetGroupActive() && pkRenderer->EndUsingRenderTargetGroup();
}

void QdPostProcess::RemoveAll() {
  for (QdIPostProcessEffect* pkEffect : m_kEffects) {
    pkEffect->DestroyEffect();
    delete pkEffect;
  }
  // Clearing a vector keeps its storage, so m_uiCapacity stays as it is.
  m_kEffects.clear();
}
