#pragma once
// Comparisons of optional parts as IsEqual needs them: two missing parts
// are equal, a missing and a present one are not.
#include <algorithm>
#include <cstdint>

#include "engine/scene/NiObject.h"

// Raw arrays of one count, element by element.
template <class T>
bool NiSameArrays(const T* pA, const T* pB, uint32_t uiCount) {
  if (!pA || !pB) return pA == pB;
  return std::equal(pA, pA + uiCount, pB);
}

// Owned objects, by their IsEqual.
inline bool NiSameObjects(const NiObject* pkA, const NiObject* pkB) {
  if (!pkA || !pkB) return pkA == pkB;
  return pkA->IsEqual(pkB);
}
