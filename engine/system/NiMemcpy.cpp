/*
 * The longer form does the checking; the shorter one passes its count as the capacity too, so
 * ERANGE cannot arise there.
 */
#include "engine/system/NiMemcpy.h"

#include <cerrno>
#include <cstring>

int NiMemcpy(void* pvDestination, size_t stDestinationSize, const void* pvSource, size_t stCount) {
  if (stCount == 0) return 0;
  if (!pvDestination) return EINVAL;
  if (!pvSource || stCount > stDestinationSize) {
    std::memset(pvDestination, 0, stDestinationSize);
    return pvSource ? ERANGE : EINVAL;
  }
  // memmove keeps overlapping ranges correct.
  std::memmove(pvDestination, pvSource, stCount);
  return 0;
}

int NiMemcpy(void* pvDestination, const void* pvSource, size_t stCount) {
  return NiMemcpy(pvDestination, stCount, pvSource, stCount);
}
