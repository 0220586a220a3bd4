#pragma once
// The 126 script globals that belong to no script class, in their fixed order.
// Many of them are carried out by libraries above the script runtime: such a
// library gives its bodies before the first state opens; a name without a
// body stays callable, with no effect and no result.
#include <lua.hpp>

#include <string>
#include <vector>

class lwBase {
 public:
  static bool RegisterWrapper(lua_State* L);
  // Giving a body again replaces it; null takes it back.
  static void SetBody(const char* pcName, lua_CFunction pfnBody);
  // The globals registered so far that still have no body (the
  // neutral-seams list).
  static std::vector<std::string> NeutralGlobals();
};
