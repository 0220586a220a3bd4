// The world's geometric questions against its physics scene: targets in a
// shape around or before a caster and in its sight, where a ray first
// hits, and where the floor lies under a point.
#include <algorithm>
#include <cmath>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/world/QdWorld.h"
#include "client/world/RayCheckShapes.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "engine/physics/NiPhysXTypes.h"
#include "platform/physics/NxShape.h"
#include "rules/units/CUnit.h"

namespace {

// Sizes the result arrays and is also the limit given to the overlap queries, so the two must stay
// equal. Shapes beyond the hundredth are not looked at.
constexpr uint32_t kMaxOverlaps = 100;
constexpr uint32_t kSightGroups = 1;
constexpr int32_t kStateStanding = 1;
constexpr int32_t kStateDown = 2;
constexpr int32_t kStateBlownUp = 4;

// The mask is made of bits: 5 accepts standing and blown-up actors and refuses one that is merely
// down. Standing means neither down nor blown up. An actor in both states passes if either bit is
// set, and a mask of 0 passes nobody.
bool PassesStateMask(const IActionActor& kActor, int32_t iMask) {
  const bool bDown = kActor.IsDownState();
  const bool bBlownUp = kActor.IsBlowUp();
  return (bDown && (iMask & kStateDown) != 0) || (bBlownUp && (iMask & kStateBlownUp) != 0) ||
         (!bDown && !bBlownUp && (iMask & kStateStanding) != 0);
}

// An object without a pilot or unit counts as not dead.
bool IsUnitDead(const QdIWorldObject& kObject) {
  const QdPilot* pkPilot = kObject.GetPilot();
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  return pkUnit != nullptr && pkUnit->IsDead();
}

// The index of the object's attack volume named like the shape; 0 when
// none is.
int32_t ABVIndexOf(const QdIWorldObject& kObject, const char* pcShapeName) {
  // 0 is also the index of the first volume, so a caller cannot tell a missing name from a match
  // there.
  if (pcShapeName == nullptr || *pcShapeName == '\0') return 0;
  for (int32_t i = 0; i < QdIWorldObjectBase::kMaxABVShapes; ++i) {
    const QdIWorldObjectBase::stABVShape* pkShape = kObject.GetABVShape(i);
    const char* pcTo = pkShape != nullptr ? static_cast<const char*>(pkShape->kTo) : nullptr;
    if (pcTo != nullptr && std::strcmp(pcTo, pcShapeName) == 0) return i;
  }
  return 0;
}

}  // namespace

bool QdWorld::AcceptsCandidate(const SRayCheck& kCheck, QdIWorldObject* pkObject, bool bWidely,
                               const QdSortedObjectList& kList) const {
  if (pkObject == nullptr) return false;
  QdActor* pkActor = dynamic_cast<QdActor*>(pkObject);
  // An action number of 0 or less skips this test. For an object that is not an actor,
  // IsTargetable receives a null actor, while the hit and state tests below are skipped.
  if (kCheck.iActionNo > 0 && !QdAction::IsTargetable(kCheck.iActionNo, pkActor, kCheck.pkCaster)) return false;
  if (pkActor != nullptr) {
    // The wide check refuses any living actor that cannot be hit, friend or enemy, but lets the
    // dead through. The other checks refuse an actor that cannot be hit just when it is the
    // caster's enemy.
    if (bWidely) {
      if (!IsUnitDead(*pkObject) && !pkActor->GetCanHit()) return false;
    } else if (!pkActor->GetCanHit() && pkActor->IsEnemy(kCheck.pkCaster)) {
      return false;
    }
    if (!PassesStateMask(*pkActor, kCheck.iStateMask)) return false;
  }
  // An object can overlap with several shapes. This works because each accepted shape is recorded
  // before the next is tested; without bUnique, further shapes of the same object pass again.
  return !(kCheck.bUnique && IsInSortedObject(kList, pkObject->GetGuid()));
}

// Sight is a ray from the origin to the shape's position against static shapes; a hit on anything
// but the shape itself blocks it. A blocked shape leaves the object and list untouched, so another
// shape of the same object may still be recorded.
bool QdWorld::InSightAndRecord(const SRayCheck& kCheck, NxShape& kShape, QdIWorldObject& kObject,
                               QdSortedObjectList& kList, bool bRayOnlyWhenApart) const {
  const NiPoint3 kAt = ToNi(kShape.getGlobalPose().t);
  const float fDistance = (kAt - kCheck.kOrigin).Length();
  if (fDistance <= 0.0f) client::AssertLine("QdWorld::RayCheckObject", __LINE__, "fCheckDistance > 0.0f");
  // With the flag set, a shape lying exactly on the origin is taken without a ray, since no
  // direction leads to it.
  if (!bRayOnlyWhenApart || fDistance > 0.0f) {
    const NxRay kRay{ToNx(kCheck.kOrigin), ToNx(raycheck::UnitOf(kAt - kCheck.kOrigin))};
    NxRaycastHit kHit;
    // The ray is at least 0.1 long: a shape 0.04 away is tested with a ray of 0.1.
    NxShape* pkHit = Raycast(kRay, NX_STATIC_SHAPES, kHit, kSightGroups, std::max(fDistance, 0.1f), NX_RAYCAST_SHAPE);
    if (pkHit != nullptr && pkHit != &kShape) return false;
  }
  // The hit data lives on the object, not in the list, so when several of its shapes are accepted
  // the last one's values remain.
  kObject.SetHitPoint(kAt);
  kObject.SetHitABVCenterPos(kAt);
  kObject.SetHitObjectABVIndex(ABVIndexOf(kObject, kShape.getName()));
  AddSortedObject(kList, kObject.GetGuid(), fDistance);
  return true;
}

