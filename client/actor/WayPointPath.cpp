#include "client/actor/WayPointPath.h"

#include <cmath>

namespace {

float TravelTime(float distance, float speed) { return 3.0f * distance / (2.0f * speed); }

// a + (b - a) f with f = 3 s^2 - 2 s^3 of s = elapsed / total, at most 1.
NiPoint3 SmoothStep(const NiPoint3& a, const NiPoint3& b, float elapsed, float total) {
  const float s = elapsed / total;
  float f = 3.0f * s * s - 2.0f * s * s * s;
  if (f > 1.0f) f = 1.0f;
  return a + (b - a) * f;
}

// One step of a walk over the path: waiting at `from`, then travelling to
// `to`. True with out set when time t runs out inside it; t is what is left.
bool WalkStep(const SWayPoint& from, const SWayPoint& to, float speed, bool waitEndsAtZero, float& t, NiPoint3& out) {
  t -= from.fWaitTime;
  if (t < 0.0f || (waitEndsAtZero && t <= 0.0f)) {
    out = from.kPos;
    return true;
  }
  const float distance = (from.kPos - to.kPos).Length();
  if (distance == 0.0f) return false;
  const float total = TravelTime(distance, speed);
  t -= total;
  if (t >= 0.0f) return false;
  out = SmoothStep(from.kPos, to.kPos, total + t, total);
  return true;
}

}  // namespace

float ComputeCyclePeriod(const std::vector<SWayPoint>& points, int32_t speed) {
  const float v = static_cast<float>(speed);
  float period = 0.0f;
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    period += points[i].fWaitTime;
    const float d = (points[i].kPos - points[i + 1].kPos).Length();
    if (d != 0.0f && speed > 0) period += TravelTime(d, v);
  }
  for (size_t j = 1; j < n; ++j) {
    period += points[j].fWaitTime;
    const float d = (points[j].kPos - points[j - 1].kPos).Length();
    if (d != 0.0f && speed > 0) period += TravelTime(d, v);
  }
  return period;
}

bool GetCyclePosition(const std::vector<SWayPoint>& points, int32_t speed, float period, float time, NiPoint3& out) {
  if (speed <= 0) return false;
  const float v = static_cast<float>(speed);
  float t = period > 0.0f ? time - std::trunc(time / period) * period : time;
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (WalkStep(points[i], points[i + 1], v, false, t, out)) return true;
  }
  for (size_t j = n; j-- > 1;) {
    if (WalkStep(points[j], points[j - 1], v, false, t, out)) return true;
  }
  return false;
}

bool GetEventPosition(const std::vector<SWayPoint>& points, int32_t speed, int32_t target, int32_t& fromIndex,
                      int64_t startTimeMs, float time, NiPoint3& out) {
  const int32_t n = static_cast<int32_t>(points.size());
  if (target < 0 || target >= n || speed <= 0) return false;
  if (fromIndex == -1 || fromIndex == target) {
    out = points[target].kPos;
    return true;
  }
  if (fromIndex < 0 || fromIndex >= n) return false;
  const float v = static_cast<float>(speed);
  // In double: start times in milliseconds soon pass what a float holds.
  float t = static_cast<float>(static_cast<double>(time) - static_cast<double>(startTimeMs) / 1000.0);
  const int32_t step = target > fromIndex ? 1 : -1;
  for (int32_t i = fromIndex; i != target; i += step) {
    if (WalkStep(points[i], points[i + step], v, true, t, out)) return true;
  }
  fromIndex = target;
  return false;
}
