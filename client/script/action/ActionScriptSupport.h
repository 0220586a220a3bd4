#pragma once
// What the action and skill script classes share: their check lines and the
// class-call constructors that wrap a "GetObject" handle again.
#include <lua.hpp>

#include "client/script/LuaValue.h"

namespace actionscript {

// "[WARNING](function-line) expression" on the wrappers' warning channel.
void WarningLine(const char* function, int line, const char* expression);
// The game rules' check group with the message as it stands (never a format).
void CheckGroup(const char* function, int line, const char* message);

// Calling the class table: a handle of the wrapper's own kind makes a value
// over its object; anything else a value over nothing.
template <typename W, typename T>
int ConstructFromHandle(lua_State* L) {
  const lua_tinker::Handle<T> handle = lua_tinker::read<lua_tinker::Handle<T>>(L, 2);
  lua_tinker::push(L, W(handle.pointer));
  return 1;
}

// "GetObject" of a class whose values name their object through its owner
// (entries of a growing list move): the value itself, nil when it names
// nothing.
template <typename W, bool (*IsNil)(const W&)>
int PushObjectOrNil(lua_State* L) {
  const W& self = *lua_tinker::Self<W>(L, 1);
  if (IsNil(self)) lua_pushnil(L);
  else lua_tinker::push(L, self);
  return 1;
}

// The same for classes whose "GetObject" hands out a value of the class.
template <typename W>
int ConstructFromValue(lua_State* L) {
  const W* found = lua_tinker::FindSelf<W>(L, 2);
  lua_tinker::push(L, found != nullptr ? *found : W());
  return 1;
}

}  // namespace actionscript
