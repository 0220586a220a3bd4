#include "engine/system/NiBound.h"

#include <cstring>

#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiTransform.h"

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
