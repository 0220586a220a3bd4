// Start-up through the table loader: a sample dump read by LoadTBData builds
// every manager of the start-up mask, and the rules waiting for the
// definitions get them.
#include "rules/defs/DefinitionStartUp.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <map>

#include "base/files/EncodedFile.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/DefinitionTableSample.h"
#include "rules/items/CItemDefUtil.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdEquipListIndex.h"
#include "rules/skills/CombatRates.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/LoadTBData.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/UnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "testing/TempDir.h"

namespace {

// Each family holds entries 1 to 3, so the tests below look up 2 or 3 as known numbers and 99 as
// an unknown one. Class rows start at level 2: entry 1 is class 1 level 2 and entry 3 is class 1
// level 4.
constexpr int32_t kSampleCount = 3;

class DefinitionStartUpTest : public ::testing::Test {
 protected:
  // Prepares everything but the load itself, which each test starts with LoadTBData. The table
  // manager is a singleton, so it is emptied first. The strings go in separately because the dump
  // does not carry them.
  void SetUp() override {
    CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
    manager.Clear();
    TiXmlDocument strings;
    strings.Parse(defsample::DefinitionStringXml(kSampleCount).c_str());
    // The sample XML has no root element, so FirstChild() is the first TEXT entry and the others
    // are its siblings.
    ASSERT_TRUE(manager.ParseDefStringNode(strings.FirstChild()));
    DefTables tables;
    defsample::FillDefinitionTables(tables, kSampleCount);
    const std::wstring folder = vtest::Wide(dir_.Path() + "/");
    ASSERT_TRUE(Kt::WriteEncodedFile(folder + L"TB.BIN", tabletest::MainDumpOf(tables)));
    ASSERT_TRUE(Kt::WriteEncodedFile(folder + L"TB2.BIN", tabletest::SecondDumpOf(tables)));
    // Has to come before LoadTBData, since the load reaches the definition managers through what
    // is installed here.
    InstallDefinitionHub();
  }
  // The hub, the seams and the rule hooks are program-wide and outlive the fixture, so each is put
  // back to an empty or default state. Otherwise a later test in the same program would still see
  // this sample.
  void TearDown() override {
    Kt::TSingleton<TableDataSeams>::Instance() = TableDataSeams();
    SetUnitDefinitions(nullptr);
    SetClassAbilFunc(nullptr);
    CItemDefUtil::SetCollectErrors(true);
    SetItemCostTables({});
    // The option manager's tables are plain pointers, such as pkRarityGrade and pkSoulRate. Empty
    // ones keep it from reading through them after the tables are gone.
    Hub().GetItemOptionMgr().SetTables({});
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // Holds the two dump files. It is a fixture member so that the folder is still there when the
  // test body calls LoadTBData.
  vtest::TempDir dir_;
};

TEST_F(DefinitionStartUpTest, EveryManagerOfTheStartUpMaskIsBuilt) {
  RuleLogCapture log;
  ASSERT_TRUE(LoadTBData(vtest::Wide(dir_.Path() + "/")));
  // The wait comes before the counting: a count of 0 taken while records are still on their way
  // would pass without proving anything.
  ASSERT_TRUE(AwaitRuleLog(log));
  EXPECT_EQ(log.Count(L"Table Build failed"), 0);
  EXPECT_TRUE(log.Saw(L"Begin :: UpdateType[570158719]"));

  QdControlDefMgr& hub = Hub();
  ASSERT_NE(hub.GetMonsterDefMgr().GetDef(2), nullptr);
  // Monster i carries ability 7001 with 100 + i, hence 102 for monster 2.
  EXPECT_EQ(hub.GetMonsterDefMgr().GetDef(2)->GetAbil(7001), 102);
  EXPECT_NE(hub.GetSkillDefMgr().GetDef(2), nullptr);
  ASSERT_NE(hub.GetItemDefMgr().GetDef(2), nullptr);
  EXPECT_NE(hub.GetRareDefMgr().GetDef(tagTBL_KEY<int>(2)), nullptr);
  EXPECT_EQ(hub.GetItemEnchantDefMgr().Size(), 3u);
  // Entry 2 is class 1 at level 3 (2 / 20 + 1 and 2 % 20 + 1). All class rows name ability row 1,
  // which holds 1001 with 10.
  EXPECT_EQ(hub.GetClassDefMgr().GetAbil(tagTypeValue{1, 3}, 1001), 10);
  tagTblDefTable042 rates;
  EXPECT_EQ(hub.GetItemBagMgr().GetSuccessRateControl(1, rates), 0);
  // Option 2 is worth 10 x 2 at level 1.
  EXPECT_EQ(hub.GetItemOptionMgr().GetOptionValue(2, 1, 1, 0), 20);
  // Level 10 is the upper end of the row's range 1 to 10, so this also checks that the end is
  // included.
  EXPECT_EQ(hub.GetSpendMoneyMgr().GetMoney(2, 10), 20);
  EXPECT_NE(hub.GetItemSetDefMgr().GetDef(2), nullptr);
  EXPECT_NE(hub.GetEffectDefMgr().GetDef(2), nullptr);
  tagTblDefTable071 making;
  EXPECT_TRUE(hub.GetItemMakingDefMgr().GetMakingDef(2, making));
  QdMonsterBag::GROUND_MONSTERS monsters;
  // Monster 2 lives on ground 2 % 10 + 1 = 3, reached through its ground, bag control, bag element
  // and monster bag rows. A break in any of these links leaves it out.
  ASSERT_TRUE(hub.GetMonsterBag().GetGroundMonsters(defsample::GroundOfMonster(2), monsters));
  EXPECT_EQ(monsters[0].count(2), 1u);
  EXPECT_NE(hub.GetObjectUnitDefMgr().GetDef(2), nullptr);
  // Property rows hold kind x 10 + level, so kind 5 at level 4 gives 54.
  EXPECT_EQ(hub.GetPropertyMgr().GetProperty(5, 4, 0, 1), 54);
  QdEquipListIndex::CONT_ITEMS equipment;
  // Value 5 lies within the 1 to 10 of group 2, whose only item is 2.
  EXPECT_TRUE(hub.GetEquipListIndex().FindByRange(2, 5, equipment));
  EXPECT_EQ(equipment, QdEquipListIndex::CONT_ITEMS{2});
  // Pet class 20 is entry 2 x 10; its level index 2 ends at level 5.
  EXPECT_EQ(hub.GetSubDefMgr().GetMaxLevel(20), 5);
  EXPECT_EQ(hub.GetMapDefMgr().GetAbil(2, 53), 2);
  ASSERT_NE(hub.GetPremiumServiceMgr().GetDef(2), nullptr);

  // Stores, dynamic rates and ground effects are not of the start-up mask.
  EXPECT_EQ(hub.GetStoreMgr().StoreCount(), 0u);
  EXPECT_EQ(hub.GetDynamicDefMgr().Size(), 0u);
  EXPECT_TRUE(hub.GetGroundEffectMgr().GetContEffect().empty());
}

// Checks the far side of the start-up: free functions, UnitDefinitions() and the seams, which are
// not handed the hub and answer only if the load passed the definitions on to them.
TEST_F(DefinitionStartUpTest, TheRulesWaitingForDefinitionsGetThem) {
  ASSERT_TRUE(LoadTBData(vtest::Wide(dir_.Path() + "/")));
  QdControlDefMgr& hub = Hub();

  // The amplify costs come from the rarity amplify table's first five fields.
  const SAmplifyRow* amplify = GetAmplifyRow(2, 20, 1);
  // Row 2 has the key (2, 10 x 2, 1), and its fields count up from 100 x 2. No row has 2 as the
  // third key number, so that lookup gives null.
  ASSERT_NE(amplify, nullptr);
  EXPECT_EQ(amplify->iMoney, 200);
  EXPECT_EQ(amplify->iStoneCount, 201);
  EXPECT_EQ(amplify->iMaterialNo, 202);
  EXPECT_EQ(amplify->iMaterialCount, 203);
  EXPECT_EQ(amplify->iInsureNo, 204);
  EXPECT_EQ(GetAmplifyRow(2, 20, 2), nullptr);

  // The rarity grades: grade, basic options, minimum and maximum rarity.
  const CONT_DEF_ITEM_RARITY_GRADE* grades = hub.GetItemOptionMgr().GetTables().pkRarityGrade;
  ASSERT_NE(grades, nullptr);
  ASSERT_EQ(grades->count(2), 1u);
  // Grade 2 has 2 + 1 basic options and the rarities 10 x 2 to 10 x 2 + 9.
  EXPECT_EQ(grades->at(2).iGrade, 2);
  EXPECT_EQ(grades->at(2).iBasicOptionCount, 3);
  EXPECT_EQ(grades->at(2).nMinRarity, 20);
  EXPECT_EQ(grades->at(2).nMaxRarity, 29);
  int32_t options = 0;
  EXPECT_TRUE(hub.GetItemOptionMgr().GetOptionCountOfGrade(2, options));
  EXPECT_EQ(options, 3);

  // The soul rates come with the table packet (the dump does not hold them)
  // and are taken at the next definition update: control 7, ten soul types,
  // level control 8.
  TableType<146> souls;
  tagTblDefTable146& soul = souls[5];
  soul.m0 = 7;
  const int32_t types[10] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  // The ten 32-bit types fill 40 bytes from m4 on, which is why the next field is m44.
  std::memcpy(soul.m4, types, sizeof(types));
  soul.m44 = 8;
  ASSERT_TRUE(tabletest::SetTable<146>(Kt::TSingleton<CTableDataManager>::Instance(), souls));
  SDefTableSet noBuilds;
  // The table set is empty, so no manager is asked to rebuild, yet the option manager's soul rates
  // are renewed. The pointer is fetched after this call, because before it the rates of row 5 were
  // not there.
  ASSERT_TRUE(Kt::TSingleton<TableDataSeams>::Instance().updateDefinitions(noBuilds, 0));
  const std::map<int32_t, tagSoulRate>* soulRates = hub.GetItemOptionMgr().GetTables().pkSoulRate;
  ASSERT_NE(soulRates, nullptr);
  ASSERT_EQ(soulRates->count(5), 1u);
  EXPECT_EQ(soulRates->at(5).iControlNo, 7);
  EXPECT_EQ(soulRates->at(5).iSoulType[0], 11);
  EXPECT_EQ(soulRates->at(5).iSoulType[9], 20);
  EXPECT_EQ(soulRates->at(5).iLevelControlNo, 8);

  // The monsters drop their items on their grounds.
  EXPECT_EQ(hub.GetItemDefMgr().GetDef(2)->GetDropGround(), (std::set<int32_t>{defsample::GroundOfMonster(2)}));
  // The item check reads the real resource, string and quest tables.
  CItemDefUtil::SetCollectErrors(true);
  // Passes only with the strings parsed in SetUp, as item i is named by string 100000 + i.
  EXPECT_TRUE(hub.GetItemDefMgr().DataCheck());

  ASSERT_NE(UnitDefinitions().FindMonsterDef(3), nullptr);
  EXPECT_EQ(UnitDefinitions().FindMonsterDef(3)->GetNameNo(), defsample::kMonsterNameBase + 3);
  EXPECT_NE(UnitDefinitions().GetObjectUnitDef(3), nullptr);
  SClassDefView view;
  // Class 1 at level 2 is sample entry 1.
  EXPECT_TRUE(UnitDefinitions().GetClassDef(1, 2, view));
  EXPECT_EQ(view.pkAbil->GetAbil(1001), 10);

  int nameNo = 0;
  const TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  // The seams give a name number through the reference and report by the return value whether the
  // entry exists: item 3 gives 100003, while 99 is past the last entry.
  ASSERT_TRUE(seams.itemNameNo(3, nameNo));
  EXPECT_EQ(nameNo, defsample::kItemNameBase + 3);
  EXPECT_FALSE(seams.itemNameNo(99, nameNo));
  EXPECT_TRUE(seams.effectNameNo(3, nameNo));
  EXPECT_FALSE(seams.effectNameNo(99, nameNo));
}

}  // namespace
