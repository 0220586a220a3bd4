#pragma once
// Count, total, longest, shortest and last of a series of timings in
// seconds, printed as one line on the statistics channel.
#include <cstdint>

struct tagTimeStat {
  uint32_t uiCount = 0;
  float fTotal = 0.0f;
  float fLongest = 0.0f;
  float fShortest = 1000.0f;
  float fLast = 0.0f;

  void Add(float fTime);
  // Nothing for null.
  static void Add(tagTimeStat* pkStat, float fTime);
  float Average() const { return uiCount == 0 ? 0.0f : fTotal / static_cast<float>(uiCount); }
  float ShortestOrZero() const { return uiCount == 0 ? 0.0f : fShortest; }
  // Null texts print as empty.
  static void Print(const tagTimeStat& kStat, const char* pcName, const char* pcSuffix);
};
