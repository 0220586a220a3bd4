#pragma once
// The manufacture and bundle manufacture windows' script globals.
struct lua_State;

namespace lwManufacture {

void RegisterWrapper(lua_State* L);

}  // namespace lwManufacture
