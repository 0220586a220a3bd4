/*
 * Converts a D6 joint between its file form, the SDK's description and a live joint. The base
 * class keeps the part shared by all joint kinds, while m_d6 supplies the rest, and CopyD6Fields
 * keeps the two from overwriting each other. CreateJoint assembles both parts into one SDK
 * description, and FromJoint splits a live joint's description back into them. Loading, saving and
 * comparing walk the same small tables of field pointers.
 */
#include "engine/physics/NiPhysXD6JointDesc.h"

#include <array>

#include "engine/physics/NiPhysXStreamValues.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxJoint.h"
#include "platform/physics/NxScene.h"

NiImplementTypeRecord(NiPhysXD6JointDesc, NiPhysXJointDesc);

namespace {

// The order of these pointers is also the order in the file, so rearranging a table changes the
// format. The pointers lead into d and are valid only as long as it is.
std::array<NxU32*, 6> Motions(NxD6JointDesc& d) {
  return {&d.xMotion, &d.yMotion, &d.zMotion, &d.swing1Motion, &d.swing2Motion, &d.twistMotion};
}
std::array<NxJointLimitSoftDesc*, 5> Limits(NxD6JointDesc& d) {
  return {&d.linearLimit, &d.swing1Limit, &d.swing2Limit, &d.twistLimitLow, &d.twistLimitHigh};
}
std::array<NxJointDriveDesc*, 6> Drives(NxD6JointDesc& d) {
  return {&d.xDrive, &d.yDrive, &d.zDrive, &d.swingDrive, &d.twistDrive, &d.slerpDrive};
}

// Exact comparison, field by field; a NaN in either limit makes them unequal.
bool SameLimit(const NxJointLimitSoftDesc& a, const NxJointLimitSoftDesc& b) {
  return a.value == b.value && a.restitution == b.restitution && a.spring == b.spring && a.damping == b.damping;
}

bool SameDrive(const NxJointDriveDesc& a, const NxJointDriveDesc& b) {
  return a.driveType == b.driveType && a.spring == b.spring && a.damping == b.damping && a.forceLimit == b.forceLimit;
}

// The D6 fields only, not the shared part.
void CopyD6Fields(const NxD6JointDesc& from, NxD6JointDesc& to) {
  // A reference to the base part limits the save and restore to the shared fields. The full
  // assignment overwrites them in between, and the last line puts them back.
  NxJointDesc& shared = to;
  NxJointDesc keep = shared;
  to = from;
  shared = keep;
}

}  // namespace

NiPhysXD6JointDesc::NiPhysXD6JointDesc() : NiPhysXJointDesc(NX_JOINT_D6) {}

NiObject* NiPhysXD6JointDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXD6JointDesc;
  // The base helper handles the shared members. The live joint pointer is not copied here, so the
  // clone starts with none of its own.
  CopyJointMembers(*clone, kContext);
  clone->m_d6 = m_d6;
  return clone;
}

void NiPhysXD6JointDesc::LoadFromStream(NiNIFStream& kStream) {
  NiPhysXJointDesc::LoadFromStream(kStream);
  NxD6JointDesc& d = m_d6;
  // The order from here on must mirror SaveToStream: 6 motions, 5 limits, 6 drives, then the drive
  // targets, projection, gear ratio and flags.
  for (NxU32* motion : Motions(d)) kStream.ReadValue(*motion);
  for (NxJointLimitSoftDesc* limit : Limits(d)) {
    NxJointLimitSoftDesc& l = *limit;
    kStream.ReadValue(l.value);
    kStream.ReadValue(l.restitution);
    kStream.ReadValue(l.spring);
    kStream.ReadValue(l.damping);
  }
  for (NxJointDriveDesc* driven : Drives(d)) {
    NxJointDriveDesc& drive = *driven;
    kStream.ReadValue(drive.driveType);
    kStream.ReadValue(drive.spring);
    kStream.ReadValue(drive.damping);
    kStream.ReadValue(drive.forceLimit);
  }
  ReadVec3(kStream, d.drivePosition);
  // The quaternion is stored with w first, then x, y, z; SaveToStream uses the same order.
  kStream.ReadValue(d.driveOrientation.w);
  kStream.ReadValue(d.driveOrientation.x);
  kStream.ReadValue(d.driveOrientation.y);
  kStream.ReadValue(d.driveOrientation.z);
  ReadVec3(kStream, d.driveLinearVelocity);
  ReadVec3(kStream, d.driveAngularVelocity);
  kStream.ReadValue(d.projectionMode);
  kStream.ReadValue(d.projectionDistance);
  kStream.ReadValue(d.projectionAngle);
  kStream.ReadValue(d.gearRatio);
  kStream.ReadValue(d.flags);
}

