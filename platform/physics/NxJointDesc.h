/*
 * Carries the settings of a joint from the caller to NxScene::createJoint, which picks the
 * concrete type by the type tag.
 */
#pragma once
// Joint descriptions: the common part and the six-degree-of-freedom joint.
#include "platform/physics/NxTypes.h"

class NxActor;

enum NxJointType : NxU32 { NX_JOINT_D6 = 9 };

struct NxJointLimitSoftDesc {
  NxReal value = 0;
  NxReal restitution = 0;
  NxReal spring = 0;
  NxReal damping = 0;
};

struct NxJointDriveDesc {
  NxU32 driveType = 0;
  NxReal spring = 0;
  NxReal damping = 0;
  NxReal forceLimit = NX_MAX_REAL;
};

// The tag must match the real type, since createJoint casts to NxD6JointDesc on its word alone.
struct NxJointDesc {
  explicit NxJointDesc(NxJointType kind) : type(kind) {}
  virtual ~NxJointDesc() = default;

  NxJointType type;
  // One entry may be null for the world frame; createJoint refuses two nulls.
  NxActor* actor[2] = {nullptr, nullptr};
  // The default normal and axis are unit vectors at right angles, the same for both actors.
  NxVec3 localNormal[2] = {{1, 0, 0}, {1, 0, 0}};
  NxVec3 localAxis[2] = {{0, 0, 1}, {0, 0, 1}};
  NxVec3 localAnchor[2];
  // The largest real by default, so no smaller limit applies unless the caller sets one.
  NxReal maxForce = NX_MAX_REAL;
  NxReal maxTorque = NX_MAX_REAL;
  const char* name = nullptr;
  NxU32 jointFlags = 2;
  void* userData = nullptr;
};

struct NxD6JointDesc : NxJointDesc {
  NxD6JointDesc() : NxJointDesc(NX_JOINT_D6) {}

  NxU32 xMotion = 2, yMotion = 2, zMotion = 2;
  NxU32 swing1Motion = 2, swing2Motion = 2, twistMotion = 2;
  NxJointLimitSoftDesc linearLimit, swing1Limit, swing2Limit, twistLimitLow, twistLimitHigh;
  NxJointDriveDesc xDrive, yDrive, zDrive, swingDrive, twistDrive, slerpDrive;
  NxVec3 drivePosition;
  NxQuat driveOrientation;
  NxVec3 driveLinearVelocity;
  NxVec3 driveAngularVelocity;
  NxU32 projectionMode = 0;
  NxReal projectionDistance = 0.1f;
  NxReal projectionAngle = 0.0872f;
  NxReal gearRatio = 1.0f;
  NxU32 flags = 0;
};
