// What a shine stone draws: culled by the current camera while it waits,
// and its attached particles drawn by itself.
#include "client/world/QdShineStone.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"

namespace {

// Margin around the stone's position, which is tested as a sphere of this radius.
constexpr float kStoneCullRadius = 100.0f;

// A distance of -100 or less from any one plane puts the whole sphere behind it. A centre 99
// behind still counts as in view.
bool OutsideView(const NiFrustumPlanes& kPlanes, const NiPoint3& kCenter) {
  for (uint32_t i = 0; i < NiFrustumPlanes::MAX_PLANES; ++i) {
    if (kPlanes.GetPlane(i).Distance(kCenter) <= -kStoneCullRadius) return true;
  }
  return false;
}

}  // namespace

void QdShineStone::UpdateDown(float fTime, bool bUpdateControllers) {
  const QdRenderer* pkRenderer = QdRenderer::Instance();
  const NiPoint3& kAt = GetWorldTranslate();
  // A stone whose world position is still the origin goes on to the base update, which can then
  // work out its real place. A collected stone goes on too, so its animation is not frozen out of
  // view.
  if (kAt != NiPoint3(0.0f, 0.0f, 0.0f) && m_iState == STATE_IDLE && pkRenderer != nullptr &&
      pkRenderer->GetCamera() != nullptr && OutsideView(pkRenderer->GetFrustumPlanes(), kAt)) {
    SetAppCulled(true);
    return;
  }
  SetAppCulled(false);
  QdIWorldObject::UpdateDown(fTime, bUpdateControllers);
}

void QdShineStone::DrawImmediate(NiRenderer*, NiCamera*, int32_t) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (pkRenderer == nullptr) return;
  for (const auto& kEntry : GetAttachedObjects()) {
    auto* pkParticle = dynamic_cast<QdParticle*>(static_cast<NiAVObject*>(kEntry.second));
    if (pkParticle == nullptr || !pkParticle->IsZTest()) continue;
    pkParticle->SetAppCulled(false);
    pkRenderer->CullAndDraw(pkParticle);
    // Hidden again after its own draw, so that an ordinary pass over the scene does not draw it a
    // second time.
    pkParticle->SetAppCulled(true);
  }
}
