/*
 * Adds how far a rigid body moved between its older and newer pose to kMovingObjectDelta; any
 * other source is refused with false.
 */
#include "client/actor/QdActor.h"
#include "engine/physics/NiPhysXRigidBodySrc.h"

bool QdActor::ApplyMovingObject_OnEnter(const NiPhysXSrc* pkSource) {
  const auto* pkBody = NiDynamicCast<const NiPhysXRigidBodySrc>(pkSource);
  if (pkBody == nullptr) return false;
  const NxVec3& kNow = pkBody->GetNewerPose().t;
  const NxVec3& kBefore = pkBody->GetOlderPose().t;
  m_kPhysics.kMovingObjectDelta += NiPoint3(kNow.x - kBefore.x, kNow.y - kBefore.y, kNow.z - kBefore.z);
  return true;
}
