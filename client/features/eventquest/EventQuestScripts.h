#pragma once
// The event quest's script functions: its windows, whether one runs, the
// NPC's talk texts, the completion request at the NPC and the status
// tooltip.
struct lua_State;

void RegistEventQuestScript(lua_State* L);
