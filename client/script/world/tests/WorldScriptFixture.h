#pragma once
// A script state with the world's script classes. The action values are
// registered first, as the client does: their bare "Unit" and
// "UNIT_PTR_ARRAY" classes are then filled by the world's registration,
// whichever test of the program runs first.
#include <lua.hpp>

#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/action/ActionScriptStartUp.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/script/world/lwZoneDrawing.h"
#include "client/world/actions/ActionStartUp.h"

class WorldScriptFixture : public ScriptFixture {
 protected:
  void SetUp() override {
    StartUpActions();
    StartUpActionScripts();
    InstallWorldScriptLibrary();
    ScriptFixture::SetUp();
  }
  // Puts a native value under a global name.
  template <typename T>
  void Put(const char* name, const T& value) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::push(guard.GetState(), value);
    lua_setglobal(guard.GetState(), name);
  }
};
