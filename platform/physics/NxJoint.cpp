/*
 * Keeps a joint's description, one limit point and a list of limit planes, and hands them back on
 * request. The planes are read through a cursor inside the joint, so two readers of the same joint
 * would disturb each other.
 */
#include "platform/physics/NxJoint.h"

#include "platform/physics/PhysicsStandIn.h"

// The name pointer is dropped from the copy, so saveToDesc gives back a null name.
NxJoint::NxJoint(const NxD6JointDesc& desc) : userData(desc.userData), m_desc(desc) { m_desc.name = nullptr; }

void NxJoint::getActors(NxActor** actor1, NxActor** actor2) const {
  if (actor1) *actor1 = m_desc.actor[0];
  if (actor2) *actor2 = m_desc.actor[1];
}

void NxJoint::saveToDesc(NxD6JointDesc& desc) const { desc = m_desc; }

void NxJoint::setLimitPoint(const NxVec3& point, bool pointIsOnActor2) {
  m_limitPoint = point;
  m_hasLimitPoint = true;
  PhysicsStandIn::Record({"NxJoint::setLimitPoint", this, {point.x, point.y, point.z, pointIsOnActor2 ? 1.0f : 0.0f}});
}

// Writes the point even when none was set; only the result tells the two cases apart.
bool NxJoint::getLimitPoint(NxVec3& point) const {
  point = m_limitPoint;
  return m_hasLimitPoint;
}

bool NxJoint::addLimitPlane(const NxVec3& normal, const NxVec3& pointInPlane, NxReal restitution) {
  if (normal.magnitudeSquared() == 0) {
    PhysicsStandIn::Fail("NxJoint::addLimitPlane", "the normal is zero");
    return false;
  }
  // Normal (0, 1, 0) through point (0, 2, 0) gives d = -2. The normal is not scaled to unit
  // length, so (0, 2, 0) gives -4.
  m_planes.push_back({normal, -normal.dot(pointInPlane), restitution});
  PhysicsStandIn::Record({"NxJoint::addLimitPlane", this, {normal.x, normal.y, normal.z, m_planes.back().d}});
  return true;
}

bool NxJoint::getNextLimitPlane(NxVec3& normal, NxReal& distance, NxReal* restitution) {
  if (!hasMoreLimitPlanes()) return false;
  const Plane& plane = m_planes[m_next++];
  normal = plane.normal;
  distance = plane.d;
  if (restitution) *restitution = plane.restitution;
  return true;
}
