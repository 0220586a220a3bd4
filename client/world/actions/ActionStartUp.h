#pragma once
// What the client's start-up does for actions: the native action states
// are made, definitions read their action slots, the script classes of the values actions hand to scripts are
// registered for every script state, and the calling thread becomes the one
// that applies action results.
struct lua_State;

void StartUpActions();
// World-object definitions read their SLOT element into an action slot, and
// copies of a definition copy it.
void InstallActionSlotReader();
// The script classes "Actor", "Pilot", "Action", "ActionTargetList", "Unit",
// "UNIT_PTR_ARRAY" and "ActionResultVector" (their methods belong to the
// script bindings).
void RegisterActionScriptValues(lua_State* L);
