/*
 * Forwards to the POSIX functions strcasecmp and strncasecmp, which need non-null strings.
 */
#include "engine/system/NiStricmp.h"

#include <strings.h>

int NiStricmp(const char* pcA, const char* pcB) { return strcasecmp(pcA, pcB); }

int NiStrnicmp(const char* pcA, const char* pcB, size_t stCount) {
  return strncasecmp(pcA, pcB, stCount);
}
