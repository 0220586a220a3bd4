#pragma once
// The tooltip of a status value of the local player: its value, its name
// and what the player's equipment adds to it.
#include <cstdint>

#include "base/util/POINT2.h"

// Nothing opens without a player or for a type whose base has no name.
void CallToolTipStatus(uint16_t type, POINT2 point, const char* formId, int32_t owner, const char* subBoxText);
