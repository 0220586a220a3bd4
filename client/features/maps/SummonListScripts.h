#pragma once
// The summon list's script functions: ShowSummonList, SummonList_Minimize,
// SummonList_Tick and CallSummonToolTip.
struct lua_State;

void RegisterSummonListScripts(lua_State* L);
