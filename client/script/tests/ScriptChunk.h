#pragma once
// A chunk run in the program's script state, and a global text read back:
// for tests whose scripts record the calls the code makes.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "client/script/QdScriptState.h"

namespace scripttest {

inline void RunChunk(const std::string& chunk) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  ASSERT_EQ(luaL_dostring(guard.GetState(), chunk.c_str()), 0) << lua_tostring(guard.GetState(), -1);
}

// Empty when the global is not a text or number.
inline std::string GlobalText(const char* name) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_getglobal(guard.GetState(), name);
  const char* text = lua_tostring(guard.GetState(), -1);
  const std::string out = text != nullptr ? text : "";
  lua_pop(guard.GetState(), 1);
  return out;
}

}  // namespace scripttest
