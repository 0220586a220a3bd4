// The script runtime's global functions as the program installs them: a
// later registration of the same name must not take a global's place.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdMemStatusMan.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/world/skill/QdSkillOptionMan.h"

namespace {

class ScriptGlobalsJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JoinClientParts();
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override { QdScripting::Terminate(); }

  // The type name and the text of what a line of script gives.
  std::string Answer(const std::string& kExpression) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    const std::string kChunk = "local v = " + kExpression + " return type(v) .. ' ' .. tostring(v)";
    std::string kAnswer;
    if (luaL_loadstring(L, kChunk.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
      kAnswer = std::string("error ") + lua_tostring(L, -1);
    } else {
      kAnswer = lua_tostring(L, -1);
    }
    lua_settop(L, 0);
    return kAnswer;
  }
};

// The skill option reads as a switch: a skill without options is on, and
// a command key set to 0 reads off (a number 0 would read as true in a
// script's condition).
TEST_F(ScriptGlobalsJoinTest, TheSkillOptionIsASwitch) {
  QdSkillOptionMan::Instance().Create();
  EXPECT_EQ(Answer("GetSkillOption(424242)"), "boolean true");
  EXPECT_EQ(Answer("(function() SetSkillOption(424242, false) return GetSkillOption(424242) end)()"),
            "boolean false");
  QdSkillOptionMan::Instance().Release();
}

// The debug switches scripts change are those the client reads.
TEST_F(ScriptGlobalsJoinTest, TheDebugSwitchesAreTheClientsOwn) {
  EXPECT_EQ(Answer("(function() SetDebugLevel(3) return GetCurrentDebugLevel() end)()"), "number 3");
  EXPECT_EQ(ClientSwitches().iOutPutDebugLevel.load(), 3);
  ClientSwitches().iOutPutDebugLevel = 0;
  Answer("ActivateMemStatusMan(true)");
  EXPECT_TRUE(QdMemStatusMan::Instance().IsActive());
  QdMemStatusMan::Instance().Activate(false);
}

// A script's wide text is filtered by the chat's word lists.
TEST_F(ScriptGlobalsJoinTest, WideTextsAreFilteredByTheChatsWordLists) {
  QdCilentFilterString::Instance().AddBadWord(L"zqxvword");
  EXPECT_EQ(Answer("WideString('a zqxvword'):FilterString(1, false)"), "boolean true");
  EXPECT_EQ(Answer("WideString('a clean line'):FilterString(1, false)"), "boolean false");
}

}  // namespace
