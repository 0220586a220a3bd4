/*
 * Keeps a joint's settings in a form that can be streamed, cloned and compared, and converts them
 * to and from the SDK's descriptor. Limit planes travel apart from the descriptor: they are read
 * from a live joint and added to one after it has been made. The actors are links to other
 * descriptions, so loading and cloning settle them in a second pass. To capture a joint in full, a
 * caller needs SetJointDesc, GetLimitPlanes and SetActor together.
 */
#include "engine/physics/NiPhysXJointDesc.h"

#include "engine/physics/NiPhysXStreamValues.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxJoint.h"

NiImplementTypeRecord(NiPhysXJointDesc, NiObject);

namespace {

// Size of one streamed plane: three floats of normal and one of distance, 4 x 4 bytes.
constexpr uint32_t PLANE_BYTES = 16;

}  // namespace

// Registers the clone as well as filling it, so a derived class that calls this from its
// CreateClone need not register again.
void NiPhysXJointDesc::CopyJointMembers(NiPhysXJointDesc& clone, NiCloneContext& kContext) {
  RegisterClone(&clone, kContext);
  clone.m_type = m_type;
  clone.m_name = kContext.CopyName(m_name);
  for (int i = 0; i < 2; ++i) {
    // The clone shares the original's actor descriptions until ProcessClone swaps in their clones.
    clone.m_actors[i] = m_actors[i];
    clone.m_localNormal[i] = m_localNormal[i];
    clone.m_localAxis[i] = m_localAxis[i];
    clone.m_localAnchor[i] = m_localAnchor[i];
  }
  clone.m_maxForce = m_maxForce;
  clone.m_maxTorque = m_maxTorque;
  clone.m_flags = m_flags;
  clone.m_limitPoint = m_limitPoint;
  clone.m_planes = m_planes;
}

NiObject* NiPhysXJointDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXJointDesc;
  CopyJointMembers(*clone, kContext);
  return clone;
}

void NiPhysXJointDesc::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  auto* clone = static_cast<NiPhysXJointDesc*>(kContext.GetClone(this));
  // Testing the clone in the loop condition skips the whole loop when this object has none.
  for (int i = 0; clone && i < 2; ++i) {
    NiObject* actorClone = m_actors[i] ? kContext.GetClone(m_actors[i]) : nullptr;
    if (actorClone) clone->m_actors[i] = static_cast<NiPhysXActorDesc*>(actorClone);
  }
}

void NiPhysXJointDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.ReadValue(m_type);
  kStream.LoadFixedString(m_name);
  for (int i = 0; i < 2; ++i) {
    // One actor ID is queued per side, between the other fields, so the first belongs to actor 0
    // and the second to actor 1.
    kStream.ReadLinkID();
    ReadVec3(kStream, m_localNormal[i]);
    ReadVec3(kStream, m_localAxis[i]);
    ReadVec3(kStream, m_localAnchor[i]);
  }
  uint32_t planes = 0;
  // The plane count comes from the stream, so it is checked before memory is taken for it: 3
  // planes call for 48 bytes. A failed read or check leaves the present planes as they are.
  if (!kStream.ReadValue(m_maxForce) || !kStream.ReadValue(m_maxTorque) || !kStream.ReadValue(m_flags) ||
      !ReadVec3(kStream, m_limitPoint) || !kStream.ReadValue(planes) || !kStream.CheckArraySize(planes, PLANE_BYTES))
    return;
  m_planes.assign(planes, Plane());
  for (Plane& plane : m_planes)
    if (!ReadVec3(kStream, plane.normal) || !kStream.ReadValue(plane.d)) return;
}

void NiPhysXJointDesc::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_actors[0] = kStream.ResolveLinkIDAs<NiPhysXActorDesc>();
  m_actors[1] = kStream.ResolveLinkIDAs<NiPhysXActorDesc>();
}

bool NiPhysXJointDesc::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_name);
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor) actor->RegisterForSave(kStream);
  return true;
}

void NiPhysXJointDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_type);
  kStream.SaveFixedString(m_name);
  for (int i = 0; i < 2; ++i) {
    kStream.SaveLinkID(m_actors[i]);
    WriteVec3(kStream, m_localNormal[i]);
    WriteVec3(kStream, m_localAxis[i]);
    WriteVec3(kStream, m_localAnchor[i]);
  }
  kStream.WriteValue(m_maxForce);
  kStream.WriteValue(m_maxTorque);
  kStream.WriteValue(m_flags);
  WriteVec3(kStream, m_limitPoint);
  kStream.WriteValue(GetLimitPlaneCount());
  for (const Plane& plane : m_planes) {
    WriteVec3(kStream, plane.normal);
    kStream.WriteValue(plane.d);
  }
}

