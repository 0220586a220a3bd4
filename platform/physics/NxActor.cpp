/*
 * Keeps an actor's pose, body state and shapes. After construction the pose changes through
 * MoveTo, which tells the shapes when its bits differ. A kinematic target only waits in m_target
 * until ApplyKinematicTarget takes it and adds its displacement to m_kinematicShift;
 * TakeKinematicVelocity then turns the shift into a velocity and clears it, so within a step the
 * target is applied first. Refused calls go to PhysicsStandIn::Fail, and the public setters record
 * what they carried out.
 */
#include "platform/physics/NxActor.h"

#include <cstring>

#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/PhysicsStandIn.h"

NxActor::NxActor(NxScene& scene, const NxActorDesc& desc)
    : userData(desc.userData),
      m_scene(scene),
      m_name(desc.name ? desc.name : ""),
      m_group(desc.group),
      m_pose(desc.globalPose),
      m_hasBody(desc.body != nullptr) {
  if (m_hasBody) m_body = *desc.body;
  // The shapes come last, when the pose and body of the actor they are handed are already set.
  for (const NxShapeDesc* shape : desc.shapes) m_shapes.push_back(std::make_unique<NxShape>(*this, *shape));
}

NxActor::~NxActor() = default;

// The list is rebuilt on each call, so the returned array holds only until the next one.
NxShape* const* NxActor::getShapes() const {
  m_shapeList.clear();
  for (const auto& shape : m_shapes) m_shapeList.push_back(shape.get());
  return m_shapeList.data();
}

bool NxActor::Writable(const char* call) const {
  if (m_scene.isSimulating()) {
    PhysicsStandIn::Fail(call, "the scene is stepping");
    return false;
  }
  return true;
}

void NxActor::setGlobalPose(const NxMat34& pose) {
  if (!Writable("NxActor::setGlobalPose")) return;
  MoveTo(pose);
  PhysicsStandIn::Record({"NxActor::setGlobalPose", this, {pose.t.x, pose.t.y, pose.t.z}});
}

void NxActor::setGlobalOrientationQuat(const NxQuat& q) {
  if (!Writable("NxActor::setGlobalOrientationQuat")) return;
  // Starts from the present pose so that the position is kept.
  NxMat34 pose = m_pose;
  pose.M = NxMat33::fromQuat(q);
  MoveTo(pose);
  PhysicsStandIn::Record({"NxActor::setGlobalOrientationQuat", this, {q.w, q.x, q.y, q.z}});
}

void NxActor::moveGlobalPose(const NxMat34& pose) {
  if (!readBodyFlag(NX_BF_KINEMATIC)) {
    PhysicsStandIn::Fail("NxActor::moveGlobalPose", "the actor is not kinematic");
    return;
  }
  if (!Writable("NxActor::moveGlobalPose")) return;
  // A second call before the target is applied replaces the first: the targets do not add up.
  m_target = pose;
  m_hasTarget = true;
  PhysicsStandIn::Record({"NxActor::moveGlobalPose", this, {pose.t.x, pose.t.y, pose.t.z}});
}

void NxActor::raiseBodyFlag(NxBodyFlag flag) {
  if (!m_hasBody) return PhysicsStandIn::Fail("NxActor::raiseBodyFlag", "the actor is static");
  m_body.flags |= flag;
  PhysicsStandIn::Record({"NxActor::raiseBodyFlag", this, {float(flag)}});
}

void NxActor::clearBodyFlag(NxBodyFlag flag) {
  if (!m_hasBody) return PhysicsStandIn::Fail("NxActor::clearBodyFlag", "the actor is static");
  m_body.flags &= ~NxU32(flag);
  PhysicsStandIn::Record({"NxActor::clearBodyFlag", this, {float(flag)}});
}

void NxActor::setLinearVelocity(const NxVec3& v) {
  if (!m_hasBody) return PhysicsStandIn::Fail("NxActor::setLinearVelocity", "the actor is static");
  if (!Writable("NxActor::setLinearVelocity")) return;
  m_body.linearVelocity = v;
  PhysicsStandIn::Record({"NxActor::setLinearVelocity", this, {v.x, v.y, v.z}});
}

