/*
 * Searches along time for the first touch and keeps the outcome for a pair test to read.
 * FindContact evaluates the subclass's Distance, advances time by Newton's method and ends every
 * path in Settle, which stores the result and time before asking the subclass for the point and
 * normal. PlaceBetweenCores is the helper for round shapes and works from those stored values, so
 * it is only meaningful once they are set. ReadContact then copies the answer out.
 */
#include "engine/collision/NiContactFinder.h"

NiContactFinder::NiContactFinder(float fMaxTime, float fStep, float fTolerance, int32_t iMaxIterations)
    : m_fMaxTime(fMaxTime),
      m_fStep(fStep),
      m_fInvStep(1.0f / fStep),
      m_fTolerance(fTolerance),
      m_iMaxIterations(iMaxIterations) {}

NiPoint3 NiContactFinder::UnitOrZero(const NiPoint3& kVector) {
  NiPoint3 kUnit = kVector;
  kUnit.Unitize();
  return kUnit;
}

void NiContactFinder::PlaceBetweenCores(NiPoint3 kP0, NiPoint3 kP1, float fRadius0, const NiPoint3& kV0,
                                        const NiPoint3& kV1) {
  if (m_eResult == CONTACT_AT_TIME) {
    kP0 += kV0 * m_fTime;
    kP1 += kV1 * m_fTime;
    m_kNormal = UnitOrZero(kP1 - kP0);
    m_kPoint = kP0 + m_kNormal * fRadius0;
    return;
  }
  m_kPoint = (kP0 + kP1) * 0.5f;
  m_kNormal = kP1 != kP0 ? UnitOrZero(kP1 - kP0) : NiPoint3(0, 0, 1);
}

void NiContactFinder::Settle(Result eResult, float fTime, const NiPoint3& kV0, const NiPoint3& kV1) {
  m_eResult = eResult;
  if (eResult == CONTACT_NONE) {
    m_fTime = NO_VALUE;
    return;
  }
  // The time has to be stored before ComputeContact runs, because PlaceBetweenCores reads
  // m_eResult and m_fTime.
  m_fTime = fTime;
  ComputeContact(kV0, kV1);
}

void NiContactFinder::FindContact(const NiPoint3& kV0, const NiPoint3& kV1) {
  float fF = Distance(kV0, kV1, 0.0f);
  if (fF <= -m_fTolerance) return Settle(CONTACT_AT_START, 0.0f, kV0, kV1);
  if (fF <= 1.1920929e-7f) return Settle(CONTACT_AT_TIME, 0.0f, kV0, kV1);
  if (kV0 == kV1) return Settle(CONTACT_NONE, 0.0f, kV0, kV1);
  // A backward difference estimates the slope. Zero or more means the shapes are not closing, and
  // giving up there also keeps the division in the loop away from zero.
  float fD = (fF - Distance(kV0, kV1, -m_fStep)) * m_fInvStep;
  if (fD >= 0.0f) return Settle(CONTACT_NONE, 0.0f, kV0, kV1);
  float fAtLimit = Distance(kV0, kV1, m_fMaxTime);
  if (fAtLimit > 0.0f && (fAtLimit - Distance(kV0, kV1, m_fMaxTime - m_fStep)) * m_fInvStep < 0.0f) {
    return Settle(CONTACT_NONE, 0.0f, kV0, kV1);
  }
  float fT = 0.0f;
  for (int32_t i = 1; i <= m_iMaxIterations; ++i) {
    // Newton step: a separation of 4 with a slope of -2 moves t forward by 2.
    fT -= fF / fD;
    if (fT > m_fMaxTime) return Settle(CONTACT_NONE, 0.0f, kV0, kV1);
    fF = Distance(kV0, kV1, fT);
    if (fF <= m_fTolerance) return Settle(CONTACT_AT_TIME, fT, kV0, kV1);
    fD = (fF - Distance(kV0, kV1, fT - m_fStep)) * m_fInvStep;
    if (fD >= 0.0f) return Settle(CONTACT_NONE, 0.0f, kV0, kV1);
  }
  // The parameters kept are those of the last evaluation, made at another
  // time than t (t - step, or near the time limit when no iteration ran):
  // measure at t again so the contact is placed where the shapes are then.
  Distance(kV0, kV1, fT);
  Settle(CONTACT_AT_TIME, fT, kV0, kV1);
}

bool NiContactFinder::ReadContact(float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0,
                                  NiPoint3& kNormal1) const {
  // The time is written even without a contact, when Settle has made it NO_VALUE; the other
  // outputs are then left untouched.
  fIntrTime = m_fTime;
  if (m_eResult != CONTACT_AT_TIME && m_eResult != CONTACT_AT_START) return false;
  kIntrPt = m_kPoint;
  if (bCalcNormals) {
    kNormal0 = m_kNormal;
    kNormal1 = -m_kNormal;
  }
  return true;
}