bool NiPhysXJointDesc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* o = static_cast<const NiPhysXJointDesc*>(pkOther);
  // Floats are compared exactly, with no tolerance. The equal plane counts checked here also keep
  // the index loop below within both lists.
  if (m_type != o->m_type || m_name != o->m_name || m_maxForce != o->m_maxForce || m_maxTorque != o->m_maxTorque ||
      m_flags != o->m_flags || m_limitPoint != o->m_limitPoint || m_planes.size() != o->m_planes.size())
    return false;
  for (int i = 0; i < 2; ++i) {
    bool sameActor = m_actors[i] ? m_actors[i]->IsEqual(o->m_actors[i]) : !o->m_actors[i];
    if (!sameActor || m_localNormal[i] != o->m_localNormal[i] || m_localAxis[i] != o->m_localAxis[i] ||
        m_localAnchor[i] != o->m_localAnchor[i])
      return false;
  }
  // Planes are compared in order, so the same planes in another order make the descriptions
  // unequal.
  for (size_t i = 0; i < m_planes.size(); ++i)
    if (m_planes[i].normal != o->m_planes[i].normal || m_planes[i].d != o->m_planes[i].d) return false;
  return true;
}

// Actors, limit point and planes are not taken from the descriptor; they keep their earlier
// values.
void NiPhysXJointDesc::SetJointDesc(const NxJointDesc& desc) {
  m_type = desc.type;
  m_name = desc.name;
  for (int i = 0; i < 2; ++i) {
    m_localNormal[i] = desc.localNormal[i];
    m_localAxis[i] = desc.localAxis[i];
    m_localAnchor[i] = desc.localAnchor[i];
  }
  m_maxForce = desc.maxForce;
  m_maxTorque = desc.maxTorque;
  m_flags = desc.jointFlags;
}

void NiPhysXJointDesc::ToJointDesc(NxJointDesc& desc) const {
  desc.name = m_name;
  for (int i = 0; i < 2; ++i) {
    // The link goes to the description's live actor, so the SDK actors have to be created before
    // the joint. A side without a description becomes null, which the SDK takes as the world.
    desc.actor[i] = m_actors[i] ? m_actors[i]->GetActor() : nullptr;
    desc.localNormal[i] = m_localNormal[i];
    desc.localAxis[i] = m_localAxis[i];
    desc.localAnchor[i] = m_localAnchor[i];
  }
  desc.maxForce = m_maxForce;
  desc.maxTorque = m_maxTorque;
  desc.jointFlags = m_flags;
}

void NiPhysXJointDesc::GetLimitPlanes(NxJoint& joint) {
  joint.getLimitPoint(m_limitPoint);
  m_planes.clear();
  // The joint itself holds the iteration state, so it is rewound before the walk; the old planes
  // are dropped first so that repeated calls do not pile them up.
  joint.resetLimitPlaneIterator();
  while (joint.hasMoreLimitPlanes()) {
    Plane plane;
    joint.getNextLimitPlane(plane.normal, plane.d);
    m_planes.push_back(plane);
  }
}

void NiPhysXJointDesc::SetLimitPlanes(NxJoint& joint) const {
  joint.setLimitPoint(m_limitPoint, true);
  // The stored distance is the d of normal . x + d = 0. For normal (0,0,1) and d = -2 the point is
  // (0,0,2), and 2 - 2 = 0 puts it on the plane.
  for (const Plane& plane : m_planes) joint.addLimitPlane(plane.normal, plane.normal * -plane.d);
}

void NiPhysXJointDesc::GetLimitPlane(uint32_t index, NxVec3& normal, float& distance) const {
  // An index past the end throws from at() before either output is written.
  normal = m_planes.at(index).normal;
  distance = m_planes.at(index).d;
}

void NiPhysXJointDesc::SetLimitPlane(uint32_t index, const NxVec3& normal, float distance) {
  // Setting index 3 when there is one plane makes four, with default planes at 1 and 2.
  if (index >= m_planes.size()) m_planes.resize(index + 1);
  m_planes[index] = Plane{normal, distance};
}