void NxActor::setAngularVelocity(const NxVec3& v) {
  if (!m_hasBody) return PhysicsStandIn::Fail("NxActor::setAngularVelocity", "the actor is static");
  if (!Writable("NxActor::setAngularVelocity")) return;
  m_body.angularVelocity = v;
  PhysicsStandIn::Record({"NxActor::setAngularVelocity", this, {v.x, v.y, v.z}});
}

void NxActor::addForce(const NxVec3& force, NxForceMode mode, bool wakeup) {
  if (!m_hasBody) return PhysicsStandIn::Fail("NxActor::addForce", "the actor is static");
  if (!Writable("NxActor::addForce")) return;
  // Without a solver, forces act as velocity changes scaled by mass where
  // the mode asks for it.
  NxReal scale = (mode == NX_FORCE || mode == NX_IMPULSE) && m_body.mass > 0 ? 1.0f / m_body.mass : 1.0f;
  // An impulse of 10 on a mass of 2 adds 5 to the velocity, while NX_VELOCITY_CHANGE adds the full
  // 10. A mass of zero leaves the force unscaled rather than dividing by it.
  m_body.linearVelocity += force * scale;
  if (wakeup) m_sleeping = false;
  PhysicsStandIn::Record({"NxActor::addForce", this, {force.x, force.y, force.z, float(mode)}});
}

void NxActor::wakeUp(NxReal wakeCounter) {
  m_sleeping = false;
  PhysicsStandIn::Record({"NxActor::wakeUp", this, {wakeCounter}});
}

void NxActor::putToSleep() {
  m_sleeping = true;
  PhysicsStandIn::Record({"NxActor::putToSleep", this, {}});
}

void NxActor::ApplyKinematicTarget() {
  if (!m_hasTarget) return;
  // Lowered so that one target moves the actor once.
  m_hasTarget = false;
  // The displacement is measured before MoveTo overwrites the old pose.
  KinematicMoved(m_target.t - m_pose.t);
  MoveTo(m_target);
}

void NxActor::KinematicMoved(const NxVec3& displacement) {
  // Moves between two steps add up: shifts of 1 and 2 taken over 0.5 give a speed of 6. A zero
  // displacement still marks the body as moved, so the step brings its velocity to zero instead of
  // leaving the old one.
  m_kinematicShift += displacement;
  m_kinematicMoved = true;
}

// A kinematic body moves at the speed of its moves over the step; one not
// moved in the step keeps the velocity it was given, and a step of no time
// gives none.
void NxActor::TakeKinematicVelocity(NxReal elapsed) {
  if (!m_kinematicMoved) return;
  if (readBodyFlag(NX_BF_KINEMATIC) && elapsed > 0) m_body.linearVelocity = m_kinematicShift * (1.0f / elapsed);
  // Cleared even when no velocity was taken, so that this shift does not swell the next step's
  // speed.
  m_kinematicMoved = false;
  m_kinematicShift = NxVec3();
}

// Called by the step itself, so it does not ask Writable, which refuses while the scene is
// stepping. The orientation stays.
void NxActor::StepTo(const NxVec3& position, const NxVec3& velocity) {
  NxMat34 pose = m_pose;
  pose.t = position;
  m_body.linearVelocity = velocity;
  MoveTo(pose);
}

// A pose of the same bits leaves the shapes where they are, and the
// scene's queries as they were.
void NxActor::MoveTo(const NxMat34& pose) {
  const bool moved = std::memcmp(&pose, &m_pose, sizeof(NxMat34)) != 0;
  // Stored before the shapes are told, since they are to be indexed at the new pose.
  m_pose = pose;
  if (moved) ShapesMoved();
}

void NxActor::ShapesMoved() {
  for (const auto& shape : m_shapes) shape->Moved();
}
