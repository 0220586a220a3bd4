/*
 * Builds a shape from its description, keeps it registered in the scene's index and answers ray
 * and overlap tests against it. The constructor copies the kind's dimensions or borrows a mesh's
 * data, then joins the index; the destructor undoes both. Changes of pose, flag, group or mask are
 * passed on to the index. Queries arrive in world space, are carried into the shape's own frame
 * and are settled there by its ShapeGeometry.
 */
#include "platform/physics/NxShape.h"

#include <cmath>

#include "platform/physics/MeshTree.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxConvexMesh.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxTriangleMesh.h"

namespace {

// The geometry only borrows the mesh's arrays and tree, so the use counted here must last as long
// as the shape; the destructor gives it back. The mesh must not be null.
void UseMesh(NxCookedMesh* mesh, ShapeGeometry& geometry) {
  mesh->AddShapeUse();
  geometry.vertices = &mesh->Vertices();
  geometry.triangles = &mesh->Triangles();
  geometry.tree = mesh->Tree();
}

}  // namespace

NxShape::NxShape(NxActor& actor, const NxShapeDesc& desc)
    : userData(desc.userData),
      m_actor(actor),
      m_type(desc.type),
      m_localPose(desc.localPose),
      m_flags(desc.shapeFlags),
      m_group(desc.group),
      m_material(desc.materialIndex),
      m_groupsMask(desc.groupsMask),
      m_name(desc.name ? desc.name : "") {
  m_geometry.kind = desc.type;
  // The casts below are unchecked: the type field must match the description class actually
  // passed.
  switch (desc.type) {
    case NX_SHAPE_PLANE: {
      auto& plane = static_cast<const NxPlaneShapeDesc&>(desc);
      m_geometry.planeNormal = plane.normal;
      m_geometry.planeD = plane.d;
      break;
    }
    case NX_SHAPE_SPHERE:
      m_geometry.radius = static_cast<const NxSphereShapeDesc&>(desc).radius;
      break;
    case NX_SHAPE_BOX:
      m_geometry.extents = static_cast<const NxBoxShapeDesc&>(desc).dimensions;
      break;
    case NX_SHAPE_CAPSULE:
      m_geometry.radius = static_cast<const NxCapsuleShapeDesc&>(desc).radius;
      m_geometry.height = static_cast<const NxCapsuleShapeDesc&>(desc).height;
      break;
    case NX_SHAPE_CONVEX:
      m_convexMesh = static_cast<const NxConvexShapeDesc&>(desc).meshData;
      UseMesh(m_convexMesh, m_geometry);
      break;
    case NX_SHAPE_MESH:
      m_triangleMesh = static_cast<const NxTriangleMeshShapeDesc&>(desc).meshData;
      UseMesh(m_triangleMesh, m_geometry);
      break;
    default:
      break;
  }
  // Comes last because Bounds reads the geometry filled in above.
  m_actor.getScene().Index().Add(*this);
}

NxShape::~NxShape() {
  // Leaves the index first, while the mesh that Bounds reads through the geometry is still counted
  // as used.
  m_actor.getScene().Index().Remove(*this);
  if (m_convexMesh) m_convexMesh->RemoveShapeUse();
  if (m_triangleMesh) m_triangleMesh->RemoveShapeUse();
}

NxMat34 NxShape::getGlobalPose() const { return m_actor.getGlobalPose() * m_localPose; }

void NxShape::setLocalPose(const NxMat34& pose) {
  m_localPose = pose;
  Moved();
}

void NxShape::Moved() { m_actor.getScene().Index().Move(*this); }

// Builds a box around the origin of the shape's frame and carries it to the world pose; signs of
// the dimensions are dropped so the reach is never negative.
ShapeBounds NxShape::Bounds() const {
  const NxReal r = std::fabs(m_geometry.radius);
  NxVec3 reach;
  switch (m_type) {
    case NX_SHAPE_SPHERE:
      reach = NxVec3(r, r, r);
      break;
    case NX_SHAPE_BOX:
      reach = NxVec3(std::fabs(m_geometry.extents.x), std::fabs(m_geometry.extents.y), std::fabs(m_geometry.extents.z));
      break;
    case NX_SHAPE_CAPSULE:
      // Height runs between the cap centres along local y, so height 2 and radius 0.5 reach 1.5 in
      // y and 0.5 in x and z.
      reach = NxVec3(r, std::fabs(m_geometry.height) / 2 + r, r);
      break;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
      // A mesh too large for a tree is searched whole, so never left out.
      if (!m_geometry.tree || !m_geometry.tree->IsBuilt()) return ShapeBounds();
      return ShapeBounds::Of(getGlobalPose(), m_geometry.tree->Min(), m_geometry.tree->Max());
    default:
      return ShapeBounds();
  }
  return ShapeBounds::Of(getGlobalPose(), -reach, reach);
}