void QdWorld::CollectCandidates(const SRayCheck& kCheck, NxShape** ppkShapes, uint32_t uiCount, bool bRayOnlyWhenApart,
                                QdSortedObjectList& kList) const {
  for (uint32_t i = 0; i < uiCount; ++i) {
    // The cast trusts userData to hold a QdIWorldObject pointer, as it is untyped. A shape with
    // none yields null, which AcceptsCandidate refuses.
    auto* pkObject = static_cast<QdIWorldObject*>(ppkShapes[i]->userData);
    if (!AcceptsCandidate(kCheck, pkObject, false, kList)) continue;
    InSightAndRecord(kCheck, *ppkShapes[i], *pkObject, kList, bRayOnlyWhenApart);
  }
}

void QdWorld::RayCheckObjectWidely(QdSortedObjectList& kList, int32_t iActionNo, const NiPoint3& kOrigin,
                                   const NiPoint3& kDirection, uint32_t uiGroups, float fRadius, float fMaxAngle,
                                   int32_t iStateMask, bool bUnique, IActionActor* pkCaster) {
  const SRayCheck kCheck{iActionNo, kOrigin, iStateMask, bUnique, pkCaster};
  NxShape* apkShapes[kMaxOverlaps] = {};
  const uint32_t uiCount =
      OverlapSphereShapes(NxSphere{ToNx(kOrigin), fRadius}, NX_DYNAMIC_SHAPES, kMaxOverlaps, apkShapes,
                          nullptr, uiGroups);
  for (uint32_t i = 0; i < uiCount; ++i) {
    // Angle and distance are measured to the shape's position, although the sphere may have
    // touched just its edge, so this point can lie outside fRadius.
    const NiPoint3 kAt = ToNi(apkShapes[i]->getGlobalPose().t);
    const float fAngle = raycheck::WidelyAngle(kDirection, kAt - kOrigin);
    if (fAngle > fMaxAngle) continue;
    auto* pkObject = static_cast<QdIWorldObject*>(apkShapes[i]->userData);
    if (!AcceptsCandidate(kCheck, pkObject, true, kList)) continue;
    if ((kOrigin - kAt).Length() >= 99999.0f) continue;
    // Behind the caster, whatever the angle allowed.
    if (raycheck::UnitOf(kAt - kOrigin).Dot(kDirection) < 0.0f) continue;
    InSightAndRecord(kCheck, *apkShapes[i], *pkObject, kList, false);
  }
}

void QdWorld::RayCheckObjectFloorSphere(QdSortedObjectList& kList, int32_t iActionNo,
                                        const NiPoint3& kOrigin, const NiPoint3& kDirection, uint32_t uiGroups,
                                        float fRadius, int32_t iStateMask, bool bUnique, IActionActor* pkCaster) {
  NxRaycastHit kFloor;
  const NxRay kDown{ToNx(kOrigin), ToNx(kDirection)};
  // The sphere is centred where this ray of at most 1000 units meets static geometry; with no hit
  // the list stays as it was. Sight and distance still count from kOrigin: cast from height 100
  // onto a floor at 0, a target 30 to the side is recorded at about 104.
  if (Raycast(kDown, NX_STATIC_SHAPES, kFloor, kSightGroups, 1000.0f, NX_RAYCAST_SHAPE) == nullptr) return;
  NxShape* apkShapes[kMaxOverlaps] = {};
  const uint32_t uiCount =
      OverlapSphereShapes(NxSphere{kFloor.worldImpact, fRadius}, NX_DYNAMIC_SHAPES, kMaxOverlaps, apkShapes,
                          nullptr, uiGroups);
  CollectCandidates({iActionNo, kOrigin, iStateMask, bUnique, pkCaster}, apkShapes, uiCount, false, kList);
}

