#pragma once
// The script functions of the Ixtorvak entry window: CallIxtorvakUI (ground
// key, text), EnterIxtorvakDungeon (mode), which hands an allowed mode to
// the script "OnIxtorvakDungeonEnter" with the kept text, and
// ReqIxtorvakBless (NPC GUID).
struct lua_State;

void RegisterIxtorvakGroundScript(lua_State* L);
