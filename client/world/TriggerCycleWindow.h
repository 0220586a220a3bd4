#pragma once
// The repeating windows of a trigger: intervals (start to end, seconds)
// within a cycle of a total length, for its physics volume and for its
// particles.
#include <map>

// A cycle shorter than a millisecond, or no interval, is no window.
bool HasTriggerCycleWindow(const std::map<float, float>& intervals, float total);
// Whether the time (seconds; below 0 counts as 0) falls strictly inside an
// interval of the cycle, time and total taken in whole milliseconds.
bool IsInTriggerCycleWindow(const std::map<float, float>& intervals, float total, float seconds);
