// Window scripts come from packs: every script function the program
// registers takes numbers that no int32 holds (2^31, NaN, the infinities,
// 1e300) and the ends of its range without undefined behaviour, which the sanitizer
// build stops at. Each function runs twice with every argument of such a
// number, so that a step taken after any setter starts from the stored end.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "client/app/QdShutDownRegistry.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/QdScreenBreak.h"
#include "client/world/render/tests/RendererFixture.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

struct ScriptNumber {
  const char* name;
  const char* lua;
};

// 2^31 - 1 is the top a stored number can step up from.
const ScriptNumber kScriptNumbers[] = {{"2^31", "2^31"}, {"-2^31", "-2^31"}, {"2^31 - 1", "2^31 - 1"},
                                       {"NaN", "0/0"},   {"+inf", "1/0"},    {"-inf", "-1/0"},
                                       {"1e300", "1e300"}};

// The arguments each function is given: as many as any of them reads.
constexpr int kScriptArguments = 8;

// A function of the state: a global, or a field of a global table.
struct ScriptFunction {
  std::string table;
  std::string name;
  std::string Path() const { return table.empty() ? name : table + "." + name; }
};

std::set<std::string> ScriptFunctionPaths(lua_State* L) {
  std::set<std::string> paths;
  lua_pushnil(L);
  while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING) {
      const std::string global = lua_tostring(L, -2);
      if (lua_iscfunction(L, -1)) paths.insert(global);
      if (lua_istable(L, -1)) {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
          if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1)) {
            paths.insert(global + "." + lua_tostring(L, -2));
          }
          lua_pop(L, 1);
        }
      }
    }
    lua_pop(L, 1);
  }
  return paths;
}

// What the program's registrations add to a state of the safe libraries.
std::vector<ScriptFunction> RegisteredScriptFunctions() {
  std::set<std::string> bare;
  {
    QdScriptState& kHolder = QdScriptState::Instance();
    QdScriptState::Lock guard(kHolder);
    if (kHolder.Open() != 0) return {};
    bare = ScriptFunctionPaths(guard.GetState());
    kHolder.Close();
  }
  if (!QdScripting::Init()) return {};
  QdScriptState::Lock guard(QdScriptState::Instance());
  std::vector<ScriptFunction> functions;
  for (const std::string& path : ScriptFunctionPaths(guard.GetState())) {
    if (bare.count(path) != 0) continue;
    const size_t dot = path.find('.');
    functions.push_back(dot == std::string::npos ? ScriptFunction{"", path}
                                                 : ScriptFunction{path.substr(0, dot), path.substr(dot + 1)});
  }
  return functions;
}

// Pushes the function, or nil when the walk so far replaced it.
void PushScriptFunction(lua_State* L, const ScriptFunction& function) {
  if (function.table.empty()) {
    lua_getglobal(L, function.name.c_str());
    return;
  }
  lua_getglobal(L, function.table.c_str());
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, function.name.c_str());
  } else {
    lua_pushnil(L);
  }
  lua_remove(L, -2);
}

// What the functions write goes to a test folder: the working folder and
// the documents folder.
class ScriptTestFolders {
 public:
  ScriptTestFolders() : m_kPrevious(std::filesystem::current_path()) {
    std::filesystem::current_path(m_kDir.Path());
    ::setenv("XDG_DOCUMENTS_DIR", (m_kDir / "docs").c_str(), 1);
  }
  ~ScriptTestFolders() {
    ::unsetenv("XDG_DOCUMENTS_DIR");
    std::filesystem::current_path(m_kPrevious);
  }
  ScriptTestFolders(const ScriptTestFolders&) = delete;
  ScriptTestFolders& operator=(const ScriptTestFolders&) = delete;

 private:
  vtest::TempDir m_kDir;
  std::filesystem::path m_kPrevious;
};

