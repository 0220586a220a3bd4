#pragma once
// A running script state for the tests of script-driven actions: the given
// script text is loaded, and scripts record what they were called with in
// the table "calls" through Record(text).
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/world/actions/ActionStartUp.h"
#include "testing/TempDir.h"

class ActionScripts {
 public:
  explicit ActionScripts(const std::string& text) {
    QdScriptSettings settings;
    settings.folder = m_kFolder.Path() + "/";
    QdScripting::Configure(settings);
    AddScriptRegistration(&RegisterActionScriptValues);
    EXPECT_TRUE(QdScripting::Init());
    Run("calls = {} function Record(text) calls[#calls + 1] = tostring(text) end");
    Run(text);
  }
  ~ActionScripts() { QdScripting::Terminate(); }
  ActionScripts(const ActionScripts&) = delete;
  ActionScripts& operator=(const ActionScripts&) = delete;

  void Run(const std::string& text) { QdScripting::DoString(text.c_str(), EScriptSource::Literal); }
  // The recorded calls joined by blanks.
  std::string Calls() {
    Run("joined = table.concat(calls, ' ')");
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getglobal(L, "joined");
    const char* text = lua_tostring(L, -1);
    std::string joined = text != nullptr ? text : "";
    lua_pop(L, 1);
    return joined;
  }

 private:
  vtest::TempDir m_kFolder;
};
