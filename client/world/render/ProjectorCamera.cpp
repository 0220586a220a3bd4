/*
 * Sets up a camera that looks along a light direction, and the projection from world space to its
 * texture. PlaceProjectorCamera must come before SetProjectorProjection, which reads the camera's
 * world axes and position.
 */
#include "client/world/render/ProjectorCamera.h"

#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiPixelFormatDesc.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiBound.h"

namespace {

// The depth range of 100 to 10000 set below leaves 4900 units in front of the centre looked at and
// 5000 behind it.
constexpr float kProjectorDistance = 5000.0f;

}  // namespace

void InitProjectorCamera(NiCamera& kCamera) {
  kCamera.SetTranslate(NiPoint3(0.0f, 0.0f, 5000.0f));
  kCamera.Update(0.0f);
  NiViewFrustum kFrustum = kCamera.GetViewFrustum();
  kFrustum.m_fNear = 100.0f;
  kFrustum.m_fFar = 10000.0f;
  kCamera.SetViewFrustum(kFrustum);
}

NiTexture::FormatPrefs ProjectorTexturePrefs(NiDX9Renderer& kRenderer) {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eAlphaFmt = 2;
  NiRenderTargetGroup* pkDefault = kRenderer.GetDefaultRenderTargetGroup();
  // A missing group, buffer, renderer data or format ends in a null format, which keeps the 32-bit
  // layout.
  Ni2DBuffer* pkBack = pkDefault ? pkDefault->GetBuffer(0) : nullptr;
  const NiPixelFormatDesc* pkFormat =
      pkBack && pkBack->GetRendererData() ? pkBack->GetRendererData()->GetPixelFormat() : nullptr;
  if (pkFormat && pkFormat->GetBitsPerPixel() == 16) kPrefs.m_ePixelLayout = 1;
  return kPrefs;
}

void SetupProjectorEffect(NiTextureEffect& kEffect, NiTexture* pkTexture, NiTextureEffect::TextureType eType) {
  kEffect.SetEffectTexture(pkTexture);
  kEffect.SetTextureFilter(NiTexturingProperty::FILTER_BILERP);
  kEffect.SetTextureClamp(NiTexturingProperty::CLAMP_S_CLAMP_T);
  kEffect.SetTextureType(eType);
  kEffect.SetTextureCoordGen(NiTextureEffect::WORLD_PARALLEL);
  kEffect.Update(0.0f);
}

void PlaceProjectorCamera(NiCamera& kCamera, const NiBound& kBound, const NiPoint3& kDirection, const NiPoint3& kUp,
                          float fTime) {
  const NiPoint3 kCentre = kBound.m_kCenter;
  kCamera.SetTranslate(kCentre - kDirection * kProjectorDistance);
  // Aiming works from the world position, so this update must come first; the second one carries
  // the new rotation into the world transform.
  kCamera.Update(fTime);
  kCamera.LookAtWorldPoint(kCentre, kUp);
  kCamera.Update(fTime);
  const float fDistance = (kCentre - kCamera.GetWorldTranslate()).Length();
  if (fDistance <= 0.0f) return;
  // The sides are slopes, half width over distance: radius 100 at distance 5000 gives 0.021, which
  // is 105 units at the centre.
  const float s = kBound.m_fRadius / fDistance * 1.05f;
  NiViewFrustum kFrustum = kCamera.GetViewFrustum();
  kFrustum.m_fLeft = -s;
  kFrustum.m_fRight = s;
  kFrustum.m_fTop = s;
  kFrustum.m_fBottom = -s;
  kCamera.SetViewFrustum(kFrustum);
}

bool SetProjectorProjection(NiTextureEffect& kEffect, const NiCamera& kCamera, float fRadius) {
  if (fRadius <= 0.0f) return false;
  // 2.1 is twice the 1.05 margin of PlaceProjectorCamera. With radius 100, a point 105 to the
  // right of the camera's axis gets 105 / 210 + 0.5 = 1, and one 105 to the left gets 0.
  const float fInverse = 1.0f / (2.1f * fRadius);
  const NiPoint3 r = kCamera.GetWorldRightVector() * fInverse;
  // Negated because texture rows run downwards: the top of the view maps to 0.
  const NiPoint3 u = -kCamera.GetWorldUpVector() * fInverse;
  const NiPoint3 p = kCamera.GetWorldTranslate();
  // Rows r, u and zero.
  kEffect.SetModelProjectionMatrix(NiMatrix3(NiPoint3(r.x, u.x, 0.0f), NiPoint3(r.y, u.y, 0.0f), NiPoint3(r.z, u.z, 0.0f)));
  kEffect.SetModelProjectionTranslation(NiPoint3(0.5f - p.Dot(r), 0.5f - p.Dot(u), 0.0f));
  kEffect.Update(0.0f);
  return true;
}
