/*
 * Forwards the effects' calls to the world it wraps, sending rays through a temporary
 * QdWorldHelperLink; it holds only a reference, so the world must outlive it.
 */
#include "client/world/QdWorldEffectLink.h"

#include "client/world/QdWorld.h"
#include "client/world/QdWorldHelperLink.h"

bool QdWorldEffectLink::Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, int32_t iShapeKind,
                                uint32_t uiGroupMask, float fDistance, uint32_t uiQueryFlags, RaycastHit& kHit) {
  const QdHelperWorld::RayHit kFound = QdWorldHelperLink(m_kWorld).Raycast(
      kOrigin, kDirection, static_cast<uint32_t>(iShapeKind), uiGroupMask, fDistance, uiQueryFlags);
  // A result without a shape is a miss, and kHit is then left untouched, so callers may read it
  // only after true.
  if (kFound.pkShape == nullptr) return false;
  kHit.kPoint = kFound.kImpact;
  kHit.kNormal = kFound.kNormal;
  return true;
}

NiCamera* QdWorldEffectLink::GetCamera() { return m_kWorld.GetCameraMan().GetCamera(); }

int32_t QdWorldEffectLink::AttachParticle(NiAVObject* pkObject, const NiPoint3& kPosition, float fScale) {
  return m_kWorld.AttachParticle(pkObject, kPosition, fScale);
}

void QdWorldEffectLink::DetachParticle(int32_t iSlot) { m_kWorld.DetachParticle(iSlot); }
