#pragma once
// A rigid actor: static without a body, else dynamic (and kinematic while
// its kinematic body flag is raised). Pose and velocity calls are refused
// while its scene is stepping.
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxTypes.h"

class NxScene;
class NxShape;
struct NxActorDesc;

enum NxForceMode : NxU32 { NX_FORCE = 0, NX_IMPULSE = 1, NX_VELOCITY_CHANGE = 2, NX_ACCELERATION = 5 };

class NxActor {
 public:
  NxActor(NxScene& scene, const NxActorDesc& desc);
  ~NxActor();
  NxActor(const NxActor&) = delete;
  NxActor& operator=(const NxActor&) = delete;

  NxScene& getScene() const { return m_scene; }
  const char* getName() const { return m_name.empty() ? nullptr : m_name.c_str(); }
  void setName(const char* name) { m_name = name ? name : ""; }
  NxActorGroup getGroup() const { return m_group; }
  void setGroup(NxActorGroup group) { m_group = group; }

  NxMat34 getGlobalPose() const { return m_pose; }
  NxVec3 getGlobalPosition() const { return m_pose.t; }
  NxQuat getGlobalOrientationQuat() const { return m_pose.M.toQuat(); }
  void setGlobalPose(const NxMat34& pose);
  void setGlobalOrientationQuat(const NxQuat& q);
  // Kinematic actors only; the pose changes at the next step.
  void moveGlobalPose(const NxMat34& pose);

  bool isDynamic() const { return m_hasBody; }
  bool readBodyFlag(NxBodyFlag flag) const { return m_hasBody && (m_body.flags & flag) != 0; }
  void raiseBodyFlag(NxBodyFlag flag);
  void clearBodyFlag(NxBodyFlag flag);
  NxReal getMass() const { return m_body.mass; }

  NxVec3 getLinearVelocity() const { return m_body.linearVelocity; }
  NxVec3 getAngularVelocity() const { return m_body.angularVelocity; }
  void setLinearVelocity(const NxVec3& v);
  void setAngularVelocity(const NxVec3& v);
  void addForce(const NxVec3& force, NxForceMode mode = NX_FORCE, bool wakeup = true);

  bool isSleeping() const { return m_sleeping; }
  void wakeUp(NxReal wakeCounter = 0.4f);
  void putToSleep();

  NxU32 getNbShapes() const { return static_cast<NxU32>(m_shapes.size()); }
  NxShape* const* getShapes() const;

  // Stepping, from the scene and its backend.
  void ApplyKinematicTarget();
  // A kinematic body moved by its owner (a character controller) between
  // two steps: the step gives it the velocity of the move.
  void KinematicMoved(const NxVec3& displacement);
  void TakeKinematicVelocity(NxReal elapsed);
  void StepTo(const NxVec3& position, const NxVec3& velocity);

  void* userData = nullptr;

 private:
  bool Writable(const char* call) const;
  void MoveTo(const NxMat34& pose);
  // Keeps the scene's index of the shapes at the new pose.
  void ShapesMoved();

  NxScene& m_scene;
  std::string m_name;
  NxActorGroup m_group;
  NxMat34 m_pose;
  bool m_hasBody;
  NxBodyDesc m_body;
  bool m_sleeping = false;
  bool m_hasTarget = false;
  NxMat34 m_target;
  bool m_kinematicMoved = false;
  NxVec3 m_kinematicShift;
  std::vector<std::unique_ptr<NxShape>> m_shapes;
  mutable std::vector<NxShape*> m_shapeList;
};
