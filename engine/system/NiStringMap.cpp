/*
 * Hashes key strings and reduces the hash to a map bucket.
 */
#include "engine/system/NiStringMap.h"

uint32_t NiStringHash(const char* key) {
  uint32_t h = 0;
  for (const char* c = key; *c; ++c) h = h * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*c)));
  return h;
}

// "ab" hashes to 97 * 33 + 98 = 3299, giving bucket 6.
uint32_t NiStringMapBucket(const char* key) { return NiStringHash(key) % NiStringMap<int>::BUCKETS; }
