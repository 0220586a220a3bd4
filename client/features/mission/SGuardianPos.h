#pragma once
// The minimap's entry of an installed guardian whose actor exists.
#include <cstdint>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

struct SGuardianPos {
  Kt::GUID kGuid;
  NiPoint3 kPos;
  int32_t iReserved = 0;
  int32_t iTeam = 0;
};
