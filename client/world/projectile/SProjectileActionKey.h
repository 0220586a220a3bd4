#pragma once
// The identity of one projectile's hits, sent in a hit report and received
// in the map server's answer as 32 raw bytes: the caster's pilot, the
// action that fired the projectile (number and instance), the projectile's
// number within the action, and its penetration count.
#include <cstdint>

#include "base/text/GUID.h"

#pragma pack(push, 1)
struct SProjectileActionKey {
  Kt::GUID kCasterGuid;
  int32_t iActionNo = 0;
  int32_t iActionInstanceID = 0;
  int32_t iProjectileUID = 0;
  int32_t iPenetrationCount = 0;
};
#pragma pack(pop)
static_assert(sizeof(SProjectileActionKey) == 32);
