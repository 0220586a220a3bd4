#pragma once
// The character the local player's character follows: one GUID, the null
// GUID when it follows nobody. Scripts read and change it ("SetFollow",
// "RemoveFollow", "IsFollow", "GetFollowGuid"); actors set and clear it and
// a disconnect clears it.
#include "base/text/GUID.h"

struct lua_State;

class QdFollowTarget {
 public:
  static void Set(const Kt::GUID& kTarget);
  static void Clear();
  static bool IsSet();
  static Kt::GUID Get();
  static void RegisterScript(lua_State* L);
};
