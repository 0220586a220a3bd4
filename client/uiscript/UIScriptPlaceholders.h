#pragma once
// The window layer's script names that other parts of the client fill in:
// each stands as a function that logs its name once and answers nothing.
#include <string>
#include <vector>

struct lua_State;

void AddPlaceholderMethods(lua_State* L, const char* className);
void AddPlaceholderGlobals(lua_State* L);
// Every placeholder name, methods first.
std::vector<std::string> PlaceholderNames();
// The placeholder names L still holds as placeholders ("UIWnd" methods,
// then globals): those no later registration replaced.
std::vector<std::string> StandingPlaceholders(lua_State* L);
