#pragma once
// The couple manager's script functions: whether the player has a couple
// or is a sweetheart, the couple and marriage requests, the answer to a
// proposal, the search pages and the sweethearts' play time.
struct lua_State;

void RegisterCoupleScript(lua_State* L);
