#pragma once
// The costume-mix tab's script functions.
struct lua_State;

namespace lwCostumeMix {

void RegisterWrapper(lua_State* L);

}  // namespace lwCostumeMix
