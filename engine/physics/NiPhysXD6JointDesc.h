#pragma once
// A six-degree-of-freedom joint: the only joint kind scenes create. Holds the
// SDK's D6 fields besides the shared ones, and the live joint.
#include "engine/physics/NiPhysXJointDesc.h"

class NxScene;

class NiPhysXD6JointDesc : public NiPhysXJointDesc {
  NiDeclareTypeRecord

 public:
  NiPhysXD6JointDesc();

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  // Null when the SDK refuses; limit planes go onto a made joint.
  virtual NxJoint* CreateJoint(NxScene& scene);
  // Wakes the joined dynamic actors, then releases the joint.
  virtual void RemoveJoint(NxScene& scene);
  // Actors not in the map keep their descriptions.
  virtual void FromJoint(NxJoint& joint, const ActorMap& actors);
  virtual void SetD6JointDesc(const NxD6JointDesc& desc);
  virtual void ToD6JointDesc(NxD6JointDesc& desc) const;

  // Null, with a debug line, for joints of another kind.
  static NiPhysXD6JointDesc* CreateFromJoint(NxJoint& joint, const ActorMap& actors);

  NxJoint* GetJoint() const { return m_joint; }
  // Forgets a live joint released elsewhere.
  void ClearJoint() { m_joint = nullptr; }

 private:
  NxD6JointDesc m_d6;  // the D6 fields; its shared part is unused
  NxJoint* m_joint = nullptr;
};
