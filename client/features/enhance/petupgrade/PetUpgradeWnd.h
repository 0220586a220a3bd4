#pragma once
// The pet upgrade window: opened beside the inventory, it takes a pet item
// of type 1 or 2 at grade 0 or 1 that has reached its grade's cap, shows
// the price and sends the upgrade request when the player can pay it.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct SItemPos;
struct lua_State;

namespace PetUpgradeWnd {

void PetUpgradeCall();
bool PetUpgradeInit(lwUIWnd kWindow);
bool RequestPetUpgrade();
// The pet item the player chose while the window is open.
bool RegPetUpgradeItem(const SItemPos& kPosition);

void RegisterScript(lua_State* L);

}  // namespace PetUpgradeWnd
