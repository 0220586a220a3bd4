#pragma once
// The transport tower window's script functions: "CallTransTowerList",
// "OnClickTransPort", "OnClickOpenMap" and "OnClickSelectOpenMapItem".
struct lua_State;

void RegisterTransTowerScripts(lua_State* L);
