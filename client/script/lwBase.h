#pragma once
// The 126 script globals that belong to no script class, in their fixed order.
struct lua_State;

class lwBase {
 public:
  static bool RegisterWrapper(lua_State* L);
};
