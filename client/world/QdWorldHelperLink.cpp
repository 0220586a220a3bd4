/*
 * Answers the drawing helpers' queries from the world it holds by reference, so a link must not
 * outlive that world. Time and the scene test pass straight through, while a ray is turned into
 * the physics library's types and its hit copied back into the helpers' own record.
 */
#include "client/world/QdWorldHelperLink.h"

#include "client/world/QdWorld.h"

float QdWorldHelperLink::GetAccumTime() const { return m_kWorld.GetAccumTime(); }

bool QdWorldHelperLink::HasPhysicsScene() const { return m_kWorld.GetPhysXScene() != nullptr; }

QdHelperWorld::RayHit QdWorldHelperLink::Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection,
                                                 uint32_t uiShapeKinds, uint32_t uiGroupMask, float fDistance,
                                                 uint32_t uiFlags) {
  // The direction goes on as given; its length is not normalised here.
  const NxRay kRay{NxVec3(kOrigin.x, kOrigin.y, kOrigin.z), NxVec3(kDirection.x, kDirection.y, kDirection.z)};
  NxRaycastHit kHit;
  RayHit kOut;
  if (m_kWorld.Raycast(kRay, static_cast<NxShapesType>(uiShapeKinds), kHit, uiGroupMask, fDistance, uiFlags) ==
      nullptr) {
    // On a miss the default-constructed result goes back and kHit is not read.
    return kOut;
  }
  kOut.pkShape = kHit.shape;
  kOut.kImpact = NiPoint3(kHit.worldImpact.x, kHit.worldImpact.y, kHit.worldImpact.z);
  kOut.kNormal = NiPoint3(kHit.worldNormal.x, kHit.worldNormal.y, kHit.worldNormal.z);
  kOut.auiValues[0] = kHit.faceID;
  kOut.auiValues[1] = kHit.internalFaceID;
  kOut.SetDistance(kHit.distance);
  kOut.usValue = kHit.materialIndex;
  kOut.uiValue = kHit.flags;
  return kOut;
}
