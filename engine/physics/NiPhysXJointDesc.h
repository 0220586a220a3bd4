#pragma once
// What every SDK joint kind shares (type, name, the two actor descriptions,
// local frames, limits, flags), with the joint's limit point and planes.
#include <map>
#include <vector>

#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/scene/NiObject.h"
#include "platform/physics/NxJointDesc.h"

class NxJoint;

class NiPhysXJointDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  // The kind of a plain description.
  static constexpr NxU32 TYPE_NOT_SET = 10;
  using ActorMap = std::map<NxActor*, NiPhysXActorDesc*>;

  NiPhysXJointDesc() = default;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  virtual void SetJointDesc(const NxJointDesc& desc);
  // Actors are the actor descriptions' live actors.
  virtual void ToJointDesc(NxJointDesc& desc) const;
  virtual void GetLimitPlanes(NxJoint& joint);
  // Each plane goes in as its normal and the point normal x -distance.
  virtual void SetLimitPlanes(NxJoint& joint) const;

  NxU32 GetType() const { return m_type; }
  void SetActor(int index, NiPhysXActorDesc* actor) { m_actors[index] = actor; }
  NiPhysXActorDesc* GetActor(int index) const { return m_actors[index]; }
  const NxVec3& GetLimitPoint() const { return m_limitPoint; }
  void SetLimitPoint(const NxVec3& point) { m_limitPoint = point; }
  uint32_t GetLimitPlaneCount() const { return static_cast<uint32_t>(m_planes.size()); }
  void GetLimitPlane(uint32_t index, NxVec3& normal, float& distance) const;
  // Grows the planes to hold the index.
  void SetLimitPlane(uint32_t index, const NxVec3& normal, float distance);

 protected:
  explicit NiPhysXJointDesc(NxU32 type) : m_type(type) {}
  void CopyJointMembers(NiPhysXJointDesc& clone, NiCloneContext& kContext);

 private:
  struct Plane {
    NxVec3 normal;
    float d = 0;
  };

  NxU32 m_type = TYPE_NOT_SET;
  NiFixedString m_name;
  NiPointer<NiPhysXActorDesc> m_actors[2];
  NxVec3 m_localNormal[2] = {{1, 0, 0}, {1, 0, 0}};
  NxVec3 m_localAxis[2] = {{0, 0, 1}, {0, 0, 1}};
  NxVec3 m_localAnchor[2];
  float m_maxForce = NX_MAX_REAL;
  float m_maxTorque = NX_MAX_REAL;
  NxU32 m_flags = 2;
  NxVec3 m_limitPoint;
  std::vector<Plane> m_planes;
};
