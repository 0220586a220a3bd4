#pragma once
// The units the character window shows, found through the pilot registry.
#include "base/text/GUID.h"

class CUnit;

namespace charinfo {

// The unit of the GUID's pilot; null without one.
CUnit* FindUnit(const Kt::GUID& guid);
// The local player's unit; null without a local player.
CUnit* PlayerUnit();
bool IsMyPlayer(const Kt::GUID& guid);

}  // namespace charinfo
