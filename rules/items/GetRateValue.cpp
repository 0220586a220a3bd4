/*
 * Multiplies before dividing, so small values keep their share: 3 at 5000 gives 1.
 */
#include "rules/items/GetRateValue.h"

int32_t GetRateValue(int32_t value, int32_t rate) {
  const int64_t share = int64_t{value} * int64_t{rate} / 10000;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(share)));
}
