// Base globals over the game rules: the random equippable item and the
// constants.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/script/LuaClass.h"
#include "client/script/values/lwActionResult.h"
#include "client/script/values/lwUnit.h"
#include "client/world/actions/ActionStartUp.h"
#include "rules/skills/QdActionResult.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdControlDefMgr.h"

namespace {

class CombatGlobalsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
  }
  void TearDown() override {
    ItemDefs().Clear();
    ScriptFixture::TearDown();
  }
  static CItemDefMgr& ItemDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr(); }
  // Equippable items (type bit 2) with an equip-limit bit and a kind.
  static void Items(std::initializer_list<std::tuple<int32_t, int32_t, uint8_t>> items) {
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    for (const auto& [itemNo, equipBits, kind] : items) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      row.m12 = 2;
      row.m42 = kind;
      row.abilRows[0] = itemNo;
      tagTblDefItemAbil& abil = abils[tagTBL_KEY<int>(itemNo)];
      abil.rowNo = itemNo;
      abil.abilType[0] = 5002;
      abil.abilValue[0] = equipBits;
      rows[tagTBL_KEY<int>(itemNo)] = row;
    }
    ItemDefs().Build(rows, abils);
  }
};

// The one test of the run-long cache: the lists are made once.
TEST_F(CombatGlobalsTest, RandomItemsComeFromListsMadeOnce) {
  Items({{101, 1 << 3, 1}, {102, 1 << 3, 3}, {103, 1 << 3, 0}, {104, 1 << 4, 1}});
  ASSERT_NE(ItemDefs().GetDef(101), nullptr);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Is("({[101] = true, [102] = true})[GetRandomItemNo(0, 1, 3)]"));
  ItemDefs().Clear();
  EXPECT_TRUE(Is("({[101] = true, [102] = true})[GetRandomItemNo(0, 1, 3)]")) << "the list stays";
  EXPECT_TRUE(Is("GetRandomItemNo(0, 1, 4) == 0")) << "a new list sees the definitions of now";
  EXPECT_TRUE(Is("GetRandomItemNo(0, 2147483647, 1) == 0")) << "p * 2 + k would wrap";
  EXPECT_TRUE(Is("GetRandomItemNo(0, 0, 9) == 0"));
  for (const char* pcPair : {"1, 32", "1, 40", "0, -1", "-1, 3", "2, 39"})
    EXPECT_TRUE(Is(std::string("GetRandomItemNo(0, ") + pcPair + ") == 0")) << pcPair;
}

// The rules' combat rate for no unit: the rating capped under its ability
// (a class cap is 0 without a unit, and unconverted), the flat rate added,
// the sum capped under the rate's ability, held to the 32-bit range.
TEST_F(CombatGlobalsTest, NewCalcValueToRateIsTheRulesRateForNoUnit) {
  const struct {
    const char* pcArguments;
    const char* pcResult;
  } kCases[] = {
      {"7311, 1000, 9001, 50, 10, 10", "1050"},          // neither capped
      {"7821, 12000, 9011, 500, 1, 1", "7000"},          // 9900 + 500, then the cap of 9011
      {"7821, 100, 9081, 6000, 1, 1", "5000"},           // the cap of 9081
      {"7131, 500, 9011, 300, 1, 1", "300"},             // a class cap: the rating counts 0
      {"1, 100, 2, 5, 1, 1", "0"},                       // abilities without caps hold 0
      {"7311, 2147483647, 9001, 2147483647, 1, 1", "2147483647"},
  };
  for (const auto& kCase : kCases) {
    EXPECT_TRUE(Is(std::string("NewCalcValueToRate(") + kCase.pcArguments + ") == " + kCase.pcResult))
        << kCase.pcArguments;
  }
}

