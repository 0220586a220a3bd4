#include <cstdint>
#include <limits>

#include "client/app/QdClientWorldServices.h"
#include "client/app/QdPlayerLevelCache.h"

// The level the character had when it was chosen; while none was chosen
// no portal stays hidden for its level.
int32_t QdClientWorldServices::GetSelectedCharacterLevel() {
  int32_t iLevel = 0;
  return QdPlayerLevelCache::GetLevel(iLevel) ? iLevel : std::numeric_limits<int32_t>::max();
}
