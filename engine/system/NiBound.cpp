#include "engine/system/NiBound.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiTransform.h"

void NiBound::ComputeFromData(uint32_t uiCount, const NiPoint3* pkPoints) {
  if (uiCount == 0) {
    m_kCenter = NiPoint3::ZERO;
    m_fRadius = 0.0f;
    return;
  }
  NiPoint3 kMin = pkPoints[0];
  NiPoint3 kMax = pkPoints[0];
  for (uint32_t i = 1; i < uiCount; ++i) {
    const NiPoint3& kP = pkPoints[i];
    kMin = NiPoint3(std::min(kMin.x, kP.x), std::min(kMin.y, kP.y), std::min(kMin.z, kP.z));
    kMax = NiPoint3(std::max(kMax.x, kP.x), std::max(kMax.y, kP.y), std::max(kMax.z, kP.z));
  }
  m_kCenter = NiPoint3((kMin.x + kMax.x) * 0.5f, (kMin.y + kMax.y) * 0.5f, (kMin.z + kMax.z) * 0.5f);
  float fMaxSq = 0.0f;
  for (uint32_t i = 0; i < uiCount; ++i) fMaxSq = std::max(fMaxSq, (pkPoints[i] - m_kCenter).SqrLength());
  m_fRadius = NiSqrt(fMaxSq);
}

void NiBound::Merge(const NiBound& kOther) {
  float fGrowth = kOther.m_fRadius - m_fRadius;
  NiPoint3 kDiff = m_kCenter - kOther.m_kCenter;
  float fDistSq = kDiff.SqrLength();
  if (fGrowth * fGrowth >= fDistSq) {
    if (fGrowth >= 0.0f) *this = kOther;
    return;
  }
  float fDist = NiSqrt(fDistSq);
  if (fDist > 1e-6f) m_kCenter = kOther.m_kCenter + kDiff * ((fDist - fGrowth) / (2.0f * fDist));
  m_fRadius = (kOther.m_fRadius + fDist + m_fRadius) * 0.5f;
}

void NiBound::Update(const NiBound& kSource, const NiTransform& kTransform) {
  m_kCenter = kTransform * kSource.m_kCenter;
  m_fRadius = kSource.m_fRadius * kTransform.m_fScale;
}

char* NiBound::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 65, "%s = (%g, %g, %g) , %g", pcName,
                         static_cast<double>(m_kCenter.x), static_cast<double>(m_kCenter.y),
                         static_cast<double>(m_kCenter.z), static_cast<double>(m_fRadius));
}
