#pragma once
// The player's own pending application to a guild; a null guild is none.
#include <cstdint>

#include "base/text/GUID.h"

struct SGuildEntranceApply {
  void Clear() { *this = SGuildEntranceApply(); }

  Kt::GUID guild;
  // 0 = applied and waiting; 1 and 2 are the server's later answers.
  uint8_t state = 0;
  int64_t fee = 0;
};
