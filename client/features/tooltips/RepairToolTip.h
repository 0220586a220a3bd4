#pragma once
// The tooltip listing the worn items of the local player that need repair.
#include "base/util/POINT2.h"

// Nothing opens while nothing needs repair.
void CallToolTipRepair(POINT2 point);
