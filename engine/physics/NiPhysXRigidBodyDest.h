#pragma once
// A destination that samples an SDK actor's pose (relative to a parent actor
// when it has one) into two time-stamped slots.
#include "engine/physics/NiPhysXDest.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

class NiAVObject;
class NiNode;
class NxActor;

class NiPhysXRigidBodyDest : public NiPhysXDest {
  NiDeclareTypeRecord

 public:
  NiPhysXRigidBodyDest() = default;
  NiPhysXRigidBodyDest(NxActor* actor, NxActor* parent) : m_actor(actor), m_parent(parent) {}

  void SampleActors(float time, const NiTransform& root, float scale, bool force) override;
  // The node the target's local transform is relative to, or null.
  virtual NiNode* GetSceneGraphParent() const = 0;
  void InterpolatePose(float time, NiQuaternion& rotation, NiPoint3& translation) const;
  // The newer sample without interpolation, or from its time on; the older
  // one up to its time; in between the interpolated pose.
  void PoseAt(float time, NiQuaternion& rotation, NiPoint3& translation) const;

  NxActor* GetActor() const { return m_actor; }
  void SetActor(NxActor* actor) { m_actor = actor; }
  NxActor* GetParentActor() const { return m_parent; }
  void SetParentActor(NxActor* parent) { m_parent = parent; }
  float GetOlderTime() const { return m_times[m_older]; }
  float GetNewerTime() const { return m_times[m_newer]; }
  const NiQuaternion& GetOlderRotation() const { return m_rotations[m_older]; }
  const NiQuaternion& GetNewerRotation() const { return m_rotations[m_newer]; }
  const NiPoint3& GetOlderTranslation() const { return m_translations[m_older]; }
  const NiPoint3& GetNewerTranslation() const { return m_translations[m_newer]; }

 protected:
  void CopyRigidBodyMembers(NiPhysXRigidBodyDest& clone) const;

  // Clear from every constructor, and nothing here sets it.
  bool m_sleepSkip = false;

 private:
  NxActor* m_actor = nullptr;
  NxActor* m_parent = nullptr;
  bool m_wasAsleep = false;
  uint8_t m_older = 0;
  uint8_t m_newer = 1;
  float m_times[2] = {-2.0f, -1.0f};
  NiPoint3 m_translations[2];
  NiQuaternion m_rotations[2] = {NiQuaternion(1, 0, 0, 0), NiQuaternion(1, 0, 0, 0)};
};
