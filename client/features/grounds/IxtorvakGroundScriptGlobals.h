#pragma once
// The script functions of the Ixtorvak entry window: CallIxtorvakUI (ground
// key, text) and EnterIxtorvakDungeon (mode), which hands an allowed mode
// to the script "OnIxtorvakDungeonEnter" with the kept text.
struct lua_State;

void RegisterIxtorvakGroundScript(lua_State* L);
