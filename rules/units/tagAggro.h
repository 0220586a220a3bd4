#pragma once
// One record of an aggro meter: the unit it is about (the target), the
// second GUID of the key that created it, the aggro and the two value sums
// credited to the target itself with their counts, and the tick of its last
// change. Sums hold at 0xFFFFFFFF instead of wrapping.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/memory/PoolTypeKeyword.h"

struct tagAggro {
  // A target and a further unit a feed also credits (null for none).
  struct Key {
    Kt::GUID kTarget;
    Kt::GUID kSecond;

    bool IsNull() const { return kTarget.IsNull() && kSecond.IsNull(); }
  };

  Kt::GUID kTarget;
  Kt::GUID kSecond;
  uint32_t dwAggro = 0;
  uint32_t dwSum1 = 0;
  uint32_t dwSum2 = 0;
  uint32_t dwCount1 = 0;
  uint32_t dwCount2 = 0;
  uint32_t dwLastUpdate = 0;  // milliseconds of Kt::TimeGetTime

  Key GetKey() const { return {kTarget, kSecond}; }
};
KT_POOLED_STRUCT(tagAggro);
