#pragma once
// Script functions of libraries above the script runtime: each library adds
// its registration function once, and every opened state runs them all.
#include <vector>

struct lua_State;

using ScriptRegistrationFn = void (*)(lua_State* L);

// Adding the same function again changes nothing.
void AddScriptRegistration(ScriptRegistrationFn fn);
void RunScriptRegistrations(lua_State* L);

// The list as it stands, and putting such a list back: a test that
// installs a library restores what it found.
std::vector<ScriptRegistrationFn> ScriptRegistrationList();
void SetScriptRegistrations(std::vector<ScriptRegistrationFn> registrations);
