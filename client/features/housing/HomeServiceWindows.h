#pragma once
// The item-service windows a house offers in place of a service NPC: the
// managers take the house unit's GUID as the place of the service, and the
// windows follow the player. Each needs the current house and its unit.
struct lua_State;

namespace HomeServiceWindows {

void OpenHomeRepair();
void OpenHomePlusUpgrade();
// The rarity window keeps the house unit's GUID as its custom data.
void OpenHomeRarityUpgrade();
void OpenHomeSocketSystem();
// The socket service from the house's own menu: refused while the house is
// blocked.
void OnClickMyHomesSocket();

void Register(lua_State* L);

}  // namespace HomeServiceWindows
