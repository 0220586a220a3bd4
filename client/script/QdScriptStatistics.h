/*
 * Accumulates run times as they are added and reads as 0 until the first one.
 */
#pragma once
// Run count and times of one script entry.
#include <cstdint>

struct QdScriptStatistics {
  uint32_t count = 0;
  float total = 0.0f;
  float max = 0.0f;
  // Starts high so that a first shorter run replaces it.
  float min = 1000.0f;
  float last = 0.0f;

  void Add(float seconds) {
    ++count;
    total += seconds;
    if (seconds > max) max = seconds;
    if (seconds < min) min = seconds;
    last = seconds;
  }
  float Average() const { return count == 0 ? 0.0f : total / static_cast<float>(count); }
  float ShownMin() const { return count == 0 ? 0.0f : min; }
};