void NxShape::setFlag(NxShapeFlag flag, bool value) {
  if (value)
    m_flags |= flag;
  else
    m_flags &= ~NxU32(flag);
  // The bounds do not change with a flag, group or mask, so the index is touched rather than told
  // of a move.
  m_actor.getScene().Index().Touch();
}

void NxShape::setGroup(NxCollisionGroup group) {
  m_group = group;
  m_actor.getScene().Index().Touch();
}

void NxShape::setGroupsMask(const NxGroupsMask& mask) {
  m_groupsMask = mask;
  m_actor.getScene().Index().Touch();
}

// On a miss the caller's hit is left as it was.
bool NxShape::Raycast(const NxRay& ray, NxReal maxDist, NxRaycastHit& hit) const {
  if (getFlag(NX_SF_DISABLE_RAYCASTING)) return false;
  NxMat34 pose = getGlobalPose();
  NxMat34 toLocal = pose.inverseRT();
  // The direction is only rotated, while the origin is also translated. The inverse is rigid, so a
  // distance found locally holds in the world too: from (0,0,5) along (0,0,-1), distance 4 lands
  // on (0,0,1).
  NxRay local{toLocal * ray.orig, toLocal.M * ray.dir};
  NxReal distance;
  NxVec3 normal;
  NxU32 face;
  if (!m_geometry.Raycast(local, maxDist, distance, normal, face)) return false;
  hit = NxRaycastHit();
  hit.shape = const_cast<NxShape*>(this);
  hit.worldImpact = ray.orig + ray.dir * distance;
  hit.worldNormal = pose.M * normal;
  hit.faceID = face;
  hit.internalFaceID = face;
  hit.distance = distance;
  hit.materialIndex = m_material;
  // The normal is the face's: planes, boxes and triangles are flat, and the
  // round shapes' surfaces have no other.
  hit.flags = NX_RAYCAST_SHAPE | NX_RAYCAST_IMPACT | NX_RAYCAST_NORMAL | NX_RAYCAST_FACE_INDEX |
              NX_RAYCAST_DISTANCE | NX_RAYCAST_FACE_NORMAL | NX_RAYCAST_MATERIAL;
  return true;
}

bool NxShape::Overlaps(const NxSphere& sphere) const {
  // A sphere overlaps when its centre lies within its radius of the solid; the capsule test does
  // the same with its segment.
  return m_geometry.Within(getGlobalPose().inverseRT() * sphere.center, sphere.radius);
}

bool NxShape::Overlaps(const NxBox& box) const {
  NxMat34 toLocal = getGlobalPose().inverseRT();
  return m_geometry.Overlaps(NxBox{toLocal * box.center, box.extents, toLocal.M * box.rot});
}

bool NxShape::Overlaps(const NxCapsule& capsule) const {
  NxMat34 toLocal = getGlobalPose().inverseRT();
  return m_geometry.Within(NxSegment{toLocal * capsule.p0, toLocal * capsule.p1}, capsule.radius);
}

// Turns this shape into a world volume and lets the other test it, so the order matters: a sphere
// asked about a plane is tested, a plane asked about a sphere answers false.
bool NxShape::OverlapsShape(const NxShape& other) const {
  NxMat34 pose = getGlobalPose();
  switch (m_type) {
    case NX_SHAPE_SPHERE:
      return other.Overlaps(NxSphere{pose.t, m_geometry.radius});
    case NX_SHAPE_BOX:
      return other.Overlaps(NxBox{pose.t, m_geometry.extents, pose.M});
    case NX_SHAPE_CAPSULE: {
      NxCapsule capsule;
      capsule.p0 = pose * NxVec3(0, -m_geometry.height / 2, 0);
      capsule.p1 = pose * NxVec3(0, m_geometry.height / 2, 0);
      capsule.radius = m_geometry.radius;
      return other.Overlaps(capsule);
    }
    default:
      return false;
  }
}
