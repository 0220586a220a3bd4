#pragma once
// One number of the mission result form counting towards its target over
// a duration, shown in the child window of its ID.
#include <cstdint>
#include <string>

struct SResultNumberAni {
  float fStartTime = 0.0f;
  float fDuration = 0.0f;
  int32_t iTarget = 0;
  int32_t iCurrent = 0;
  // Counts 0 up to the target, else the target down to 0.
  bool bCountUp = true;
  std::wstring kWndId;
  float fDelay = 0.0f;

  // The value at the time into iCurrent; true once it reached its end.
  bool Step(float fAccumTime);
};
