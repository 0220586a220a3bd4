#pragma once
// Element-wise comparison of two optional arrays of one count, as the
// IsEqual of objects holding raw arrays needs it: two missing arrays are
// equal, a missing and a present one are not.
#include <algorithm>
#include <cstdint>

template <class T>
bool NiSameArrays(const T* pA, const T* pB, uint32_t uiCount) {
  if (!pA || !pB) return pA == pB;
  return std::equal(pA, pA + uiCount, pB);
}
