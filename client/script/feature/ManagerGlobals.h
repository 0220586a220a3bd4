#pragma once
// Base globals that hand scripts the client's managers and resources.
#include <cstdint>
#include <string>

struct lua_State;

struct ManagerGlobals {
  // The XML path of the resource table's entry; nil for an unknown number.
  static int GetActorPath(lua_State* L);
  // Every worker group drops the works it may drop and keeps the rest.
  static void ClearAllWorks();

  static void Install();
};
