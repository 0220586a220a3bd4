#pragma once
// A small realm-scoped entry of the server list; only its realm is read
// here, the other fields are carried as they come.
#include <cstdint>

#pragma pack(push, 1)
struct tagServerAuxEntry {
  int16_t nRealm = 0;
  int16_t nValue2 = 0;
  int16_t nValue3 = 0;
  int32_t iValue4 = 0;

  // Field by field, each signed.
  bool operator<(const tagServerAuxEntry& other) const;
};
#pragma pack(pop)
static_assert(sizeof(tagServerAuxEntry) == 10);
