/*
 * Lets the base class move the particles, then folds those at or beyond the radius back, one axis
 * at a time, relative to the bound's centre.
 */
#include "client/world/effects/QdPSysBoundedPositionModifier.h"

#include <cmath>

#include "engine/particles/NiPSysData.h"

NiImplementTypeRecord(QdPSysBoundedPositionModifier, NiPSysPositionModifier);

QdPSysBoundedPositionModifier::QdPSysBoundedPositionModifier(const char* pcName) : NiPSysPositionModifier(pcName) {
  m_kBound.SetCenterAndRadius(NiPoint3::ZERO, 0.0f);
}

// The remainder of the distance past the face, so a far jump (a teleport)
// costs one step however many periods it spans.
float QdPSysBoundedPositionModifier::Wrap(float fValue, float fRadius) {
  // A zero radius would make the period 0, and fmod by 0 gives NaN.
  if (fRadius <= 0.0f) return fValue;
  const float fPeriod = 2.0f * fRadius;
  float fResult = fValue;
  if (fValue > fRadius) {
    float fOver = fValue - fRadius;
    if (fOver > fPeriod) {
      fOver = std::fmod(fOver, fPeriod);
      // With radius 10, a value of 35 is 25 over, leaves 5 and lands on -5. At 50 the remainder is
      // 0, so a full period is used and the result is 10, just as for 30.
      if (fOver == 0.0f) fOver = fPeriod;
    }
    fResult = fOver - fRadius;
  }
  if (fValue < -fRadius) {
    float fUnder = fValue + fRadius;
    if (fUnder < -fPeriod) {
      fUnder = std::fmod(fUnder, fPeriod);
      if (fUnder == 0.0f) fUnder = -fPeriod;
    }
    fResult = fRadius + fUnder;
  }
  return fResult;
}

void QdPSysBoundedPositionModifier::Update(float fTime, NiPSysData* pkData) {
  if (!pkData) return;
  NiPSysPositionModifier::Update(fTime, pkData);
  NiPoint3* pkPositions = pkData->GetVertices();
  const float fRadius = m_kBound.m_fRadius;
  for (uint16_t i = 0; pkPositions && i < pkData->GetActiveVertexCount(); ++i) {
    const NiPoint3 kOffset = pkPositions[i] - m_kBound.m_kCenter;
    // With radius 10, the offset (9, 9, 0) passes this test but is left unchanged by Wrap.
    if (kOffset.Length() < fRadius) continue;
    pkPositions[i] =
        m_kBound.m_kCenter + NiPoint3(Wrap(kOffset.x, fRadius), Wrap(kOffset.y, fRadius), Wrap(kOffset.z, fRadius));
  }
}
