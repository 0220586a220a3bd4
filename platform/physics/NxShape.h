#pragma once
// One collision shape of an actor.
#include <string>

#include "platform/physics/NxGeometry.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/physics/ShapeIndex.h"

class NxActor;
class NxCookedMesh;

class NxShape {
 public:
  NxShape(NxActor& actor, const NxShapeDesc& desc);
  ~NxShape();
  NxShape(const NxShape&) = delete;
  NxShape& operator=(const NxShape&) = delete;

  NxShapeType getType() const { return m_type; }
  NxActor& getActor() const { return m_actor; }
  const NxMat34& getLocalPose() const { return m_localPose; }
  void setLocalPose(const NxMat34& pose);
  NxMat34 getGlobalPose() const;
  NxCollisionGroup getGroup() const { return m_group; }
  void setGroup(NxCollisionGroup group);
  bool getFlag(NxShapeFlag flag) const { return (m_flags & flag) == NxU32(flag); }
  void setFlag(NxShapeFlag flag, bool value);
  NxMaterialIndex getMaterial() const { return m_material; }
  void setMaterial(NxMaterialIndex index) { m_material = index; }
  const NxGroupsMask& getGroupsMask() const { return m_groupsMask; }
  void setGroupsMask(const NxGroupsMask& mask);
  const char* getName() const { return m_name.empty() ? nullptr : m_name.c_str(); }
  void setName(const char* name) { m_name = name ? name : ""; }
  const ShapeGeometry& Geometry() const { return m_geometry; }
  NxTriangleMesh* getTriangleMesh() const { return m_triangleMesh; }
  NxConvexMesh* getConvexMesh() const { return m_convexMesh; }

  // World-space queries; false for shapes that take no ray casts.
  bool Raycast(const NxRay& ray, NxReal maxDist, NxRaycastHit& hit) const;
  bool Overlaps(const NxSphere& sphere) const;
  bool Overlaps(const NxBox& box) const;
  bool Overlaps(const NxCapsule& capsule) const;
  // For sphere, box and capsule shapes: whether the other shape overlaps
  // this one; false for other kinds.
  bool OverlapsShape(const NxShape& other) const;

  // World bounds of the solid at its pose (planes have none), and its
  // place in the scene's index, which it follows as it moves.
  ShapeBounds Bounds() const;
  ShapeIndexEntry& IndexEntry() { return m_indexEntry; }
  const ShapeIndexEntry& IndexEntry() const { return m_indexEntry; }
  void Moved();

  void* userData = nullptr;

 private:
  NxActor& m_actor;
  NxShapeType m_type;
  NxMat34 m_localPose;
  NxU32 m_flags;
  NxCollisionGroup m_group;
  NxMaterialIndex m_material;
  NxGroupsMask m_groupsMask;
  std::string m_name;
  ShapeGeometry m_geometry;
  NxTriangleMesh* m_triangleMesh = nullptr;
  NxConvexMesh* m_convexMesh = nullptr;
  ShapeIndexEntry m_indexEntry;
};
