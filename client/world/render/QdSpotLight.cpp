#include "client/world/render/QdSpotLight.h"

#include <memory>

#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiPixelFormatDesc.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

constexpr float kSpotCameraDistance = 5000.0f;
constexpr uint32_t kSpotClearAll = 7;

}  // namespace

QdSpotLight::QdSpotLight() : m_spCamera(new NiCamera), m_spScene(new NiNode) {
  m_spCamera->SetTranslate(NiPoint3(0.0f, 0.0f, 5000.0f));
  m_spCamera->Update(0.0f);
  NiViewFrustum kFrustum = m_spCamera->GetViewFrustum();
  kFrustum.m_fNear = 100.0f;
  kFrustum.m_fFar = 10000.0f;
  m_spCamera->SetViewFrustum(kFrustum);
}

QdSpotLight* QdSpotLight::Create(NiDX9Renderer* pkRenderer, uint32_t uiSizeExponent) {
  if (!pkRenderer || uiSizeExponent > 15) return nullptr;
  std::unique_ptr<QdSpotLight> pkLight(new QdSpotLight);
  pkLight->m_spRenderer = pkRenderer;
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eAlphaFmt = 2;
  NiRenderTargetGroup* pkDefault = pkRenderer->GetDefaultRenderTargetGroup();
  Ni2DBuffer* pkBack = pkDefault ? pkDefault->GetBuffer(0) : nullptr;
  const NiPixelFormatDesc* pkFormat =
      pkBack && pkBack->GetRendererData() ? pkBack->GetRendererData()->GetPixelFormat() : nullptr;
  if (pkFormat && pkFormat->GetBitsPerPixel() == 16) kPrefs.m_ePixelLayout = 1;
  const uint32_t uiSide = 1u << uiSizeExponent;
  pkLight->m_spTexture = NiRenderedTexture::Create(uiSide, uiSide, pkRenderer, kPrefs);
  if (!pkLight->m_spTexture) return nullptr;
  pkLight->m_spRenderTarget = NiRenderTargetGroup::Create(pkLight->m_spTexture->GetBuffer(), pkRenderer, true, true);
  NiTextureEffect* pkEffect = new NiTextureEffect;
  pkLight->m_spTextureEffect = pkEffect;
  pkEffect->SetEffectTexture(pkLight->m_spTexture);
  pkEffect->SetTextureFilter(NiTexturingProperty::FILTER_BILERP);
  pkEffect->SetTextureClamp(NiTexturingProperty::CLAMP_S_CLAMP_T);
  pkEffect->SetTextureType(NiTextureEffect::PROJECTED_LIGHT);
  pkEffect->SetTextureCoordGen(NiTextureEffect::WORLD_PARALLEL);
  pkEffect->Update(0.0f);
  pkRenderer->SetBackgroundColor(NiColor(1.0f, 1.0f, 1.0f));
  return pkLight.release();
}

void QdSpotLight::SetDirection(const NiPoint3& kDirection) {
  m_kDirection = kDirection;
  m_kDirection.Unitize();
}

NiPoint3 QdSpotLight::UpAxisFor(const NiPoint3& d) {
  const float x2 = d.x * d.x;
  const float y2 = d.y * d.y;
  const float z2 = d.z * d.z;
  if (y2 > x2) return x2 > z2 ? NiPoint3(0, 0, 1) : NiPoint3(1, 0, 0);
  return y2 > z2 ? NiPoint3(0, 0, 1) : NiPoint3(0, 1, 0);
}

void QdSpotLight::Render(float fTime) {
  if (!m_spRenderer || !m_spScene || !m_spTexture || !m_spTextureEffect || !m_spRenderTarget) return;
  if (!m_spTextureEffect->GetSwitch() || m_spScene->GetChildCount() == 0) return;
  m_spScene->Update(fTime);
  PlaceCamera(fTime);
  // An empty or point-sized scene has nothing to project.
  if (m_spScene->GetWorldBound().m_fRadius <= 0.0f) return;
  m_spRenderer->SetBackgroundColor(m_kColor);
  m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderTarget, kSpotClearAll);
  NiCullAndDrawScene(m_spCamera, m_spScene, m_kCuller, &m_kVisibleArray);
  m_spRenderer->EndUsingRenderTargetGroup();
  UpdateProjection();
}

void QdSpotLight::PlaceCamera(float fTime) {
  const NiBound& kBound = m_spScene->GetWorldBound();
  const NiPoint3 kCentre = kBound.m_kCenter;
  m_spCamera->SetTranslate(kCentre - m_kDirection * kSpotCameraDistance);
  m_spCamera->Update(fTime);
  m_spCamera->LookAtWorldPoint(kCentre, UpAxisFor(m_kDirection));
  m_spCamera->Update(fTime);
  const float fDistance = (kCentre - m_spCamera->GetWorldTranslate()).Length();
  if (fDistance <= 0.0f) return;
  const float t = kBound.m_fRadius / fDistance * 1.05f;
  NiViewFrustum kFrustum = m_spCamera->GetViewFrustum();
  kFrustum.m_fLeft = -t;
  kFrustum.m_fRight = t;
  kFrustum.m_fTop = t;
  kFrustum.m_fBottom = -t;
  m_spCamera->SetViewFrustum(kFrustum);
}

void QdSpotLight::UpdateProjection() {
  const float x = 2.1f * m_spScene->GetWorldBound().m_fRadius;
  const NiPoint3 r = m_spCamera->GetWorldRightVector() * (1.0f / x);
  const NiPoint3 u = -m_spCamera->GetWorldUpVector() * (1.0f / x);
  const NiPoint3 p = m_spCamera->GetWorldTranslate();
  NiMatrix3 kProjection(NiPoint3(r.x, u.x, 0.0f), NiPoint3(r.y, u.y, 0.0f), NiPoint3(r.z, u.z, 0.0f));
  m_spTextureEffect->SetModelProjectionMatrix(kProjection);
  m_spTextureEffect->SetModelProjectionTranslation(NiPoint3(0.5f - p.Dot(r), 0.5f - p.Dot(u), 0.0f));
  m_spTextureEffect->Update(0.0f);
}