void QdWorld::RayCheckObjectRange(QdSortedObjectList& kList, int32_t iActionNo, const NiPoint3& kOrigin,
                                  uint32_t uiGroups, float fRadius, int32_t iStateMask, bool bUnique,
                                  IActionActor* pkCaster) {
  NxShape* apkShapes[kMaxOverlaps] = {};
  const uint32_t uiCount =
      OverlapSphereShapes(NxSphere{ToNx(kOrigin), fRadius}, NX_DYNAMIC_SHAPES, kMaxOverlaps, apkShapes,
                          nullptr, uiGroups);
  // Passing true lets a target standing exactly on the origin be accepted without a sight ray,
  // unlike the floor and bar checks.
  CollectCandidates({iActionNo, kOrigin, iStateMask, bUnique, pkCaster}, apkShapes, uiCount, true, kList);
}

void QdWorld::RayCheckObjectBar(QdSortedObjectList& kList, int32_t iActionNo, const NiPoint3& kOrigin,
                                const NiPoint3& kDirection, uint32_t uiGroups, float fWidth, float fLength,
                                int32_t iStateMask, bool bUnique, IActionActor* pkCaster) {
  // The box alone limits the bar's reach; no angle or distance test follows, just the shared
  // acceptance and sight tests.
  const NxBox kBox = raycheck::BarBox(kOrigin, kDirection, fWidth, fLength);
  NxShape* apkShapes[kMaxOverlaps] = {};
  const uint32_t uiCount = OverlapOBBShapes(kBox, NX_DYNAMIC_SHAPES, kMaxOverlaps, apkShapes,
                          nullptr, uiGroups);
  CollectCandidates({iActionNo, kOrigin, iStateMask, bUnique, pkCaster}, apkShapes, uiCount, false, kList);
}

// A miss, or a world without a physics scene, is reported as (-1, -1, -1), so callers must compare
// with that point. The direction goes to the ray as given, and PhysX expects it to be of unit
// length.
NiPoint3 QdWorld::ThrowRay(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fDistance, int32_t iShapeType,
                           int32_t iGroups) {
  const NiPoint3 kMiss(-1.0f, -1.0f, -1.0f);
  if (GetPhysXScene() == nullptr) return kMiss;
  if (fDistance <= 0.0f) client::AssertLine("QdWorld::ThrowRay", __LINE__, "fDistance > 0.0f");
  // 2 asks for dynamic shapes, 3 for all, and any other value for static ones.
  const NxShapesType eKinds = iShapeType == 2 ? NX_DYNAMIC_SHAPES : iShapeType == 3 ? NX_ALL_SHAPES : NX_STATIC_SHAPES;
  NxRaycastHit kHit;
  const NxRay kRay{ToNx(kOrigin), ToNx(kDirection)};
  if (Raycast(kRay, eKinds, kHit, static_cast<uint32_t>(iGroups), std::max(fDistance, 0.1f),
              NX_RAYCAST_SHAPE | NX_RAYCAST_IMPACT) == nullptr) {
    return kMiss;
  }
  return ToNi(kHit.worldImpact);
}

NiPoint3 QdWorld::FindActorFloorPos(const NiPoint3& kPosition, uint32_t uiGroups) const {
  // Starting from the given position makes it the answer when no floor is found, because
  // FindActorFloor writes its result just on success.
  NiPoint3 kFloor = kPosition;
  FindActorFloor(kPosition, uiGroups, kFloor);
  return kFloor;
}

bool QdWorld::FindActorFloor(const NiPoint3& kPosition, uint32_t uiGroups, NiPoint3& kFloor) const {
  NiPhysXScene* pkScene = GetPhysXScene();
  if (pkScene == nullptr || pkScene->GetPhysXScene() == nullptr) {
    client::AssertLine("QdWorld::FindActorFloorPos", __LINE__,
                       pkScene == nullptr ? "m_spPhysXScene" : "m_spPhysXScene->GetPhysXScene()");
    return false;
  }
  // Up to 28 downward rays: 14 start heights from 10 to 140, first with a reach of 150, then 250.
  // The first hit wins, so low starts favour the floor near the point over one higher up, while
  // the later ones find a floor the point has sunk below. From z = 0 the lowest start reaches -140
  // in the first pass and -240 in the second.
  for (int32_t iPass = 0; iPass < 2; ++iPass) {
    for (float fHeight = 10.0f; fHeight < 150.0f; fHeight += 10.0f) {
      const NxRay kDown{NxVec3(kPosition.x, kPosition.y, kPosition.z + fHeight), NxVec3(0.0f, 0.0f, -1.0f)};
      NxRaycastHit kHit;
      if (Raycast(kDown, NX_STATIC_SHAPES, kHit, uiGroups, 150.0f + 100.0f * static_cast<float>(iPass),
                  NX_RAYCAST_SHAPE | NX_RAYCAST_IMPACT) != nullptr) {
        // The result lies 25 above the surface: a floor hit at z = 125 gives 150.
        kFloor = NiPoint3(kHit.worldImpact.x, kHit.worldImpact.y, kHit.worldImpact.z + 25.0f);
        return true;
      }
    }
  }
  return false;
}
