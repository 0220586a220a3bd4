#pragma once
// Timings of a recurring call, per call and per frame of the main loop: how
// many calls a frame made and how long they took together. A frame's time
// enters the per-frame record when the first call of a later frame arrives;
// frames of 1.5 s or more are left out of it.
#include <cstdint>

#include "client/script/tagTimeStat.h"

struct tagFrameTimeStat {
  uint32_t uiCallsThisFrame = 0;
  int32_t iCurrentFrame = 0;
  uint32_t uiCallsInLongestFrame = 0;
  uint32_t uiCallsLastFrame = 0;
  int32_t iFirstFrame = 0;
  int32_t iLongestFrame = 0;
  float fTimeThisFrame = 0.0f;
  tagTimeStat kPerFrame;
  tagTimeStat kPerCall;

  void AddSample(int32_t iFrame, float fTime);
  // The share of the grand total is 100 when the grand total is not above 0.
  static void Print(const tagFrameTimeStat& kStat, const char* pcName, const char* pcSuffix, float fGrandTotal);
};
