#pragma once
// A script value that a port builds for the cases: the world, an actor, a
// trigger or another object of a script class the world code registers. The
// cases hand it to CallScript like any argument; the port decides what the
// script receives. An empty value reaches the script as nil.
#include <functional>
#include <utility>

#include "client/script/LuaValue.h"

class ScriptObject {
 public:
  using Pusher = std::function<void(lua_State* L)>;

  ScriptObject() = default;
  explicit ScriptObject(Pusher pusher) : pusher_(std::move(pusher)) {}

  bool IsNil() const { return !pusher_; }
  void Push(lua_State* L) const {
    if (pusher_) {
      pusher_(L);
    } else {
      lua_pushnil(L);
    }
  }

 private:
  Pusher pusher_;
};

namespace lua_tinker {

template <>
struct Value<ScriptObject> {
  static void Push(lua_State* L, const ScriptObject& value) { value.Push(L); }
};

}  // namespace lua_tinker
