/*
 * Stores one collision shape and moves it between three places: scene-file blocks, clones and the
 * SDK's shape descriptions. The kind decides which geometry fields have meaning, so loading,
 * saving and comparing each switch on it after the fields common to all kinds. Mesh kinds hold
 * their geometry in a separate mesh description, reached through a link that is read in the load
 * step and resolved in the link step. The To and From pairs share one common half and add the
 * kind's own fields.
 */
#include "engine/physics/NiPhysXShapeDesc.h"

#include "engine/physics/NiPhysXStreamValues.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiPhysXShapeDesc, NiObject);

namespace {

// Must name the same kinds as the switch cases that read and save a link. A kind that read a link
// id but was missing here would leave that id unresolved in LinkFromStream and its mesh
// unregistered for saving.
bool HasMesh(NxU32 kind) { return kind == NX_SHAPE_CONVEX || kind == NX_SHAPE_MESH; }

}  // namespace

NiObject* NiPhysXShapeDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXShapeDesc;
  RegisterClone(clone, kContext);
  clone->m_kind = m_kind;
  clone->m_localPose = m_localPose;
  clone->m_flags = m_flags;
  clone->m_group = m_group;
  clone->m_material = m_material;
  clone->m_density = m_density;
  clone->m_mass = m_mass;
  clone->m_skinWidth = m_skinWidth;
  clone->m_groupsMask = m_groupsMask;
  clone->m_radius = m_radius;
  clone->m_height = m_height;
  clone->m_dimensions = m_dimensions;
  clone->m_capsuleFlags = m_capsuleFlags;
  clone->m_name = kContext.CopyName(m_name);
  // The clone gets the mesh's clone from the same context instead of pointing at the original's
  // mesh description. A shape without a mesh leaves the clone's pointer null.
  if (m_mesh) clone->m_mesh = static_cast<NiPhysXMeshDesc*>(m_mesh->GetOrCreateClone(kContext));
  return clone;
}

// Reads fields in exactly the order SaveToStream writes them, since the block carries no field
// tags. A failed read in the common part returns at once: fields already read keep their new
// values, the later ones keep what they held before.
void NiPhysXShapeDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t mask[4] = {0, 0, 0, 0};
  if (!kStream.ReadValue(m_kind) || !ReadPose(kStream, m_localPose) || !kStream.ReadValue(m_flags) ||
      !kStream.ReadValue(m_group) || !kStream.ReadValue(m_material) || !kStream.ReadValue(m_density) ||
      !kStream.ReadValue(m_mass) || !kStream.ReadValue(m_skinWidth))
    return;
  kStream.LoadFixedString(m_name);
  // The four words go to a local array first, so the groups mask changes only when all of them
  // were read.
  if (!kStream.ReadValues(mask, 4)) return;
  m_groupsMask = NxGroupsMask{mask[0], mask[1], mask[2], mask[3]};
  // The tail depends on the kind: a sphere adds one value, a plane four (distance, then normal), a
  // capsule three. Any kind not listed, such as a wheel, has no tail, and its block ends after the
  // groups mask.
  switch (m_kind) {
    case NX_SHAPE_PLANE:
      kStream.ReadValue(m_radius);
      ReadVec3(kStream, m_dimensions);
      break;
    case NX_SHAPE_SPHERE:
      kStream.ReadValue(m_radius);
      break;
    case NX_SHAPE_BOX:
      ReadVec3(kStream, m_dimensions);
      break;
    case NX_SHAPE_CAPSULE:
      kStream.ReadValue(m_radius);
      kStream.ReadValue(m_height);
      kStream.ReadValue(m_capsuleFlags);
      break;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
      // Only the id is taken here; LinkFromStream turns it into a pointer, because the mesh
      // description may sit in a block not loaded yet.
      kStream.ReadLinkID();
      break;
    default:
      break;
  }
}

void NiPhysXShapeDesc::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  if (HasMesh(m_kind)) m_mesh = kStream.ResolveLinkIDAs<NiPhysXMeshDesc>();
}

bool NiPhysXShapeDesc::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_name);
  // Lets the mesh description register itself, so that the link saved later has an object to refer
  // to.
  if (HasMesh(m_kind) && m_mesh) m_mesh->RegisterForSave(kStream);
  return true;
}

void NiPhysXShapeDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_kind);
  WritePose(kStream, m_localPose);
  kStream.WriteValue(m_flags);
  kStream.WriteValue(m_group);
  kStream.WriteValue(m_material);
  kStream.WriteValue(m_density);
  kStream.WriteValue(m_mass);
  kStream.WriteValue(m_skinWidth);
  kStream.SaveFixedString(m_name);
  const uint32_t mask[4] = {m_groupsMask.bits0, m_groupsMask.bits1, m_groupsMask.bits2, m_groupsMask.bits3};
  kStream.WriteValues(mask, 4);
  switch (m_kind) {
    case NX_SHAPE_PLANE:
      kStream.WriteValue(m_radius);
      WriteVec3(kStream, m_dimensions);
      break;
    case NX_SHAPE_SPHERE:
      kStream.WriteValue(m_radius);
      break;
    case NX_SHAPE_BOX:
      WriteVec3(kStream, m_dimensions);
      break;
    case NX_SHAPE_CAPSULE:
      kStream.WriteValue(m_radius);
      kStream.WriteValue(m_height);
      kStream.WriteValue(m_capsuleFlags);
      break;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
      // Saved even when the mesh is null, because loading a mesh kind expects a link id at this
      // place.
      kStream.SaveLinkID(m_mesh);
      break;
    default:
      break;
  }
}

