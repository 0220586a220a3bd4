/*
 * Starts the scripts with default settings and checks that five shop globals are C functions and
 * that none of their names is still listed as a placeholder.
 */
#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptPlaceholders.h"

namespace {

// The emporia and job-skill shop windows' globals are the program's own.
TEST(ShopListsJoinTest, TheShopListGlobalsAreThePrograms) {
  JoinClientParts();
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  {
    // The inner block lets go of the state's lock before Terminate runs.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    const std::vector<std::string> placeholders = StandingPlaceholders(L);
    for (const char* name : {"CallEmporiaShop", "DoBuyEmporiaShop", "CallJobSkillShop", "SetFilter_JobSkillShop",
                             "LearnFilter_JobSkillShop"}) {
      lua_getglobal(L, name);
      EXPECT_TRUE(lua_iscfunction(L, -1)) << name;
      lua_pop(L, 1);
      // The function check alone does not tell a real global from a placeholder, so the name must
      // also be missing from the list.
      EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), name), 0) << name;
    }
  }
  QdScripting::Terminate();
}

}  // namespace
