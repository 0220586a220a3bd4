#pragma once
// A value of any kind handed to a script: it pushes itself; a null one
// pushes nil. Only ever pushed, never read back.
#include <lua.hpp>

#include "client/script/LuaValue.h"

namespace lua_tinker {

class ScriptValue {
 public:
  virtual ~ScriptValue() = default;
  virtual void Push(lua_State* L) const = 0;
};

template <>
struct Value<ScriptValue*> {
  static void Push(lua_State* L, const ScriptValue* value) {
    if (value == nullptr) {
      lua_pushnil(L);
    } else {
      value->Push(L);
    }
  }
};

}  // namespace lua_tinker
