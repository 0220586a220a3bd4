/*
 * Moves its actor with moveGlobalPose, which gives the SDK a target to reach during the step, and
 * leaves it alone while inactive or without an actor.
 */
#include "engine/physics/NiPhysXKinematicSrc.h"

#include "platform/physics/NxActor.h"

NiImplementTypeRecord(NiPhysXKinematicSrc, NiPhysXRigidBodySrc);

NiObject* NiPhysXKinematicSrc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXKinematicSrc;
  RegisterClone(clone, kContext);
  CopyRigidBodyMembers(*clone);
  return clone;
}

void NiPhysXKinematicSrc::ApplyToActors(float, float endTime) {
  NxActor* actor = GetTarget();
  if (!GetActive() || !actor) return;
  actor->moveGlobalPose(PoseAt(endTime));
}
