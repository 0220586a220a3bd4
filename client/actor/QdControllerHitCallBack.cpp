/*
 * Keeps the latest contact whose direction is exactly (0, 0, -1); other contacts leave the record
 * unchanged.
 */
#include "client/actor/QdControllerHitCallBack.h"

NxControllerAction QdControllerHitCallBack::onShapeHit(const NxControllerShapeHit& kHit) {
  const bool bDownward = kHit.dir.x == 0.0f && kHit.dir.y == 0.0f && kHit.dir.z == -1.0f;
  if (m_pkRecord != nullptr && bDownward) *m_pkRecord = kHit;
  return NX_ACTION_PUSH;
}
