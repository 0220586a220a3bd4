#pragma once
// The world map window's methods of the script class "UIWnd", over the
// program's world map.
struct lua_State;

void RegisterWorldMapWindowScripts(lua_State* L);
