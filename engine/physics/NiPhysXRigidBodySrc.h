#pragma once
// A source that samples a scene-graph node's world pose into two time-stamped
// slots for an SDK actor.
#include "engine/physics/NiPhysXSrc.h"
#include "platform/physics/NxTypes.h"

class NiAVObject;
class NxActor;

class NiPhysXRigidBodySrc : public NiPhysXSrc {
  NiDeclareTypeRecord

 public:
  NiPhysXRigidBodySrc() = default;
  NiPhysXRigidBodySrc(NiAVObject* source, NxActor* target) : m_source(source), m_target(target) {}

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void ProcessClone(NiCloneContext& kContext) override;

  void SampleSceneGraph(float time, const NiTransform& inverseRoot, float scale, bool force) override;
  // The pose at the time, extrapolated past the newer sample.
  NxMat34 InterpolatePose(float time) const;
  // The newer sample without interpolation; the older one up to its time;
  // later the interpolated pose.
  NxMat34 PoseAt(float time) const;
  // Zero when the two samples share a time.
  void EstimateVelocities(NxVec3& linear, NxVec3& angular) const;

  NiAVObject* GetSource() const { return m_source; }
  void SetSource(NiAVObject* source) { m_source = source; }
  NxActor* GetTarget() const { return m_target; }
  void SetTarget(NxActor* target) { m_target = target; }
  float GetOlderTime() const { return m_times[m_older]; }
  float GetNewerTime() const { return m_times[m_newer]; }
  const NxMat34& GetOlderPose() const { return m_poses[m_older]; }
  const NxMat34& GetNewerPose() const { return m_poses[m_newer]; }

 protected:
  void CopyRigidBodyMembers(NiPhysXRigidBodySrc& clone) const;

 private:
  NiAVObject* m_source = nullptr;
  NxActor* m_target = nullptr;
  uint8_t m_older = 0;
  uint8_t m_newer = 1;
  float m_times[2] = {-2.0f, -1.0f};
  NxMat34 m_poses[2];
};
