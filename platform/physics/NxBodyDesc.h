/*
 * Names the body flags as bits of one word and gives the values a body description starts with.
 */
#pragma once
// Dynamic part of an actor; an actor without one is static.
#include "platform/physics/NxTypes.h"

enum NxBodyFlag : NxU32 {
  NX_BF_DISABLE_GRAVITY = 0x1,
  // Three bits, 0x2, 0x4 and 0x8: a test with & is true when any of them is set.
  NX_BF_FROZEN_POS = 0xE,
  NX_BF_FROZEN_ROT = 0x70,
  NX_BF_KINEMATIC = 0x80,
  NX_BF_VISUALIZATION = 0x100,
  NX_BF_ENERGY_SLEEP_TEST = 0x800,
};

struct NxBodyDesc {
  NxMat34 massLocalPose;
  NxVec3 massSpaceInertia;
  NxReal mass = 0;
  NxVec3 linearVelocity;
  NxVec3 angularVelocity;
  NxReal wakeUpCounter = 0.39999998f;  // 0x3ECCCCCC
  NxReal linearDamping = 0;
  NxReal angularDamping = 0.05f;
  NxReal maxAngularVelocity = -1;
  NxReal CCDMotionThreshold = 0;
  // 0x900, so a body is not kinematic until that flag is added.
  NxU32 flags = NX_BF_VISUALIZATION | NX_BF_ENERGY_SLEEP_TEST;
  NxReal sleepLinearVelocity = -1;
  NxReal sleepAngularVelocity = -1;
  NxU32 solverIterationCount = 4;
  NxReal sleepEnergyThreshold = -1;
  NxU32 sleepDamping = 0;
};
