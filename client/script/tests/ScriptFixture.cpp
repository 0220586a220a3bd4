/*
 * Starts the script system over a temporary folder for a test and removes both afterwards, and
 * offers helpers to run text and inspect the state. SetUp applies Adjust before Configure and
 * Init, so a subclass can still change the settings; "_ALERT" is defined after that.
 */
#include "client/script/tests/ScriptFixture.h"

#include <lua.hpp>

#include <fstream>
#include <unistd.h>

void ScriptFixture::SetUp() {
  folder_ = std::filesystem::temp_directory_path() / ("script_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder_);
  QdScriptSettings settings;
  settings.folder = folder_.string() + "/";
  Adjust(settings);
  QdScripting::Configure(settings);
  ASSERT_TRUE(QdScripting::Init());
  Run("alerts = {} function _ALERT(text) alerts[#alerts + 1] = text end");
}

void ScriptFixture::TearDown() {
  QdScripting::Terminate();
  std::filesystem::remove_all(folder_);
}

bool ScriptFixture::Is(const std::string& expression) {
  std::string text = "return " + expression;
  return QdScripting::DoBuffer(text.c_str(), text.size(), EScriptSource::Literal);
}

// The result is dropped, so a failing chunk can be seen only through its effects or the alerts.
void ScriptFixture::Run(const std::string& text) { QdScripting::DoString(text.c_str(), EScriptSource::Literal); }

void ScriptFixture::WriteScript(const std::string& name, const std::string& text) {
  std::ofstream(folder_ / name, std::ios::binary) << text;
}

std::string ScriptFixture::Alerts() { return Joined("alerts", "\n"); }

std::string ScriptFixture::Joined(const char* table, const char* separator) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  int top = lua_gettop(L);
  lua_getglobal(L, "table");
  lua_getfield(L, -1, "concat");
  lua_getglobal(L, table);
  lua_pushstring(L, separator);
  lua_call(L, 2, 1);
  // Copied before the stack is cut back, since Lua may collect the string once it is popped.
  std::string text = lua_tostring(L, -1);
  lua_settop(L, top);
  return text;
}

int ScriptFixture::StackHeight() {
  QdScriptState::Lock guard(QdScriptState::Instance());
  return lua_gettop(guard.GetState());
}

std::set<std::string> ScriptFixture::Methods(const char* className) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  std::set<std::string> names;
  lua_getfield(L, LUA_REGISTRYINDEX, className);
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
      // The key stays on the stack for the next lua_next. Its type is tested first because
      // lua_tostring would change a number key in place and confuse the walk.
      lua_pop(L, 1);
      if (lua_type(L, -1) == LUA_TSTRING) {
        const std::string name = lua_tostring(L, -1);
        if (name.rfind("__", 0) != 0) names.insert(name);
      }
    }
  }
  lua_pop(L, 1);
  return names;
}
