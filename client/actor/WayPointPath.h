#pragma once
// Where a ridable map object stands on its way points: in an endless
// back-and-forth cycle, or travelling between two points of its path when
// world events drive it. Each segment is travelled on a smooth step whose
// peak speed is the object's speed; each point has its own wait.
#include <cstdint>
#include <vector>

#include "engine/system/NiPoint3.h"

struct SWayPoint {
  NiPoint3 kPos;
  float fWaitTime = 0.0f;
};

// One trip forward over every point and back: the inner points' waits count
// twice, the ends' once. At a speed of 0 or below only the waits count.
float ComputeCyclePeriod(const std::vector<SWayPoint>& points, int32_t speed);

// The position at a time of the cycle; false when the object stays where it
// is (no speed, or the time falls past the path).
bool GetCyclePosition(const std::vector<SWayPoint>& points, int32_t speed, float period, float time, NiPoint3& out);

// The position on the way from fromIndex to the target point, the state
// having started at startTimeMs; false when the object stays where it is.
// Arriving makes the target the new fromIndex.
bool GetEventPosition(const std::vector<SWayPoint>& points, int32_t speed, int32_t target, int32_t& fromIndex,
                      int64_t startTimeMs, float time, NiPoint3& out);
