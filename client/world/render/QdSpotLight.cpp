/*
 * Draws a set of objects from the light's side into a texture and keeps the projection of that
 * texture in step with the drawing. Create builds the texture, its target and the effect, and
 * objects come from the light's own scene or from the list of placed objects. Render needs both
 * sources bounded first, because the bound places the camera, the camera culls and draws, and the
 * projection is then set from the same camera and bound.
 */
#include "client/world/render/QdSpotLight.h"

#include <algorithm>
#include <memory>

#include "client/world/render/ProjectorCamera.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDrawScene.h"

namespace {

constexpr uint32_t kSpotClearAll = 7;

}  // namespace

QdSpotLight::QdSpotLight() : m_spCamera(new NiCamera), m_spScene(new NiNode) {
  InitProjectorCamera(*m_spCamera);
}

QdSpotLight::~QdSpotLight() = default;

QdSpotLight* QdSpotLight::Create(NiDX9Renderer* pkRenderer, uint32_t uiSizeExponent) {
  // The limit keeps the shift below in range: exponent 10 gives a side of 1024, and 15, the
  // largest accepted, gives 32768.
  if (!pkRenderer || uiSizeExponent > 15) return nullptr;
  // The unique_ptr frees the half-built light on the early return below; on success release()
  // hands ownership to the caller.
  std::unique_ptr<QdSpotLight> pkLight(new QdSpotLight);
  pkLight->m_spRenderer = pkRenderer;
  const NiTexture::FormatPrefs kPrefs = ProjectorTexturePrefs(*pkRenderer);
  const uint32_t uiSide = 1u << uiSizeExponent;
  pkLight->m_spTexture = NiRenderedTexture::Create(uiSide, uiSide, pkRenderer, kPrefs);
  if (!pkLight->m_spTexture) return nullptr;
  pkLight->m_spRenderTarget = NiRenderTargetGroup::Create(pkLight->m_spTexture->GetBuffer(), pkRenderer, true, true);
  pkLight->m_spTextureEffect = new NiTextureEffect;
  SetupProjectorEffect(*pkLight->m_spTextureEffect, pkLight->m_spTexture, NiTextureEffect::PROJECTED_LIGHT);
  pkRenderer->SetBackgroundColor(NiColor(1.0f, 1.0f, 1.0f));
  return pkLight.release();
}

void QdSpotLight::SetDirection(const NiPoint3& kDirection) {
  m_kDirection = kDirection;
  m_kDirection.Unitize();
}

// Squares compare the components without their signs. The least aligned axis cannot be parallel to
// a nonzero direction, so it can serve as the camera's up. For (0, -1, 0), y2 is 1 and x2 and z2
// are 0, which gives the x axis.
NiPoint3 QdSpotLight::UpAxisFor(const NiPoint3& d) {
  const float x2 = d.x * d.x;
  const float y2 = d.y * d.y;
  const float z2 = d.z * d.z;
  if (y2 > x2) return x2 > z2 ? NiPoint3(0, 0, 1) : NiPoint3(1, 0, 0);
  return y2 > z2 ? NiPoint3(0, 0, 1) : NiPoint3(0, 1, 0);
}

void QdSpotLight::AddPlacedObject(NiAVObject* pkObject) {
  if (pkObject == nullptr || HasPlacedObject(pkObject)) return;
  // Purging here as well keeps departed objects from piling up while the effect is off, when
  // Render returns before its own purge.
  DropLeftObjects();
  m_kPlacedObjects.emplace_back(pkObject);
}

bool QdSpotLight::HasPlacedObject(const NiAVObject* pkObject) const {
  return std::any_of(m_kPlacedObjects.begin(), m_kPlacedObjects.end(),
                     [pkObject](const NiPointer<NiAVObject>& spObject) { return spObject == pkObject; });
}

void QdSpotLight::DropLeftObjects() {
  m_kPlacedObjects.erase(std::remove_if(m_kPlacedObjects.begin(), m_kPlacedObjects.end(),
                                        [](const NiPointer<NiAVObject>& spObject) {
                                          // The list's own reference keeps an object alive after
                                          // it leaves its scene, so the missing parent is the sign
                                          // that it has left.
                                          return spObject->GetParent() == nullptr;
                                        }),
                         m_kPlacedObjects.end());
}

NiBound QdSpotLight::DrawnBound() const {
  NiBound kBound;
  bool bAny = false;
  // The first part with a radius is copied, not merged, so that the default bound's centre has no
  // part in the result.
  auto kAdd = [&kBound, &bAny](const NiBound& kPart) {
    if (kPart.m_fRadius <= 0.0f) return;
    if (bAny) kBound.Merge(kPart);
    else kBound = kPart;
    bAny = true;
  };
  if (m_spScene->GetChildCount() > 0) kAdd(m_spScene->GetWorldBound());
  for (const NiPointer<NiAVObject>& spObject : m_kPlacedObjects) kAdd(spObject->GetWorldBound());
  return kBound;
}

void QdSpotLight::Render(float fTime) {
  if (!m_spRenderer || !m_spScene || !m_spTexture || !m_spTextureEffect || !m_spRenderTarget) return;
  if (!m_spTextureEffect->GetSwitch()) return;
  DropLeftObjects();
  if (m_spScene->GetChildCount() == 0 && m_kPlacedObjects.empty()) return;
  // Only the light's own scene is updated; placed objects are used with the world bounds they
  // already have.
  m_spScene->Update(fTime);
  const NiBound kBound = DrawnBound();
  PlaceCamera(kBound, fTime);
  // An empty or point-sized scene has nothing to project.
  if (kBound.m_fRadius <= 0.0f) return;
  m_spRenderer->SetBackgroundColor(m_kColor);
  m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderTarget, kSpotClearAll);
  // The scene's cull passes true to start the visible set afresh; the placed objects pass false
  // and add to it.
  NiCullIntoVisibleSet(m_spCamera, m_spScene, m_kCuller, m_kVisibleArray, true);
  for (const NiPointer<NiAVObject>& spObject : m_kPlacedObjects) {
    NiCullIntoVisibleSet(m_spCamera, spObject, m_kCuller, m_kVisibleArray, false);
  }
  NiDrawVisibleSet(m_spCamera, m_kVisibleArray);
  m_spRenderer->EndUsingRenderTargetGroup();
  UpdateProjection(kBound);
}

void QdSpotLight::PlaceCamera(const NiBound& kBound, float fTime) {
  PlaceProjectorCamera(*m_spCamera, kBound, m_kDirection, UpAxisFor(m_kDirection), fTime);
}

void QdSpotLight::UpdateProjection(const NiBound& kBound) {
  SetProjectorProjection(*m_spTextureEffect, *m_spCamera, kBound.m_fRadius);
}
