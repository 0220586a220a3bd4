#pragma once
// The tooltip of the local player's premium service: its name, the time
// left and a line for every benefit it grants.
#include "base/util/POINT2.h"

// Nothing opens without a player holding a defined service.
void CallPremiumToolTip(POINT2 point);
