#pragma once
// Action and skill script classes over a running script state, with the
// action core's fakes around them: pilots and their registry, the world,
// skill and effect definitions and action documents.
#include <lua.hpp>

#include <string>

#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/actions/tests/ActionTestWorld.h"

// A script expression and the text of its value.
struct ScriptCase {
  const char* expression;
  const char* value;
};

class ActionScriptFixture : public ScriptFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The expression's value as tostring gives it.
  std::string Eval(const std::string& expression);
  template <size_t N>
  void ExpectValues(const ScriptCase (&cases)[N]) {
    for (const ScriptCase& c : cases) EXPECT_EQ(Eval(c.expression), c.value) << c.expression;
  }
  // Puts a native value under a global name.
  template <typename T>
  void Put(const char* name, const T& value) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_tinker::push(L, value);
    lua_setglobal(L, name);
  }
  // The wrapper held by a global, or null.
  template <typename T>
  T* Held(const char* name) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getglobal(L, name);
    T* found = lua_tinker::FindSelf<T>(L, -1);
    lua_pop(L, 1);
    return found;
  }

  ClientServicesRecorder services;
  ActionSkillTable skills;
  FakeActionWorld world;
  FakePilotRegistry registry;
};

// The lines one engine log channel writes while it lives.
class ChannelLines {
 public:
  explicit ChannelLines(int channel);
  ~ChannelLines();
  ChannelLines(const ChannelLines&) = delete;
  ChannelLines& operator=(const ChannelLines&) = delete;

  // Every line so far.
  std::string Text() const;
  int Count(const std::string& piece) const;

 private:
  int m_iChannel;
  int m_iFile;
  std::string m_kPath;
};
