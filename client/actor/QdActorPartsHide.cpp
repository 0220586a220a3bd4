/*
 * Counts hide requests per parts position, keyed by the position's bit, so a part hidden twice and
 * shown once still counts 1.
 */
#include "client/actor/QdActor.h"

namespace {

// Shifting a 32-bit value by a negative amount or by 32 and more is undefined.
bool IsPositionBit(int32_t iPosition) { return iPosition >= 0 && iPosition < 32; }

}  // namespace

void QdActor::HideParts(int32_t iPosition, bool bHide) {
  if (!IsPositionBit(iPosition)) return;
  const uint32_t uiBit = 1u << iPosition;
  auto kFound = m_kPartsHideCount.find(uiBit);
  if (kFound == m_kPartsHideCount.end()) {
    m_kPartsHideCount[uiBit] = bHide ? 1 : 0;
    return;
  }
  kFound->second += bHide ? 1 : -1;
}

int32_t QdActor::GetPartsHideCnt(int32_t iPosition) const {
  if (!IsPositionBit(iPosition)) return 0;
  auto kFound = m_kPartsHideCount.find(1u << iPosition);
  return kFound != m_kPartsHideCount.end() ? kFound->second : 0;
}
