/*
 * Finds ladders in front of the actor by casting rays against the scene node named "ladders".
 * ClimbUpLadder answers whether one is within reach, while SeeLadder turns and moves the actor to
 * stand before it. Both try the looking direction first and m_kPathNormal second.
 */
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxController.h"

namespace {

constexpr float kRayLift = 9.0f;
constexpr float kClimbReach = 30.0f;
constexpr float kStandNearest = 8.0f;
constexpr float kStandDistance = 10.0f;
constexpr uint8_t kFaceFront = 4;

// The node the world puts its ladders' geometry under; null when it has
// none.
NiAVObject* LadderRoot() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  NiNode* pkScene = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  auto* pkLadders = pkScene != nullptr ? NiDynamicCast<NiNode>(pkScene->FindByName(NiFixedString("ladders"))) : nullptr;
  // A ladders node without children counts as none, so callers skip the casts.
  return pkLadders != nullptr && pkLadders->GetChildCount() != 0 ? pkLadders : nullptr;
}

// The centre ray's nearest hit when all three rays along the direction hit.
bool CastThree(NiAVObject& kLadders, const NiPoint3& kFrom, const NiPoint3& kDir, float fHalfRadius,
               float& fDistance) {
  // The cross product with the up axis gives a horizontal sideways vector. With a controller
  // radius of 8 the outer rays start 4 to each side; with no controller the half radius is 0 and
  // the three rays coincide.
  const NiPoint3 kSide = kDir.Cross(NiPoint3(0.0f, 0.0f, 1.0f)) * fHalfRadius;
  NiPick kPick;
  kPick.SetTarget(&kLadders);
  for (const NiPoint3& kOrigin : {kFrom, kFrom + kSide, kFrom - kSide}) {
    kPick.ClearResults();
    if (!kPick.PickObjects(kOrigin, kDir) || kPick.GetResults().GetValidCount() == 0) return false;
    if (kOrigin == kFrom) fDistance = kPick.GetResults().GetAt(0)->m_fDistance;
  }
  return true;
}

}  // namespace

bool QdActor::ClimbUpLadder() {
  NiAVObject* pkLadders = LadderRoot();
  if (pkLadders == nullptr) return false;
  const NxController* pkController = m_kPhysics.GetController();
  const float fHalfRadius = pkController != nullptr ? pkController->getRadius() * 0.5f : 0.0f;
  const NiPoint3 kFrom = NiAVObject::GetTranslate() + NiPoint3(0.0f, 0.0f, kRayLift);
  float fDistance = 0.0f;
  // The second cast runs if the first fails, and its success overwrites any distance the failed
  // one left.
  if (!CastThree(*pkLadders, kFrom, m_kLookingDir, fHalfRadius, fDistance) &&
      !CastThree(*pkLadders, kFrom, m_kPathNormal, fHalfRadius, fDistance)) {
    return false;
  }
  return fDistance < kClimbReach;
}

void QdActor::SeeLadder() {
  NiAVObject* pkLadders = LadderRoot();
  if (pkLadders == nullptr) return;
  const NxController* pkController = m_kPhysics.GetController();
  const float fHalfRadius = pkController != nullptr ? pkController->getRadius() * 0.5f : 0.0f;
  const NiPoint3 kFrom = NiAVObject::GetTranslate() + NiPoint3(0.0f, 0.0f, kRayLift);
  float fDistance = 0.0f;
  NiPoint3 kDir = m_kLookingDir;
  if (!CastThree(*pkLadders, kFrom, kDir, fHalfRadius, fDistance)) {
    kDir = m_kPathNormal;
    if (!CastThree(*pkLadders, kFrom, kDir, fHalfRadius, fDistance)) return;
    // The actor is turned just when the ladder was found along the path normal, as it already
    // faces one found by its look.
    SetLookingDirection(kFaceFront, true);
  }
  // Distances from 8 to 10 are left alone. Outside them the actor moves along the ray to stand at
  // 10: a hit at 14 moves it 4 forward, one at 5 moves it 5 back.
  if (fDistance > kStandDistance || fDistance < kStandNearest) {
    SetPosition(GetPos() + kDir * (fDistance - kStandDistance));
  }
}
