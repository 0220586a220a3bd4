#pragma once
// A joint between two actors (either may be null: the world frame). Only
// six-degree-of-freedom joints are made.
#include <cstddef>
#include <vector>

#include "platform/physics/NxJointDesc.h"

class NxJoint {
 public:
  explicit NxJoint(const NxD6JointDesc& desc);

  NxJointType getType() const { return m_desc.type; }
  void getActors(NxActor** actor1, NxActor** actor2) const;
  void saveToDesc(NxD6JointDesc& desc) const;
  // The point that limit planes keep on their positive side; when given in
  // world space it is taken as is.
  void setLimitPoint(const NxVec3& point, bool pointIsOnActor2 = true);
  bool getLimitPoint(NxVec3& point) const;
  // Adds the plane through a point with the given normal.
  bool addLimitPlane(const NxVec3& normal, const NxVec3& pointInPlane, NxReal restitution = 0);
  void purgeLimitPlanes() { m_planes.clear(); }
  void resetLimitPlaneIterator() { m_next = 0; }
  bool hasMoreLimitPlanes() const { return m_next < m_planes.size(); }
  // Normal and distance (normal . x + distance = 0) of the next plane.
  bool getNextLimitPlane(NxVec3& normal, NxReal& distance, NxReal* restitution = nullptr);

  void* userData = nullptr;

 private:
  struct Plane {
    NxVec3 normal;
    NxReal d;
    NxReal restitution;
  };

  NxD6JointDesc m_desc;
  NxVec3 m_limitPoint;
  bool m_hasLimitPoint = false;
  std::vector<Plane> m_planes;
  size_t m_next = 0;
};
