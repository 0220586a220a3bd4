#include "rules/items/CItemDefMgr.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using Key = tagTBL_KEY<int>;

tagTblDefItem ItemRow(int32_t itemNo, std::initializer_list<int32_t> abilRows = {}) {
  tagTblDefItem row;
  row.m0[0] = itemNo;
  row.m0[1] = 500;     // name text
  row.m0[2] = 600;     // resource
  int i = 0;
  for (int32_t abilRow : abilRows) row.abilRows[i++] = abilRow;
  return row;
}

tagTblDefItemAbil AbilRow(int32_t rowNo, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
  return AbilRowOf<tagTblDefItemAbil>(rowNo, pairs);
}

class CItemDefMgrTest : public ::testing::Test {
 protected:
  CItemDefMgrTest() {
    tables_.pkResNos = &resNos_;
    tables_.pkStringNos = &stringNos_;
    tables_.pkQuestTypes = &questTypes_;
    mgr_.SetCheckTables(tables_);
    abils_[Key(1)] = AbilRow(1, {{5015, 1}, {5009, 77}, {512, -2}});
    abils_[Key(2)] = AbilRow(2, {{2024, 9}});
  }
  ~CItemDefMgrTest() override { CItemDefUtil::FlushErrors(); }

  std::set<int32_t> resNos_{600};
  std::set<int32_t> stringNos_{500};
  CONT_QUEST_TYPE questTypes_{{10, 0}, {11, -1}};
  SItemCheckTables tables_;
  CItemDefMgr mgr_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
};

TEST_F(CItemDefMgrTest, BuildFillsDefinitionsFromTheRows) {
  CItemDefMgr::CONT_ROW items;
  tagTblDefItem row = ItemRow(1000, {0, 1});
  row.m12 = 2;
  row.m14[2] = 5;   // 5009, replaced by the ability row
  row.m14[3] = 27;  // 5027
  row.m42 = 4;
  row.m43 = 30;
  row.m45[0] = 1;
  row.m45[2] = 1;
  row.m45[1] = 2;
  row.m45[3] = 3;
  items[Key(1)] = row;
  ASSERT_TRUE(mgr_.Build(items, abils_));
  const CItemDef* def = mgr_.GetDef(1000);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetNameNo(), 500);
  EXPECT_EQ(def->GetResNo(), 600);
  EXPECT_EQ(def->GetAbil(2022), 2);
  EXPECT_EQ(def->GetAbil(5009), 77);
  EXPECT_EQ(def->GetAbil(5027), 27);
  EXPECT_EQ(def->GetAbil(5005), 4);
  EXPECT_EQ(def->GetAbil(2025), 30);
  EXPECT_EQ(def->GetAbil64(2024), int64_t{1} | int64_t{1} << 50);
  EXPECT_EQ(def->GetAbil64(1101), int64_t{2} | int64_t{3} << 50);
  EXPECT_EQ(def->GetAbil64(512), -2);
  EXPECT_EQ(mgr_.GetAbil(1000, 5015), 1);
  RuleLogCapture log;
  EXPECT_EQ(mgr_.GetAbil(999, 5015), 0);
  EXPECT_TRUE(log.Saw(L"Cannot Get ItemDef Item[999]"));
}

TEST_F(CItemDefMgrTest, FaultyRowsFailTheBuildButStay) {
  CItemDefMgr::CONT_ROW items;
  items[Key(1)] = ItemRow(1000, {1, 2});
  items[Key(2)] = ItemRow(1001, {1, 3});
  items[Key(3)] = ItemRow(1000, {1});
  RuleLogCapture log;
  EXPECT_FALSE(mgr_.Build(items, abils_));
  EXPECT_TRUE(log.Saw(L"Error!!"));
  EXPECT_TRUE(log.Saw(L"Can't Find ItemAbil[3] From ItemNo[1001]"));
  EXPECT_TRUE(log.Saw(L"Duplicat ItemDef No [1000]"));
  EXPECT_EQ(mgr_.Size(), 2u);
  // The ability row's 2024 does not reach the mask the row's columns make.
  EXPECT_EQ(mgr_.GetDef(1000)->GetAbil64(2024), 0);
  EXPECT_NE(mgr_.GetDef(1001), nullptr);
  // The duplicate went back to the pool.
  EXPECT_EQ(mgr_.GetPool().GetUseCount(), 2);
}

TEST_F(CItemDefMgrTest, EmptyTableFailsTheDataCheck) {
  EXPECT_FALSE(mgr_.Build({}, abils_));
}

TEST_F(CItemDefMgrTest, RegionalResourceOfTheClientsRegion) {
  CItemDefMgr::CONT_ROW items;
  items[Key(1)] = ItemRow(1000, {1});
  // The test program's locale has no service region (code 0).
  const CONT_ITEM_RES_REGION regional{{1, {1000, 0, 601}}, {2, {1000, 5, 602}}, {3, {7, 0, 603}}};
  resNos_.insert(601);
  mgr_.SetResRegionTable(&regional);
  ASSERT_TRUE(mgr_.Build(items, abils_));
  EXPECT_EQ(mgr_.GetDef(1000)->GetResNo(), 601);
}

