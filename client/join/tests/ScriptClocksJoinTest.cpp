// The scripts' clocks as the program installs them: the application's frame
// time, and the current world's accumulated and frame times, which move from
// one world frame to the next and read 0 without a world.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdint>
#include <memory>

#include "client/app/NiApplication.h"
#include "client/app/QdOskavel.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/world/QdWorld.h"

namespace {

int64_t g_llScriptClocksNow = 0;
int64_t ScriptClocksNow() { return g_llScriptClocksNow; }

// What the script global without arguments answers.
float ScriptClock(const char* pcGlobal) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  lua_getglobal(L, pcGlobal);
  lua_call(L, 0, 1);
  const auto fValue = static_cast<float>(lua_tonumber(L, -1));
  lua_pop(L, 1);
  return fValue;
}

TEST(ScriptClocksJoinTest, TheClocksFollowTheApplicationsFramesAndTheWorlds) {
  JoinClientParts();
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  NiApplication::SetClock(&ScriptClocksNow);
  {
    // The first measure starts the clock; each later one a frame is due.
    QdOskavel kApp;
    g_llScriptClocksNow = 1000000;
    kApp.MeasureTime();
    g_llScriptClocksNow += 250000;
    EXPECT_TRUE(kApp.MeasureTime());
    EXPECT_FLOAT_EQ(ScriptClock("GetFrameTime"), 0.25f);
    EXPECT_EQ(ScriptClock("GetWorldAccumTime"), 0.0f) << "no world";
    EXPECT_EQ(ScriptClock("GetWorldFrameTime"), 0.0f);
    {
      auto spWorld = std::make_unique<QdWorld>();
      spWorld->Update(0.0f, 0.25f);
      EXPECT_EQ(ScriptClock("GetWorldAccumTime"), 0.25f);
      EXPECT_EQ(ScriptClock("GetWorldFrameTime"), 0.25f);
      spWorld->Update(0.0f, 0.125f);
      EXPECT_EQ(ScriptClock("GetWorldAccumTime"), 0.375f);
      EXPECT_EQ(ScriptClock("GetWorldFrameTime"), 0.125f);
    }
    EXPECT_EQ(ScriptClock("GetWorldAccumTime"), 0.0f) << "the world has gone";
    g_llScriptClocksNow += 500000;
    EXPECT_TRUE(kApp.MeasureTime());
    EXPECT_FLOAT_EQ(ScriptClock("GetFrameTime"), 0.5f);
  }
  EXPECT_EQ(ScriptClock("GetFrameTime"), 0.0f) << "no application";
  NiApplication::SetClock(nullptr);
  QdScripting::Terminate();
}

}  // namespace
