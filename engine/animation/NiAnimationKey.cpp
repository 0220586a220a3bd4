#include "engine/animation/NiAnimationKey.h"

#include "engine/scene/NiNIFStream.h"

const char* NiAnimationKey::GetTypeName(uint32_t uiType) {
  switch (uiType) {
    case LINKEY:
      return "LINKEY";
    case BEZKEY:
      return "BEZKEY";
    case TCBKEY:
      return "TCBKEY";
    default:
      return "Unknown";
  }
}

void NiAnimationKey::LoadKeyTime(NiNIFStream& kStream) { kStream.ReadValue(m_fTime); }

void NiAnimationKey::SaveKeyTime(NiNIFStream& kStream) const { kStream.WriteValue(m_fTime); }

void NiAnimationKey::LoadTCB(NiNIFStream& kStream, float& fTension, float& fContinuity, float& fBias) {
  kStream.ReadValue(fTension);
  kStream.ReadValue(fContinuity);
  kStream.ReadValue(fBias);
}

void NiAnimationKey::SaveTCB(NiNIFStream& kStream, float fTension, float fContinuity, float fBias) {
  kStream.WriteValue(fTension);
  kStream.WriteValue(fContinuity);
  kStream.WriteValue(fBias);
}

bool NiAnimationKey::FindInsertPosition(float fTime, const NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize,
                                        uint32_t& uiPos) {
  for (uiPos = 0; uiPos < uiCount; ++uiPos) {
    float fKeyTime = KeyAt(pkKeys, uiPos, ucSize)->m_fTime;
    if (fKeyTime == fTime) return false;
    if (fKeyTime > fTime) break;
  }
  return true;
}

bool NiAnimationKey::FindSegment(float fTime, const NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize,
                                 uint32_t& uiLastIndex, uint32_t& uiFirst, float& fS) {
  uiFirst = 0;
  if (uiCount <= 1) return false;
  uint32_t i = uiLastIndex;
  // A hint from a replaced, shorter array starts over too.
  if (i >= uiCount || KeyAt(pkKeys, i, ucSize)->m_fTime > fTime) i = uiLastIndex = 0;
  while (i + 1 < uiCount && KeyAt(pkKeys, i + 1, ucSize)->m_fTime < fTime) uiLastIndex = ++i;
  uiFirst = i;
  if (i + 1 == uiCount) return false;
  float fStart = KeyAt(pkKeys, i, ucSize)->m_fTime;
  float fSpan = KeyAt(pkKeys, i + 1, ucSize)->m_fTime - fStart;
  fS = fSpan != 0.0f ? (fTime - fStart) / fSpan : 1.0f;
  return true;
}
