// Movement the physics step does not drive: forces and throws on the body
// and the fly trace toward the walking target.
#include <cmath>

#include "base/util/Random.h"
#include "client/actor/QdActor.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxController.h"
#include "platform/physics/NxShape.h"

namespace {

constexpr NxCollisionGroup kThrownGroup = 10;
constexpr float kThrowSpeed = 500.0f;

// Null while the actor has no controller, so callers have to test the result.
NxActor* BodyOf(const ActorPhysics& kPhysics) {
  NxController* pkController = kPhysics.GetController();
  return pkController != nullptr ? pkController->getActor() : nullptr;
}

// An offset of 0..99, of either sign when asked.
float ThrowOffset(bool bEitherSign) {
  const float fOffset = static_cast<float>(Kt::RandomBelow(100));
  return bEitherSign && Kt::RandomBelow(2) == 0 ? -fOffset : fOffset;
}

}  // namespace

void QdActor::AddForce(const NiPoint3& kForce) {
  if (NxActor* pkBody = BodyOf(m_kPhysics)) pkBody->addForce(NxVec3(kForce.x, kForce.y, kForce.z), NX_FORCE, true);
}

NiPoint3 QdActor::GetVelocity() const {
  const NxActor* pkBody = BodyOf(m_kPhysics);
  if (pkBody == nullptr) return NiPoint3(0.0f, 0.0f, 0.0f);
  const NxVec3 kVelocity = pkBody->getLinearVelocity();
  return NiPoint3(kVelocity.x, kVelocity.y, kVelocity.z);
}

void QdActor::SetThrowStart() {
  m_bThrown = true;
  // A thrown actor flies without its overhead texts.
  m_bNoName = true;
  m_fThrowCameraPlaneDist = 0.0f;
  m_kThrowLastPos = NiPoint3(0.0f, 0.0f, 0.0f);
}

// Throws the body backwards against the path normal and upwards. For a level normal of length 1
// the direction is 45 degrees up, about 354 of the 500 each way. The offsets add up to 99 either
// way in x and y but only upwards in z, so chance never lowers the throw.
void QdActor::Throw() {
  m_bThrown = true;
  NxActor* pkBody = BodyOf(m_kPhysics);
  if (pkBody != nullptr && pkBody->getNbShapes() > 0) pkBody->getShapes()[0]->setGroup(kThrownGroup);
  NiPoint3 kDirection = m_kPathNormal * -1.0f;
  kDirection.z = 1.0f;
  kDirection.Unitize();
  const NiPoint3 kVelocity = kDirection * kThrowSpeed + NiPoint3(ThrowOffset(true), ThrowOffset(true), ThrowOffset(false));
  if (pkBody != nullptr) {
    // A controller's body is kinematic: it flies only as a dynamic one.
    pkBody->clearBodyFlag(NX_BF_KINEMATIC);
    pkBody->setLinearVelocity(NxVec3(kVelocity.x, kVelocity.y, kVelocity.z));
    // A spin about x of 200 to 599.
    pkBody->setAngularVelocity(NxVec3(200.0f + static_cast<float>(Kt::RandomBelow(400)), 0.0f, 0.0f));
  }
  // The thrown state is set even when there is no body to move.
  SetThrowStart();
}

// Flies one frame in a straight line towards the walking target, without looking for a floor. The
// result is the full distance before the step, height included.
float QdActor::TraceFly(float fSpeed, float fFrameTime, float fStopDistance, float fApproach, float fHeightTolerance,
                        float fHeightOffset, bool bTurn) {
  m_kPhysics.bFreeMove = true;
  const NiPoint3 kPos = GetPos();
  NiPoint3 kToTarget = m_kWalkingTargetLoc - kPos;
  // Unitize returns the length the vector had, so this one call gives both distance and direction.
  const float fDistance = kToTarget.Unitize();
  NiPoint3 kNext = NiAVObject::GetTranslate();
  if (fStopDistance < fDistance) {
    // At distance 100, stopping at 20, with speed 50, approach 0.5 and a frame of 0.1, the step is
    // 5 + 4 = 9.
    kNext = kPos + kToTarget * fSpeed * fFrameTime + kToTarget * (fDistance - fStopDistance) * fApproach * fFrameTime;
  }
  const float fRise = m_kWalkingTargetLoc.z + fHeightOffset - kPos.z;
  // The height is corrected separately, even inside the stop distance, by a share of what is left:
  // a rise of 30 over a frame of 0.1 adds 3. Within the tolerance it is left alone, which avoids
  // endless small corrections.
  if (!(fHeightTolerance > std::abs(fRise))) kNext.z += fRise * fFrameTime;
  if (kNext == NiAVObject::GetTranslate()) return fDistance;
  m_kPhysics.PlaceController(kNext);
  NiAVObject::SetTranslate(kNext);
  if (bTurn) ConcilDirection(kToTarget, true);
  m_kPhysics.bPosChanged = true;
  return fDistance;
}
