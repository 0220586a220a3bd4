/*
 * Folds a running time into a repeating cycle and tests the remainder against the intervals. Both
 * times become whole milliseconds first, so the remainder is taken on integers.
 */
#include "client/world/TriggerCycleWindow.h"

#include <cstdint>
#include <limits>

namespace {

constexpr float kShortestCycle = 0.001f;

// Whole milliseconds of a time, held to what 64 bits can count.
uint64_t WholeMilliseconds(float seconds) {
  const float ms = seconds * 1000.0f;
  // Written as a negation so that NaN also ends here as 0.
  if (!(ms > 0.0f)) return 0;
  // From 2^64 on, the cast would be undefined.
  if (ms >= 18446744073709551616.0f) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(ms);
}

}  // namespace

bool HasTriggerCycleWindow(const std::map<float, float>& intervals, float total) {
  return !intervals.empty() && total >= kShortestCycle;
}

bool IsInTriggerCycleWindow(const std::map<float, float>& intervals, float total, float seconds) {
  if (!HasTriggerCycleWindow(intervals, total)) return false;
  const uint64_t cycle = WholeMilliseconds(total);
  if (cycle == 0) return false;
  // With a total of 10 and 23.5 seconds, 23500 % 10000 leaves 3500, so t is about 3.5.
  const float t = static_cast<float>(WholeMilliseconds(seconds) % cycle) * 0.001f;
  for (const auto& [start, end] : intervals) {
    if (start < t && t < end) return true;
  }
  return false;
}