// Compares the common fields first, then only the geometry the kind uses. Two spheres of radius 1
// are equal even if their unused heights are 0 and 5. Numbers must match exactly, without a
// tolerance.
bool NiPhysXShapeDesc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* o = static_cast<const NiPhysXShapeDesc*>(pkOther);
  if (m_kind != o->m_kind || m_name != o->m_name || !(m_localPose == o->m_localPose) || m_flags != o->m_flags ||
      m_group != o->m_group || m_material != o->m_material || m_density != o->m_density || m_mass != o->m_mass ||
      m_skinWidth != o->m_skinWidth)
    return false;
  switch (m_kind) {
    case NX_SHAPE_PLANE:
      return m_radius == o->m_radius && m_dimensions == o->m_dimensions;
    case NX_SHAPE_SPHERE:
      return m_radius == o->m_radius;
    case NX_SHAPE_BOX:
      return m_dimensions == o->m_dimensions;
    case NX_SHAPE_CAPSULE:
      return m_radius == o->m_radius && m_height == o->m_height && m_capsuleFlags == o->m_capsuleFlags;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
      // Meshes are compared by content, so two shapes with separate but equal mesh descriptions
      // count as equal. Two null meshes are equal too.
      return m_mesh ? m_mesh->IsEqual(o->m_mesh) : !o->m_mesh;
    default:
      return true;
  }
}

// Fills what every kind shares and leaves the description's type alone, so the caller must pass
// the SDK description class that fits the kind.
void NiPhysXShapeDesc::ToShapeDescCommon(NxShapeDesc& desc) const {
  desc.name = m_name;
  desc.localPose = m_localPose;
  desc.shapeFlags = m_flags;
  desc.group = m_group;
  desc.materialIndex = m_material;
  // No skeleton is stored here, so the field is cleared, and FromShapeDescCommon does not capture
  // one either.
  desc.ccdSkeleton = nullptr;
  desc.density = m_density;
  desc.mass = m_mass;
  desc.skinWidth = m_skinWidth;
  desc.groupsMask = m_groupsMask;
}

void NiPhysXShapeDesc::FromShapeDescCommon(const NxShapeDesc& desc) {
  // A fresh description holds 10 (KIND_NOT_SET) and takes the SDK type on the first capture. Later
  // captures keep that kind, even if the SDK description has another type.
  if (m_kind == KIND_NOT_SET) m_kind = desc.type;
  m_name = desc.name;
  m_localPose = desc.localPose;
  m_flags = desc.shapeFlags;
  m_group = desc.group;
  m_material = desc.materialIndex;
  m_density = desc.density;
  m_mass = desc.mass;
  m_skinWidth = desc.skinWidth;
  m_groupsMask = desc.groupsMask;
}

// A plane borrows the general geometry fields: normal (0, 1, 0) with d = 2 is held as dimensions
// (0, 1, 0) and radius 2. FromPlaneDesc must keep the same mapping.
void NiPhysXShapeDesc::ToPlaneDesc(NxPlaneShapeDesc& desc) const {
  ToShapeDescCommon(desc);
  desc.normal = m_dimensions;
  desc.d = m_radius;
}

void NiPhysXShapeDesc::FromPlaneDesc(const NxPlaneShapeDesc& desc) {
  FromShapeDescCommon(desc);
  m_dimensions = desc.normal;
  m_radius = desc.d;
}

void NiPhysXShapeDesc::ToSphereDesc(NxSphereShapeDesc& desc) const {
  ToShapeDescCommon(desc);
  desc.radius = m_radius;
}

void NiPhysXShapeDesc::FromSphereDesc(const NxSphereShapeDesc& desc) {
  FromShapeDescCommon(desc);
  m_radius = desc.radius;
}

void NiPhysXShapeDesc::ToBoxDesc(NxBoxShapeDesc& desc) const {
  ToShapeDescCommon(desc);
  desc.dimensions = m_dimensions;
}

void NiPhysXShapeDesc::FromBoxDesc(const NxBoxShapeDesc& desc) {
  FromShapeDescCommon(desc);
  m_dimensions = desc.dimensions;
}

void NiPhysXShapeDesc::ToCapsuleDesc(NxCapsuleShapeDesc& desc) const {
  ToShapeDescCommon(desc);
  desc.radius = m_radius;
  desc.height = m_height;
  desc.flags = m_capsuleFlags;
}

void NiPhysXShapeDesc::FromCapsuleDesc(const NxCapsuleShapeDesc& desc) {
  FromShapeDescCommon(desc);
  m_radius = desc.radius;
  m_height = desc.height;
  m_capsuleFlags = desc.flags;
}

// The common fields are filled even without a mesh description. Mesh kinds have no From method of
// their own; a capture combines FromShapeDescCommon with SetMeshDesc.
void NiPhysXShapeDesc::ToConvexDesc(NxConvexShapeDesc& desc, bool keepData) {
  ToShapeDescCommon(desc);
  if (m_mesh) m_mesh->ToConvexDesc(desc, keepData);
}

void NiPhysXShapeDesc::ToTriangleMeshDesc(NxTriangleMeshShapeDesc& desc, bool keepData) {
  ToShapeDescCommon(desc);
  if (m_mesh) m_mesh->ToTriangleMeshDesc(desc, keepData);
}
