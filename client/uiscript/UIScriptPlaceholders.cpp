#include "client/uiscript/UIScriptPlaceholders.h"

#include <lua.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "base/util/NeutralRegistry.h"
#include "client/script/QdScriptState.h"
#include "engine/system/NiLogger.h"

namespace {

// Names of the window layer's script API that other parts of the client
// fill in. Each answers nothing and logs its name the first time it is
// called, until the part that builds the name registers it over its
// placeholder.
const std::vector<const char*> kPlaceholderMethods;

const std::vector<const char*> kPlaceholderGlobals = {
    // Mission windows.
    "MissionRankingRewardItem",
};

// Upvalue 1: the name; upvalue 2: whether it was logged.
int Placeholder(lua_State* L) {
  if (!lua_toboolean(L, lua_upvalueindex(2))) {
    NiLogger(9, "[lwUIWnd] %s is not built yet\n", lua_tostring(L, lua_upvalueindex(1)));
    lua_pushboolean(L, 1);
    lua_replace(L, lua_upvalueindex(2));
  }
  return 0;
}

void PushPlaceholder(lua_State* L, const char* name) {
  lua_pushstring(L, name);
  lua_pushboolean(L, 0);
  lua_pushcclosure(L, Placeholder, 2);
}

// The names of the list whose entry in the table at the index is still a
// placeholder.
void AddStanding(lua_State* L, int table, const std::vector<const char*>& names, std::vector<std::string>& standing) {
  for (const char* name : names) {
    lua_getfield(L, table, name);
    if (lua_tocfunction(L, -1) == &Placeholder) standing.push_back(name);
    lua_pop(L, 1);
  }
}

}  // namespace

void AddPlaceholderMethods(lua_State* L, const char* className) {
  lua_getfield(L, LUA_REGISTRYINDEX, className);
  if (lua_istable(L, -1)) {
    for (const char* name : kPlaceholderMethods) {
      PushPlaceholder(L, name);
      lua_setfield(L, -2, name);
    }
  }
  lua_pop(L, 1);
}

void AddPlaceholderGlobals(lua_State* L) {
  for (const char* name : kPlaceholderGlobals) {
    PushPlaceholder(L, name);
    lua_setglobal(L, name);
  }
}

std::vector<std::string> StandingPlaceholders(lua_State* L) {
  std::vector<std::string> names;
  lua_getfield(L, LUA_REGISTRYINDEX, "UIWnd");
  if (lua_istable(L, -1)) AddStanding(L, lua_gettop(L), kPlaceholderMethods, names);
  lua_pop(L, 1);
  AddStanding(L, LUA_GLOBALSINDEX, kPlaceholderGlobals, names);
  return names;
}

std::vector<std::string> PlaceholderNames() {
  std::vector<std::string> names(kPlaceholderMethods.begin(), kPlaceholderMethods.end());
  names.insert(names.end(), kPlaceholderGlobals.begin(), kPlaceholderGlobals.end());
  return names;
}

// The placeholders a later registration replaced in the script state are
// filled; without a script state nothing is listed.
NEUTRAL_TABLE(UIScriptPlaceholders, "UIScriptPlaceholders", [] {
  QdScriptState::Lock kScripts(QdScriptState::Instance());
  return kScripts.GetState() != nullptr ? StandingPlaceholders(kScripts.GetState()) : std::vector<std::string>();
});
