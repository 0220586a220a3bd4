/*
 * Holds statistics in two forms: a fixed record pairing each current count with its highest, and a
 * counted array of named values.
 */
#pragma once
// Current and highest counts of a scene, and its extended statistics.
#include "platform/physics/NxTypes.h"

struct NxSceneStats {
  NxU32 numContacts = 0, maxContacts = 0;
  NxU32 numPairs = 0, maxPairs = 0;
  NxU32 numDynamicActorsInAwakeGroups = 0, maxDynamicActorsInAwakeGroups = 0;
  NxU32 numAxisConstraints = 0, maxAxisConstraints = 0;
  NxU32 numSolverBodies = 0, maxSolverBodies = 0;
  NxU32 numActors = 0, maxActors = 0;
  NxU32 numDynamicActors = 0, maxDynamicActors = 0;
  NxU32 numStaticShapes = 0, maxStaticShapes = 0;
  NxU32 numDynamicShapes = 0, maxDynamicShapes = 0;
  NxU32 numJoints = 0, maxJoints = 0;
};
// Ten pairs of four-byte counters make 80 bytes, so adding or dropping a counter stops the build
// here.
static_assert(sizeof(NxSceneStats) == 80, "the statistics record is 80 bytes");

struct NxSceneStatistic {
  const char* name;
  NxI32 curValue;
  NxI32 maxValue;
};

struct NxSceneStats2 {
  NxU32 numStats = 0;
  const NxSceneStatistic* stats = nullptr;
};
