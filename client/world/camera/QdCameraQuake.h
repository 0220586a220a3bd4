#pragma once
// A timed shake laid over the camera mode's placement: a duration, an
// amplitude in world units, the time run so far, the number of swings over
// the duration and their frequency, the sign of the first swing, and the
// axis (2 right, 3 up, 4 view direction, anything else all three at random).
#include <cstdint>

struct QdCameraQuake {
  float m_fDuration = 0.0f;
  float m_fFactor = 0.0f;
  float m_fElapsed = 0.0f;
  int32_t m_iCount = 3;
  float m_fFreq = 2.0f;
  bool m_bPositive = true;
  int32_t m_iType = 1;
};
