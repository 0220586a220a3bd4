// Base globals over the client's managers and the resource table.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/script/LuaValue.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

class ManagerGlobalsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
  }
  void TearDown() override {
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    ScriptFixture::TearDown();
  }
};

TEST_F(ManagerGlobalsTest, ActorPathsComeFromTheResourceTable) {
  DefTables tables;
  tagTblDefRes row;
  row.resNo = 5;
  row.f2 = L"name";
  row.xmlPath = L"actor/knight.xml";
  tabletest::At<28>(tables)[tagTBL_KEY<int>(5)] = row;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  EXPECT_TRUE(Is("GetActorPath(5) == 'actor/knight.xml'"));
  EXPECT_TRUE(Is("GetActorPath(6) == nil"));
  EXPECT_TRUE(Is("GetActorPath(nil) == nil"));
}

}  // namespace

namespace {

TEST_F(ManagerGlobalsTest, TeleMoveChangesOnlyInADeveloperBuildWithItsDebugSwitch) {
  for (const char* pcName : {"SetTeleMove", "set_builder", "add_item", "allserver_notice"}) {
    ManagerGlobals::SetDeveloperDebug(false);
    Run(std::string(pcName) + "(true)");
    EXPECT_FALSE(ManagerGlobals::IsTeleMove()) << pcName;
    ManagerGlobals::SetDeveloperDebug(true);
    Run(std::string(pcName) + "(true)");
    EXPECT_TRUE(ManagerGlobals::IsTeleMove()) << pcName;
    Run(std::string(pcName) + "(false)");
    EXPECT_FALSE(ManagerGlobals::IsTeleMove()) << pcName;
  }
  ManagerGlobals::SetDeveloperDebug(false);
}

}  // namespace

namespace {

TEST_F(ManagerGlobalsTest, GetMyPilotHoldsThePlayersPilotOrNone) {
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    RegisterActionScriptValues(kGuard.GetState());
  }
  auto kPilotOf = [this](const char* pcExpression) {
    Run(std::string("kept = ") + pcExpression);
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getglobal(L, "kept");
    const lwPilot* pkPilot = lua_tinker::FindSelf<lwPilot>(L, -1);
    IActionPilot* pkFound = pkPilot != nullptr ? pkPilot->Get() : nullptr;
    lua_pop(L, 1);
    return pkFound;
  };
  EXPECT_TRUE(Is("GetMyPilot() ~= nil"));
  EXPECT_EQ(kPilotOf("GetMyPilot()"), nullptr);
  FakePilotRegistry kRegistry;
  ActionTestCharacter kPlayer{UT_PLAYER, L"Player"};
  kRegistry.Add(kPlayer);
  kRegistry.player = &kPlayer.pilot;
  EXPECT_EQ(kPilotOf("GetMyPilot()"), &kPlayer.pilot);
}

}  // namespace
