// The script groups as the program installs them. A group replaces what an
// earlier group published only where the table of groups has the same
// group run later: a feature's own function over the window layer's of the
// same name. A class an earlier group made without methods (so that its
// values can be handed to scripts) may be made again with its methods.
// Beyond these, the order in which the groups run decides nothing a script
// sees.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <map>
#include <string>
#include <vector>

#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"

namespace {

// What each name stands for: a global by its name, a method as
// "class:method"; the value by its identity (or its text for a number or a
// string).
using PublishedNames = std::map<std::string, std::string>;

std::string ValueIdentity(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
      return std::string(luaL_typename(L, index)) + " " + lua_tostring(L, index);
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0 ? "true" : "false";
    default:
      return std::string(luaL_typename(L, index)) + " " + std::to_string(reinterpret_cast<uintptr_t>(lua_topointer(L, index)));
  }
}

// The string keys of the table at the top, under the prefix.
void AddTableNames(lua_State* L, const std::string& kPrefix, PublishedNames& kNames) {
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING) kNames[kPrefix + lua_tostring(L, -2)] = ValueIdentity(L, -1);
    lua_pop(L, 1);
  }
}

PublishedNames PublishedNow(lua_State* L) {
  PublishedNames kNames;
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  AddTableNames(L, "", kNames);
  lua_pop(L, 1);
  // Class tables are kept in the registry under their names, with "__name".
  lua_pushnil(L);
  while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
      lua_getfield(L, -1, "__name");
      const bool bClass = lua_isstring(L, -1) != 0;
      lua_pop(L, 1);
      if (bClass) AddTableNames(L, std::string(lua_tostring(L, -2)) + ":", kNames);
    }
    lua_pop(L, 1);
  }
  return kNames;
}

// The class a name belongs to ("Unit" for "Unit" and "Unit:GetHP"), when
// the name is a class's; else empty.
std::string ClassOf(const PublishedNames& kNames, const std::string& kName) {
  const std::string kClass = kName.substr(0, kName.find(':'));
  return kNames.count(kClass + ":__name") != 0 ? kClass : std::string();
}

// True when the class holds nothing but its own metamethods.
bool HasNoMethods(const PublishedNames& kNames, const std::string& kClass) {
  const std::string kPrefix = kClass + ":";
  for (auto it = kNames.lower_bound(kPrefix); it != kNames.end() && it->first.compare(0, kPrefix.size(), kPrefix) == 0;
       ++it) {
    if (it->first.compare(kPrefix.size(), 2, "__") != 0) return false;
  }
  return true;
}

TEST(ScriptGroupsJoinTest, AGroupReplacesOnlyWhatTheTableOfGroupsLetsALaterGroupReplace) {
  // The character window's pet page and the mission windows' ranking
  // reward, over the window layer's functions of those names.
  std::map<std::string, int> kReplaced = {{"CallPetUI", 0}, {"MissionRankingRewardItem", 0}};
  JoinClientParts();
  QdScripting::Configure(QdScriptSettings());
  QdScriptState& kHolder = QdScriptState::Instance();
  ASSERT_EQ(kHolder.Open(), 0);
  {
    QdScriptState::Lock kGuard(kHolder);
    lua_State* L = kGuard.GetState();
    PublishedNames kBefore = PublishedNow(L);
    const std::vector<void (*)(lua_State*)> kOrder = QdScripting::RegistrationOrder();
    ASSERT_GT(kOrder.size(), 100u);
    for (size_t uiGroup = 0; uiGroup < kOrder.size(); ++uiGroup) {
      kOrder[uiGroup](L);
      lua_settop(L, 0);
      PublishedNames kAfter = PublishedNow(L);
      for (const auto& [kName, kValue] : kBefore) {
        const auto kNow = kAfter.find(kName);
        if (kNow != kAfter.end() && kNow->second == kValue) continue;
        const std::string kClass = ClassOf(kBefore, kName);
        if (!kClass.empty() && HasNoMethods(kBefore, kClass)) continue;
        const auto kAllowed = kReplaced.find(kName);
        if (kAllowed != kReplaced.end() && kNow != kAfter.end()) {
          ++kAllowed->second;
          continue;
        }
        ADD_FAILURE() << "group " << uiGroup << " of the order replaces or removes " << kName;
      }
      kBefore = std::move(kAfter);
    }
  }
  kHolder.Close();
  for (const auto& [kName, iTimes] : kReplaced) EXPECT_EQ(iTimes, 1) << kName;
}

}  // namespace
