/*
 * Moves a number linearly between 0 and its target: 0.5 s into 2 s, a target of 200 shows 50
 * counting up, 150 down.
 */
#include "client/features/missionresult/SResultNumberAni.h"

#include <algorithm>

bool SResultNumberAni::Step(float fAccumTime) {
  const float t = std::max(0.0f, fAccumTime - fStartTime - fDelay);
  // Also catches a zero duration before the division.
  if (t >= fDuration) {
    iCurrent = bCountUp ? iTarget : 0;
    return true;
  }
  const float fValue = t / fDuration * static_cast<float>(iTarget);
  iCurrent = static_cast<int32_t>(bCountUp ? fValue : static_cast<float>(iTarget) - fValue);
  return false;
}
