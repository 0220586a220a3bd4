#pragma once
// Who may enter the player's house: the option window from the house's
// record and the flags its check buttons send.
struct SHouseInfo;
struct lua_State;

namespace HomeVisitOptions {

bool OnCallUIHomeOption(const SHouseInfo& kHouse);

void Register(lua_State* L);

}  // namespace HomeVisitOptions