// The program joined and started as at start-up, in test folders: its
// window manager, a screen of 1024 x 768, its scripts and the cracks'
// textures.
class ScriptNumbersJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JoinClientParts();
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The one windows reach, as in the program (a test's own manager may
    // have taken its place and gone).
    XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
    g_kScreenBreak.LoadTextures();
    QdScripting::Configure(QdScriptSettings());
  }
  // What the scripts made goes while the engine and the screen are still
  // there, as the program's end releases it: the views, the particles and
  // the result screens (the program makes those at its start, which this
  // test leaves out, and releases them only then).
  void TearDown() override {
    QdScripting::Terminate();
    QdUIModelContainer::Instance().Clear();
    QdShutDownRegistry::Instance().Run(QdShutDownRegistry::PARTICLES);
    QdExpeditionComplete::Instance().ReleaseScene();
    g_kScreenBreak.Release();
    XUI::CXUI_Manager::Instance().CloseAll();
  }
  // A line of script whose result is a truth.
  bool Is(const std::string& kCondition) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    const std::string kText = "return " + kCondition;
    if (luaL_loadstring(L, kText.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
      ADD_FAILURE() << kCondition << ": " << lua_tostring(L, -1);
      lua_settop(L, 0);
      return false;
    }
    const bool bTrue = lua_toboolean(L, -1) != 0;
    lua_settop(L, 0);
    return bTrue;
  }

  ScriptTestFolders m_kFolders;
  vtest::ClientRenderer m_kRenderer{1024, 768, false};
};

// Every registered function called with each number, twice.
void CallEveryFunctionWithEachNumber(const std::vector<ScriptFunction>& kFunctions) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  for (const ScriptNumber& kNumber : kScriptNumbers) {
    if (luaL_dostring(L, (std::string("return ") + kNumber.lua).c_str()) != 0) std::_Exit(2);
    const lua_Number dValue = lua_tonumber(L, -1);
    lua_settop(L, 0);
    for (int iPass = 0; iPass < 2; ++iPass) {
      for (const ScriptFunction& kFunction : kFunctions) {
        PushScriptFunction(L, kFunction);
        if (!lua_isfunction(L, -1)) {
          lua_settop(L, 0);
          continue;
        }
        for (int i = 0; i < kScriptArguments; ++i) lua_pushnumber(L, dValue);
        // A refusal raised as a script error is an answer too.
        lua_pcall(L, kScriptArguments, LUA_MULTRET, 0);
        lua_settop(L, 0);
      }
    }
  }
}

// The walk runs in a child process: the functions it calls change the
// program's switches and managers at will, which must not reach the tests
// that run after it in this program. A sanitizer report ends the child.
TEST_F(ScriptNumbersJoinTest, EveryRegisteredFunctionTakesNumbersNoInt32Holds) {
  const std::vector<ScriptFunction> kFunctions = RegisteredScriptFunctions();
  ASSERT_FALSE(kFunctions.empty());
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        CallEveryFunctionWithEachNumber(kFunctions);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The three the fuzzing found: a revival kind of 2^31, the gacha's page
// stepped back from -2^31, and cracks at points no screen holds.
TEST_F(ScriptNumbersJoinTest, TheNumbersFoundByFuzzingAreRefusedOrKeptInRange) {
  ASSERT_TRUE(QdScripting::Init());
  EXPECT_TRUE(Is("SendSpendMoneyAction(2^31) == false"));
  EXPECT_TRUE(Is("SetCSGachaCurrentPage(-2^31) == nil and PrevCSGachaItemPage() == false"));
  EXPECT_TRUE(Is("GetCSGachaCurrentPage() == -2^31"));
  EXPECT_TRUE(Is("AddNewScreenBreak(0/0, 0.5) == nil and AddNewScreenBreak(1e30, 0.5) == nil"));
  EXPECT_EQ(g_kScreenBreak.GetBreakCount(), 0u);
  EXPECT_TRUE(Is("AddNewScreenBreak(0.5, 0.5) == nil"));
  EXPECT_EQ(g_kScreenBreak.GetBreakCount(), 1u) << "a point on the screen still cracks it";
}

}  // namespace
