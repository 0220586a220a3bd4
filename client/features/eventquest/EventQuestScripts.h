#pragma once
// The event quest's script functions: its windows, whether one runs, the
// NPC's talk texts and the completion request at the NPC.
struct lua_State;

void RegistEventQuestScript(lua_State* L);
