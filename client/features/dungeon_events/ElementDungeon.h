#pragma once
// The element dungeon's entry: the window opened and the entry asked for
// by the player alone or by a party's master, once every level and the
// entry ticket are there.
#include <cstdint>

struct lua_State;

namespace ElementDungeon {

constexpr uint16_t PT_C_M_REQ_ENTER_ELEMENT_DUNGEON = 21241;
constexpr int32_t kEnterLevel = 40;

void RegisterScripts(lua_State* L);

}  // namespace ElementDungeon