TEST(CItemDefMgrNeeds, CustomTypeRequirements) {
  struct Case {
    int32_t customType;
    std::initializer_list<std::pair<uint16_t, int32_t>> abils;
    bool pass;
    const wchar_t* message;
  };
  const Case cases[] = {
      {0, {}, true, nullptr},
      {28, {{5020, 0}}, false, L"ABIL MISSING !!!!![ITEMNO:1 ABILNO:5023]"},
      {28, {{5020, -1}, {5023, 1}}, false, L"ABIL MISSING !!!!![ITEMNO:1 ABILNO:5020]"},
      {28, {{5023, 1}}, true, nullptr},
      {37, {}, false, L"ABIL MISSING !!!!![ITEMNO:1 ABILNO:5002]"},
      {21, {{5023, 1}}, true, nullptr},
      {35, {}, false, L"ABIL MISSING !!!!![ITEMNO:1 ABILNO:5020 OR ABILNO:5023]"},
      {8, {{5020, 1}}, true, nullptr},
  };
  for (const Case& c : cases) {
    CItemDef def;
    def.SetItemNo(1);
    def.SetAbil(5019, c.customType);
    for (const auto& [type, value] : c.abils) def.SetAbil(type, value);
    RuleLogCapture log;
    EXPECT_EQ(CItemDefMgr::CheckNeedAbil(def), c.pass) << c.customType;
    if (c.message != nullptr) {
      EXPECT_TRUE(log.Saw(c.message)) << c.customType;
    }
  }
  CItemDef def;
  def.SetItemNo(1);
  def.SetAbil(5019, 37);
  RuleLogCapture log;
  CItemDefMgr::CheckNeedAbil(def);
  EXPECT_FALSE(log.Saw(L"ABILNO:601"));
}

TEST_F(CItemDefMgrTest, DataCheckCollectsEachFault) {
  struct Case {
    std::initializer_list<std::pair<int32_t, int32_t>> abils;
    const wchar_t* message;  // null: passes
  };
  const Case cases[] = {
      {{{5015, 1}}, nullptr},
      {{{5016, 1}}, nullptr},
      {{}, L"[CItemDefMgr::DataCheck]-[935] ItemDef NoPriInv Item[1000]"},
      {{{5015, 1}, {5019, 61}}, L"[CItemDefMgr::DataCheck]-[950] CustomType[LearnSkill] but, SkillNo[0] is Only BasicSkill"},
      {{{5015, 1}, {5019, 61}}, L"[CItemDefMgr::DataCheck]-[946] CustomType[LearnSkill] but, SkillNo is 0"},
      {{{5015, 1}, {5019, 61}, {5020, 101}}, nullptr},
      {{{5015, 1}, {5019, 57}, {5630, 10}}, nullptr},
      {{{5015, 1}, {5019, 57}, {5631, 11}},
       L"[CItemDefUtil::IsRightQuestID]-[67] Is Quest ID[11] is Wrong, in Quest Help Item[1000] and AbilType[5631] Value[11]"},
      {{{5015, 1}, {5019, 57}}, L"Is Quest Help Item[1000] But Have a QuestID is all 0"},
      {{{5015, 1}, {5019, 109}, {5020, 10}}, L"wrong item[1000] Limit level[0], right level is [24]"},
      {{{5015, 1}, {5019, 121}}, L"wrong item[1000] custom value1[0], this is can't use 0"},
  };
  for (const Case& c : cases) {
    CItemDefMgr::CONT_ABIL_ROW abils;
    abils[Key(1)] = AbilRow(1, c.abils);
    CItemDefMgr::CONT_ROW items{{Key(1), ItemRow(1000, {1})}};
    RuleLogCapture log;
    EXPECT_EQ(mgr_.Build(items, abils), c.message == nullptr) << (c.message ? "" : "pass");
    if (c.message != nullptr) {
      EXPECT_TRUE(log.Saw(c.message)) << std::string(c.message, c.message + 20);
    }
  }
}

TEST_F(CItemDefMgrTest, MissingBaseTableOrCollectingOff) {
  CItemDefMgr::CONT_ROW items{{Key(1), ItemRow(1000, {1})}};
  resNos_.clear();
  CItemDefUtil::SetCollectErrors(false);
  EXPECT_TRUE(mgr_.Build(items, abils_));
  CItemDefUtil::SetCollectErrors(true);
  EXPECT_FALSE(mgr_.Build(items, abils_));
  SItemCheckTables noStrings = tables_;
  noStrings.pkStringNos = nullptr;
  mgr_.SetCheckTables(noStrings);
  RuleLogCapture log;
  EXPECT_FALSE(mgr_.Build(items, abils_));
  EXPECT_TRUE(log.Saw(L"can't go build Item, can't get [DefStrings]"));
}

TEST_F(CItemDefMgrTest, SuperGroundValuesAreCheckedWithoutARow) {
  const std::map<int32_t, int32_t> floors{{3, 5}};
  tables_.pkSuperGroundFloors = &floors;
  mgr_.SetCheckTables(tables_);
  abils_[Key(4)] = AbilRow(4, {{5015, 1}, {5019, 124}, {5020, 4}, {5023, 3}});
  CItemDefMgr::CONT_ROW items{{Key(1), ItemRow(1000, {4})}};
  RuleLogCapture log;
  EXPECT_FALSE(mgr_.Build(items, abils_));
  EXPECT_TRUE(log.Saw(L"item[1000] wrong custom value1[4], can't find [SuperGroundNo]"));
  EXPECT_TRUE(log.Saw(L"wrong custom value3[3], is can only use [0, 1, 2]"));
}

}  // namespace
