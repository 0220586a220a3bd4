/*
 * Makes a render-target texture, puts it on a geometry and has the subclass draw into it. Create
 * runs the whole path: check the renderer, make the texture, make the target, draw once. The steps
 * can also be called singly, with Adopt in place of CreateTexture, but CreateTarget must come
 * before RenderTo.
 */
#include "client/world/render/RenderedTexture.h"

#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"

namespace Lumvexa::Renderer {

void RenderedTexture::Release() {
  m_spTexture = nullptr;
  m_spTarget = nullptr;
}

bool RenderedTexture::CanRender(NiDX9Renderer* pkRenderer) {
  return pkRenderer && pkRenderer->IsInsideFrame() && !pkRenderer->IsRenderTargetGroupActive();
}

bool RenderedTexture::Create(NiDX9Renderer* pkRenderer, NiGeometry* pkGeometry, uint32_t uiWidth, uint32_t uiHeight,
                             const NiTexture::FormatPrefs& kPrefs, bool bScreenSpaceCamera,
                             const NiColorA& kClearColor, uint32_t uiClearFlags) {
  if (!CanRender(pkRenderer) || !pkGeometry) return false;
  if (!CreateTexture(pkRenderer, pkGeometry, uiWidth, uiHeight, kPrefs)) return false;
  CreateTarget(pkRenderer);
  RenderTo(pkRenderer, bScreenSpaceCamera, kClearColor, uiClearFlags);
  return true;
}

bool RenderedTexture::CreateTexture(NiDX9Renderer* pkRenderer, NiGeometry* pkGeometry, uint32_t uiWidth,
                                    uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs) {
  m_spTexture = NiRenderedTexture::Create(uiWidth, uiHeight, pkRenderer, kPrefs);
  // The old target was made from the previous texture's buffer, so it goes with it. RenderTo does
  // nothing until CreateTarget runs again.
  m_spTarget = nullptr;
  auto* pkTexturing = static_cast<NiTexturingProperty*>(pkGeometry->FindProperty(NiProperty::TEXTURING));
  if (!pkTexturing) {
    pkTexturing = new NiTexturingProperty;
    pkTexturing->SetBaseTexture(nullptr);
    pkGeometry->AttachProperty(pkTexturing);
    // The geometry draws with its gathered property state, which takes in a newly attached
    // property only on this update.
    pkGeometry->UpdateProperties();
  }
  pkTexturing->SetBaseTexture(m_spTexture);
  // Set for a property found on the geometry too, as it may carry another apply mode.
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  return m_spTexture != nullptr;
}

void RenderedTexture::Adopt(NiRenderedTexture* pkTexture) {
  m_spTexture = pkTexture;
  m_spTarget = nullptr;
}

void RenderedTexture::CreateTarget(NiDX9Renderer* pkRenderer) {
  // The group gets no depth buffer, so what covers what depends on the drawing order in
  // DrawContents.
  if (m_spTexture) m_spTarget = NiRenderTargetGroup::Create(m_spTexture->GetBuffer(), pkRenderer, static_cast<NiDepthStencilBuffer*>(nullptr));
}

void RenderedTexture::RenderTo(NiDX9Renderer* pkRenderer, bool bScreenSpaceCamera, const NiColorA& kClearColor,
                               uint32_t uiClearFlags) {
  if (!m_spTarget) return;
  NiColorA kPrevious;
  // The background colour is renderer-wide. It is saved here and put back on both paths, whether
  // or not the target could be bound.
  pkRenderer->GetBackgroundColor(kPrevious);
  pkRenderer->SetBackgroundColor(kClearColor);
  if (pkRenderer->BeginUsingRenderTargetGroup(m_spTarget, uiClearFlags)) {
    if (bScreenSpaceCamera) pkRenderer->SetScreenSpaceCameraData(nullptr);
    DrawContents(pkRenderer);
    pkRenderer->EndUsingRenderTargetGroup();
  }
  pkRenderer->SetBackgroundColor(kPrevious);
}

}  // namespace Lumvexa::Renderer
