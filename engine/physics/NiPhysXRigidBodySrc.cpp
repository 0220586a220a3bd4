/*
 * Records a scene node's pose, in the root's space and SDK units, in two time-stamped slots, and
 * derives from them the pose and velocities for an actor. SampleSceneGraph must run first, as
 * PoseAt and EstimateVelocities only read the slots. Of the members declared here, only the link
 * to the source node goes to the stream.
 */
#include "engine/physics/NiPhysXRigidBodySrc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/NiPhysXTypes.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiTransform.h"

NiImplementTypeRecord(NiPhysXRigidBodySrc, NiPhysXSrc);

void NiPhysXRigidBodySrc::LoadFromStream(NiNIFStream& kStream) {
  NiPhysXSrc::LoadFromStream(kStream);
  // Only the link is read here; m_source is set later, in LinkFromStream.
  kStream.ReadLinkID();
}

void NiPhysXRigidBodySrc::LinkFromStream(NiNIFStream& kStream) {
  NiPhysXSrc::LinkFromStream(kStream);
  m_source = kStream.ResolveLinkIDAs<NiAVObject>();
}

bool NiPhysXRigidBodySrc::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPhysXSrc::RegisterForSave(kStream)) return false;
  if (m_source) m_source->RegisterForSave(kStream);
  return true;
}

void NiPhysXRigidBodySrc::SaveToStream(NiNIFStream& kStream) {
  NiPhysXSrc::SaveToStream(kStream);
  kStream.SaveLinkID(m_source);
}

bool NiPhysXRigidBodySrc::IsEqual(const NiObject* pkOther) const {
  if (!NiPhysXSrc::IsEqual(pkOther)) return false;
  const NiAVObject* other = static_cast<const NiPhysXRigidBodySrc*>(pkOther)->m_source;
  // Two missing sources are equal, and a missing one never equals a present one. Target and
  // samples are not compared.
  return m_source ? m_source->IsEqual(other) : !other;
}

void NiPhysXRigidBodySrc::ProcessClone(NiCloneContext& kContext) {
  NiPhysXSrc::ProcessClone(kContext);
  auto* clone = static_cast<NiPhysXRigidBodySrc*>(kContext.GetClone(this));
  NiObject* sourceClone = m_source ? kContext.GetClone(m_source) : nullptr;
  // CopyRigidBodyMembers gives the clone the original's source. It is redirected only if that node
  // was cloned as well; otherwise both share the node.
  if (clone && sourceClone) clone->m_source = static_cast<NiAVObject*>(sourceClone);
}

void NiPhysXRigidBodySrc::CopyRigidBodyMembers(NiPhysXRigidBodySrc& clone) const {
  CopySrcMembers(clone);
  clone.m_source = m_source;
  clone.m_older = m_older;
  clone.m_newer = m_newer;
  clone.m_times[0] = m_times[0];
  clone.m_times[1] = m_times[1];
  clone.m_poses[0] = m_poses[0];
  clone.m_poses[1] = m_poses[1];
}

void NiPhysXRigidBodySrc::SampleSceneGraph(float time, const NiTransform& inverseRoot, float scale, bool force) {
  if (!GetActive() || !m_source || (time <= m_times[m_newer] && !force)) return;
  // The older slot becomes the newer one and is overwritten, so the last sample survives as the
  // older.
  std::swap(m_older, m_newer);
  NiTransform pose = inverseRoot * m_source->GetWorldTransform();
  // The scale applies to the translation alone and comes after the change into root space.
  m_poses[m_newer] = NxMat34{ToNx(pose.m_Rotate), ToNx(pose.m_Translate * scale)};
  m_times[m_newer] = time;
  if (!force) return;
  m_poses[m_older] = m_poses[m_newer];
  m_times[m_older] = time;
}

NxMat34 NiPhysXRigidBodySrc::InterpolatePose(float time) const {
  const NxMat34& older = m_poses[m_older];
  const NxMat34& newer = m_poses[m_newer];
  // A forced sample leaves both times equal, which would divide by zero below.
  if (m_times[m_older] == m_times[m_newer]) return newer;
  // The factor is not clamped: samples at 1 and 2 asked at 3 give 2, one full step past the newer
  // pose.
  float u = (time - m_times[m_older]) / (m_times[m_newer] - m_times[m_older]);
  NxMat34 pose;
  pose.t = older.t + (newer.t - older.t) * u;
  NiQuaternion a = QuaternionOf(older.M);
  NiQuaternion b = QuaternionOf(newer.M);
  float cosine = NiQuaternion::Dot(a, b);
  if (cosine < 0) {
    b = b * -1.0f;
    cosine = -cosine;
  }
  // When the rotations practically coincide, the older matrix is kept and the slerp is skipped;
  // the translation is still blended.
  pose.M = 1.0f - cosine * cosine < 1e-16f ? older.M : ToNx(RotationOf(NiQuaternion::FastSlerp(u, a, b)));
  return pose;
}

void NiPhysXRigidBodySrc::EstimateVelocities(NxVec3& linear, NxVec3& angular) const {
  linear = angular = NxVec3();
  float dt = m_times[m_newer] - m_times[m_older];
  if (dt == 0) return;
  const NxMat34& older = m_poses[m_older];
  const NxMat34& newer = m_poses[m_newer];
  linear = (newer.t - older.t) * (1.0f / dt);
  // This product is the turn that leads from the older orientation to the newer one.
  NiQuaternion q = QuaternionOf(newer.M * older.M.transposed());
  // Rounding can push w past 1 or -1, where acos has no result. In those cases the sine below is 0
  // and the angular velocity stays zero.
  float angle = q.w >= 1.0f ? 0.0f : q.w <= -1.0f ? 3.14159265f : 2.0f * std::acos(q.w);
  float sine = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
  if (sine == 0 || angle <= 0) return;
  // Dividing by the sine makes the vector part a unit axis. For w = 0.7071 the angle is 1.571, and
  // over a dt of 0.5 the speed is 3.14 radians per unit of time.
  angular = NxVec3(q.x, q.y, q.z) * (angle / sine / dt);
}

NxMat34 NiPhysXRigidBodySrc::PoseAt(float time) const {
  if (!GetInterpolate()) return GetNewerPose();
  // There is no upper bound here, so times after the newer sample are extrapolated.
  return time <= GetOlderTime() ? GetOlderPose() : InterpolatePose(time);
}
