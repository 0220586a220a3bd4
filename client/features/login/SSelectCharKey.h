#pragma once
// One character's place on the selection stage; the slot index is 0-based
// (the scripts and the spawn nodes count from 1).
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"

struct SSelectCharKey {
  Kt::PackedTime kBirthDate;  // the creation date
  Kt::GUID kGuid;
  int16_t sLevel = 0;
  int32_t iSlot = 0;
};
