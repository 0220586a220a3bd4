#pragma once
// One record of an aggro meter: the unit credited with aggro (two GUIDs, the
// record's key) and the tick of its last change.
#include <cstdint>
#include <utility>

#include "base/text/GUID.h"

struct tagAggro {
  using Key = std::pair<Kt::GUID, Kt::GUID>;

  Kt::GUID kFirst;
  Kt::GUID kSecond;
  uint32_t dwLastUpdate = 0;  // milliseconds of Kt::TimeGetTime

  Key GetKey() const { return {kFirst, kSecond}; }
};
