#pragma once
// The house's own windows: the owner and visitor window with the house
// menu, its visit counts, and the house's post box and safe.
struct lua_State;

namespace HomeOwnerWindows {

void Register(lua_State* L);

}  // namespace HomeOwnerWindows
