// Moving platforms under the actor: the ridable map object found below
// after each step, which then carries the actor, and the snap that keeps
// the actor on its top while it sinks under it.
#include <cmath>

#include "client/actor/ActorPhysics.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdObject.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"

namespace {

// Collision group 12: the shapes of moving platforms.
constexpr uint32_t kRideGroupMask = 0x1000;
constexpr float kRideRayLength = 100.0f;
constexpr float kSnapRayLength = 10000.0f;
// The capsule's centre above the platform's top; within it the actor is on
// the platform.
constexpr float kRideHeight = 25.0f;

NiPoint3 Below(NxScene& kScene, const NiPoint3& kFrom, float fLength, NxShapesType eType, NxShape** ppkShape) {
  NxRay kRay;
  kRay.orig = NxVec3(kFrom.x, kFrom.y, kFrom.z);
  kRay.dir = NxVec3(0, 0, -1);
  NxRaycastHit kHit;
  NxShape* pkShape =
      kScene.raycastClosestShape(kRay, eType, kHit, kRideGroupMask, fLength, NX_RAYCAST_SHAPE | NX_RAYCAST_IMPACT);
  if (ppkShape != nullptr) *ppkShape = pkShape;
  return pkShape != nullptr ? NiPoint3(kHit.worldImpact.x, kHit.worldImpact.y, kHit.worldImpact.z) : kFrom;
}

}  // namespace

QdObject* ActorPhysics::GetMovingObject() const {
  return m_kMovingObject.IsNull() ? nullptr : dynamic_cast<QdObject*>(QdActor::FindRegisteredActor(m_kMovingObject));
}

uint32_t ActorPhysics::SnapToMovingObject(NiPoint3& kPos) {
  NxScene* pkScene = GetNxScene();
  if (pkScene == nullptr || bFreeMove || kMovingDelta.z >= 0.0f || GetMovingObject() == nullptr) return 0;
  NxShape* pkShape = nullptr;
  const NiPoint3 kImpact = Below(*pkScene, kPos, kSnapRayLength, NX_ALL_SHAPES, &pkShape);
  if (pkShape == nullptr || std::fabs(kPos.z - kImpact.z) >= kRideHeight) return 0;
  kPos.z = kImpact.z + kRideHeight;
  PlaceController(kPos);
  return NXCC_COLLISION_DOWN;
}

void ActorPhysics::CheckRideOnObject() {
  NxScene* pkScene = GetNxScene();
  if (pkScene == nullptr) return;
  NiPoint3 kPos;
  GetControllerPos(true, kPos);
  const float fFloorZ = kFloorRaycastHit.worldImpact.z;
  if (!bMeetFloor && std::fabs(fFloorZ - kPos.z) >= kRideHeight) return;
  NxShape* pkShape = nullptr;
  Below(*pkScene, kPos, kRideRayLength, NX_DYNAMIC_SHAPES, &pkShape);
  // Platform shapes carry their world object.
  auto* pkFound =
      pkShape != nullptr ? dynamic_cast<QdObject*>(static_cast<QdIWorldObject*>(pkShape->userData)) : nullptr;
  QdObject* pkOld = GetMovingObject();
  if (pkOld != pkFound && !m_kMovingObject.IsNull()) {
    if (pkOld != nullptr) pkOld->RemoveRider(&m_kOwner);
    m_kMovingObject = Kt::GUID();
  }
  if (pkFound != nullptr && pkFound != pkOld && pkFound->AddRider(&m_kOwner)) m_kMovingObject = pkFound->GetPilotGuid();
}
