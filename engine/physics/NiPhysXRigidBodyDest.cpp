/*
 * Records an actor's pose in two time-stamped slots and reads back a pose for a time between them.
 * SampleActors overwrites the older slot and swaps the roles, while PoseAt picks a slot or calls
 * InterpolatePose. Poses are stored relative to the parent actor, else to the scene-graph parent,
 * else in world space.
 */
#include "engine/physics/NiPhysXRigidBodyDest.h"

#include <utility>

#include "engine/physics/NiPhysXTypes.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiTransform.h"
#include "platform/physics/NxActor.h"

NiImplementTypeRecord(NiPhysXRigidBodyDest, NiPhysXDest);

void NiPhysXRigidBodyDest::CopyRigidBodyMembers(NiPhysXRigidBodyDest& clone) const {
  // The actors are not copied here, and SampleActors does nothing for a clone until it has an
  // actor.
  CopyDestMembers(clone);
  clone.m_wasAsleep = m_wasAsleep;
  clone.m_older = m_older;
  clone.m_newer = m_newer;
  for (int i = 0; i < 2; ++i) {
    clone.m_times[i] = m_times[i];
    clone.m_translations[i] = m_translations[i];
    clone.m_rotations[i] = m_rotations[i];
  }
}

void NiPhysXRigidBodyDest::SampleActors(float time, const NiTransform& root, float scale, bool force) {
  // Refusing times that are not later keeps the older time below the newer one. The starting times
  // of -2 and -1 let a first sample at 0 through.
  if (!GetActive() || !m_actor || (time <= m_times[m_newer] && !force)) return;
  // With the skip on, the pose is taken once after the actor falls asleep, then not again until it
  // has been seen awake.
  if (m_sleepSkip && m_actor->isSleeping()) {
    if (m_wasAsleep) return;
    m_wasAsleep = true;
  } else {
    m_wasAsleep = false;
  }
  std::swap(m_older, m_newer);
  NxMat34 pose = m_actor->getGlobalPose();
  NiQuaternion q = QuaternionOf(pose.M);
  NiPoint3 p = ToNi(pose.t) * scale;
  if (m_parent) {
    NxMat34 parentPose = m_parent->getGlobalPose();
    // The conjugate of a unit quaternion is its inverse. Unrotated, with scale 1, a parent at x =
    // 10 and an actor at x = 12 give a translation of 2.
    NiQuaternion inverse = QuaternionOf(parentPose.M).Conjugate();
    m_rotations[m_newer] = inverse * q;
    m_translations[m_newer] = RotationOf(inverse) * (p - ToNi(parentPose.t) * scale);
  } else {
    NiMatrix3 world = root.m_Rotate * RotationOf(q);
    NiPoint3 worldTranslation = root.m_Translate + root.m_Rotate * p * root.m_fScale;
    if (NiNode* node = GetSceneGraphParent()) {
      NiQuaternion local;
      local.FromRotation(node->GetWorldRotate().TransposedProduct(world));
      m_rotations[m_newer] = local;
      // Undoes the node's world transform: for an unrotated node at x = 5 with scale 2, a world x
      // of 9 becomes (9 - 5) / 2 = 2.
      m_translations[m_newer] = node->GetWorldRotate().Inverse() * (worldTranslation - node->GetWorldTranslate()) *
                                (1.0f / node->GetWorldScale());
    } else {
      m_rotations[m_newer].FromRotation(world);
      m_translations[m_newer] = worldTranslation;
    }
  }
  m_times[m_newer] = time;
  if (!force) return;
  // A forced sample fills both slots, so no blend with the pose from before remains.
  m_times[m_older] = time;
  m_rotations[m_older] = m_rotations[m_newer];
  m_translations[m_older] = m_translations[m_newer];
}

void NiPhysXRigidBodyDest::InterpolatePose(float time, NiQuaternion& rotation, NiPoint3& translation) const {
  // Needs two different times, which PoseAt ensures by handling both ends itself. Times 2 and 4
  // asked at 3 give 0.5.
  float u = (time - m_times[m_older]) / (m_times[m_newer] - m_times[m_older]);
  NiQuaternion older = m_rotations[m_older];
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter arc.
  if (NiQuaternion::Dot(older, m_rotations[m_newer]) < 0) older = older * -1.0f;
  rotation = NiQuaternion::FastSlerp(u, older, m_rotations[m_newer]);
  translation = m_translations[m_older] + (m_translations[m_newer] - m_translations[m_older]) * u;
}

void NiPhysXRigidBodyDest::PoseAt(float time, NiQuaternion& rotation, NiPoint3& translation) const {
  rotation = GetNewerRotation();
  translation = GetNewerTranslation();
  if (!GetInterpolate() || time >= GetNewerTime()) return;
  if (time <= GetOlderTime()) {
    rotation = GetOlderRotation();
    translation = GetOlderTranslation();
  } else {
    InterpolatePose(time, rotation, translation);
  }
}