TEST_F(CombatGlobalsTest, Constants) {
  EXPECT_TRUE(Is("GetItemPickUpLimitDistance() == 200"));
  EXPECT_TRUE(Is("GetPetResNoFromLevel(1, 2) == 0 and GetPetResNoFromGrade(3, 4) == 0"));
}

}  // namespace

namespace {

// Skill 100101 with the action "a_slash".
CSkillDefMgr& BuildSlashSkill() {
  CSkillDefMgr& kSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  CSkillDefMgr::CONT_ROW kRows;
  tagTblDefSkill kRow;
  kRow.m0 = 100101;
  const std::string kName = "a_slash";
  for (size_t i = 0; i < kName.size(); ++i) kRow.m17[2 * i] = static_cast<uint8_t>(kName[i]);
  kRows[tagTBL_KEY<int>(100101)] = kRow;
  kSkills.Build(kRows, {});
  return kSkills;
}

TEST_F(CombatGlobalsTest, PlayActionQueuesTheSkillsActionOnThePlayerActor) {
  CSkillDefMgr& kSkills = BuildSlashSkill();
  Run("PlayAction(100101)");  // no player: nothing
  {
    FakePilotRegistry kRegistry;
    ActionTestCharacter kPlayer{UT_PLAYER, L"Player"};
    kRegistry.Add(kPlayer);
    kRegistry.player = &kPlayer.pilot;
    Run("PlayAction(100101) PlayAction(999)");
    EXPECT_EQ(kPlayer.actor.calls, (std::vector<std::string>{"ReserveTransitAction a_slash 0"}));
  }
  kSkills.Clear();
}

}  // namespace

namespace {

// The developer boxes list a definition's lines; an unknown number shows
// only its first line.
TEST_F(CombatGlobalsTest, AbilityListsShowTheDefinitionsInABox) {
  CSkillDefMgr& kSkills = BuildSlashSkill();
  EngineLogCapture kBoxes(12);
  Run("ShowSkillAbil(100101) ShowSkillAbil(5) ShowEffectAbil(7) ShowSkillEffectAbil(100101)");
  kSkills.Clear();
  const std::string kText = kBoxes.Text();
  EXPECT_NE(kText.find("[_QdMessageBox] [SkillAbilList][SkillNo : 100101\nActionName : a_slash\n"), std::string::npos)
      << kText;
  EXPECT_NE(kText.find("[_QdMessageBox] [SkillAbilList][SkillNo : 5\n]"), std::string::npos) << kText;
  EXPECT_NE(kText.find("[_QdMessageBox] [EffectAbilList][EffectID :7\n]"), std::string::npos) << kText;
  EXPECT_NE(kText.find("[_QdMessageBox] [AbilList][SkillNo : 100101\nActionName : a_slash\n"), std::string::npos)
      << kText;
  EXPECT_NE(kText.find("\n\nEffectID :0\n]"), std::string::npos) << kText;
}

TEST_F(CombatGlobalsTest, DamageChecksReachTheRules) {
  QdActionResult kResult;
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    RegisterActionScriptValues(L);
    lua_tinker::AddClass<lwActionResult>(L, "ActionResult");
    lua_tinker::PushValue(L, lwUnit());
    lua_setglobal(L, "nobody");
    lua_tinker::PushValue(L, lwActionResult(&kResult));
    lua_setglobal(L, "result");
    lua_tinker::PushValue(L, lwActionResult());
    lua_setglobal(L, "noresult");
  }
  // Without units the rules keep the damage, at least 1.
  EXPECT_TRUE(Is("CS_CheckDamage(nobody, nobody, 5, true, result, 0) == 5"));
  EXPECT_TRUE(Is("CS_CheckDamage(nobody, nobody, 0, true, noresult, 0) == 1"));
  EXPECT_TRUE(Is("CS_GetDmgResult(999, nobody, nobody, 0, 0, result) == false"));
  EXPECT_TRUE(Is("CS_GetDmgResult(999, nobody, nobody, 0, 0, noresult) == false"));
}

}  // namespace