void NiPhysXD6JointDesc::SaveToStream(NiNIFStream& kStream) {
  NiPhysXJointDesc::SaveToStream(kStream);
  NxD6JointDesc& d = m_d6;
  for (NxU32* motion : Motions(d)) kStream.WriteValue(*motion);
  for (NxJointLimitSoftDesc* limit : Limits(d)) {
    const NxJointLimitSoftDesc& l = *limit;
    // Grouping the floats in an array keeps the sequence LoadFromStream reads one by one: value,
    // restitution, spring, damping.
    const float f[4] = {l.value, l.restitution, l.spring, l.damping};
    kStream.WriteValues(f, 4);
  }
  for (NxJointDriveDesc* driven : Drives(d)) {
    const NxJointDriveDesc& drive = *driven;
    kStream.WriteValue(drive.driveType);
    const float f[3] = {drive.spring, drive.damping, drive.forceLimit};
    kStream.WriteValues(f, 3);
  }
  WriteVec3(kStream, d.drivePosition);
  const float q[4] = {d.driveOrientation.w, d.driveOrientation.x, d.driveOrientation.y, d.driveOrientation.z};
  kStream.WriteValues(q, 4);
  WriteVec3(kStream, d.driveLinearVelocity);
  WriteVec3(kStream, d.driveAngularVelocity);
  kStream.WriteValue(d.projectionMode);
  const float f[3] = {d.projectionDistance, d.projectionAngle, d.gearRatio};
  kStream.WriteValues(f, 3);
  kStream.WriteValue(d.flags);
}

bool NiPhysXD6JointDesc::IsEqual(const NiObject* pkOther) const {
  // The base comparison has to pass before the cast below, which needs a joint description of this
  // class.
  if (!NiPhysXJointDesc::IsEqual(pkOther)) return false;
  // Works on copies because the table helpers take non-const references and this method is const.
  NxD6JointDesc a = m_d6;
  NxD6JointDesc b = static_cast<const NiPhysXD6JointDesc*>(pkOther)->m_d6;
  // Motions and drives both have six entries, so one loop covers them; the five limits need their
  // own.
  for (int i = 0; i < 6; ++i)
    if (*Motions(a)[i] != *Motions(b)[i] || !SameDrive(*Drives(a)[i], *Drives(b)[i])) return false;
  for (int i = 0; i < 5; ++i)
    if (!SameLimit(*Limits(a)[i], *Limits(b)[i])) return false;
  return a.drivePosition == b.drivePosition && a.driveOrientation == b.driveOrientation &&
         a.driveLinearVelocity == b.driveLinearVelocity && a.driveAngularVelocity == b.driveAngularVelocity &&
         a.projectionMode == b.projectionMode && a.projectionDistance == b.projectionDistance &&
         a.projectionAngle == b.projectionAngle && a.gearRatio == b.gearRatio && a.flags == b.flags;
}

void NiPhysXD6JointDesc::SetD6JointDesc(const NxD6JointDesc& desc) {
  // The shared fields go to the base class, and the copy below leaves the shared part of m_d6
  // alone.
  SetJointDesc(desc);
  CopyD6Fields(desc, m_d6);
}

void NiPhysXD6JointDesc::ToD6JointDesc(NxD6JointDesc& desc) const {
  // Fills the D6 fields without touching the shared part of desc, which ToJointDesc then supplies.
  CopyD6Fields(m_d6, desc);
  ToJointDesc(desc);
}

// Call RemoveJoint first if a joint is live, since the new result, even null, replaces the stored
// pointer.
NxJoint* NiPhysXD6JointDesc::CreateJoint(NxScene& scene) {
  NxD6JointDesc desc;
  ToD6JointDesc(desc);
  m_joint = scene.createJoint(desc);
  // Limit planes are not part of the description passed to createJoint, so they are added once the
  // joint exists.
  if (m_joint) SetLimitPlanes(*m_joint);
  return m_joint;
}

void NiPhysXD6JointDesc::RemoveJoint(NxScene& scene) {
  if (!m_joint) return;
  NxActor* actors[2];
  // The actors must be fetched and woken before the release, after which the joint can no longer
  // be asked for them.
  m_joint->getActors(&actors[0], &actors[1]);
  // Either side may be null, as when a body is joined to the world, and static actors have no
  // sleep state to wake. Waking lets a resting body react to the lost constraint.
  for (NxActor* actor : actors)
    if (actor && actor->isDynamic()) actor->wakeUp(100.0f);
  scene.releaseJoint(*m_joint);
  // Makes a repeated call return at the top instead of releasing the joint twice.
  m_joint = nullptr;
}

void NiPhysXD6JointDesc::FromJoint(NxJoint& joint, const ActorMap& actors) {
  NxD6JointDesc desc;
  joint.saveToDesc(desc);
  // Stores the description before the planes and actors are taken from the joint. The live joint
  // itself is not kept in m_joint.
  SetD6JointDesc(desc);
  GetLimitPlanes(joint);
  NxActor* jointActors[2];
  joint.getActors(&jointActors[0], &jointActors[1]);
  for (int i = 0; i < 2; ++i) {
    // A null actor is treated like one missing from the map, so that side is skipped.
    auto found = jointActors[i] ? actors.find(jointActors[i]) : actors.end();
    if (found != actors.end()) SetActor(i, found->second);
  }
}

NiPhysXD6JointDesc* NiPhysXD6JointDesc::CreateFromJoint(NxJoint& joint, const ActorMap& actors) {
  // The type check comes first because FromJoint has the joint save itself into a D6 description.
  if (joint.getType() != NX_JOINT_D6) {
    NiDebugOutput("NiPhysXJointDesc::CreateFromJoint only support D6 type joints.\n");
    return nullptr;
  }
  auto* desc = new NiPhysXD6JointDesc;
  desc->FromJoint(joint, actors);
  return desc;
}
