/*
 * Plain settings with defaults for all but the vectors, so a caller sets only what differs;
 * NxScene holds a description as a member and answers getGravity from it.
 */
#pragma once
// Description a scene is created from.
#include "platform/physics/NxTypes.h"

struct NxBounds3 {
  NxVec3 min, max;
};

struct NxSceneLimits {
  NxU32 maxNbActors = 0, maxNbBodies = 0, maxNbStaticShapes = 0, maxNbDynamicShapes = 0, maxNbJoints = 0;
};

enum NxTimeStepMethod : NxU32 { NX_TIMESTEP_FIXED = 0, NX_TIMESTEP_VARIABLE = 1 };

struct NxSceneDesc {
  NxVec3 gravity;
  NxReal maxTimestep = 1.0f / 60.0f;
  // Caps the fixed steps one simulate runs: half a second holds about 30 steps of 1/60, of which
  // at most 8 run.
  NxU32 maxIter = 8;
  NxTimeStepMethod timeStepMethod = NX_TIMESTEP_FIXED;
  // Copying the description copies this pointer and the next, not the bounds and limits they point
  // to.
  const NxBounds3* maxBounds = nullptr;
  const NxSceneLimits* limits = nullptr;
  NxU32 simType = 0;
  bool groundPlane = false;
  bool boundsPlanes = false;
  NxU32 flags = 0x44;
  NxU32 internalThreadCount = 0;
  NxU32 backgroundThreadCount = 0;
  NxU32 threadMask = 0x55555554;
  NxU32 backgroundThreadMask = 0x55555554;
  NxU32 simThreadStackSize = 0;
  NxU32 simThreadPriority = 0;
  NxU32 workerThreadStackSize = 0;
  NxU32 workerThreadPriority = 0;
  NxU32 upAxis = 0;
  NxU32 subdivisionLevel = 5;
  NxU32 staticStructure = 1;
  NxU32 dynamicStructure = 0;
  NxU32 dynamicTreeRebuildRateHint = 1;
  NxU32 maxBoundsPlanes = 4;
  void* userData = nullptr;
};
