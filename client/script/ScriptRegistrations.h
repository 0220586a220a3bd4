#pragma once
// Script functions of libraries above the script runtime: each library adds
// its registration function once, and every opened state runs them all.
struct lua_State;

using ScriptRegistrationFn = void (*)(lua_State* L);

// Adding the same function again changes nothing.
void AddScriptRegistration(ScriptRegistrationFn fn);
void RunScriptRegistrations(lua_State* L);
