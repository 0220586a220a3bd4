// Table sources: their rows in the tables' stream form (hand-made
// fixtures), the dump the table manager writes and loads back, and every
// broken source refused with its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/ClassBit.h"
#include "rules/items/CItemBagMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/items/QdMonsterBag.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoOutputs.h"
#include "tools/demodata/DemoTableSources.h"
#include "tools/testserver/FightSkills.h"

namespace demodata {
namespace {

const char kClassSource[] =
    "# classes\n"
    "table CLASS\n"
    "columns row class level abil1\n"
    "1 1 1 101\n"
    "2 2 1 102   # with a comment\n";
const char kRangeSource[] =
    "table UNICODE_RANGE\n"
    "columns type first last list\n"
    "1 0x41 0x5A 0\n"
    "2048 0x20 0x7E 1\n";
const char kAbilitySource[] =
    "table CLASS_ABIL\n"
    "columns row type1 value1\n"
    "101 7001 120\n";
const char kEmotionSource[] =
    "table EMOTION\n"
    "columns kind item group\n"
    "1 2 0\n"
    "1 1 3\n";

// The demo's table sources of the names, dumped and loaded back into the
// manager as the client loads them.
testing::AssertionResult LoadDemoTables(std::initializer_list<const char*> names, CTableDataManager& manager) {
  DemoFaults faults;
  DemoTableSources sources;
  for (const char* table : names) {
    sources.Add(table, vtest::ReadFile(vtest::RepoPath(std::string("demo/tables/") + table)), faults);
  }
  DemoOutputs outputs;
  if (!sources.WriteDump("Table", outputs, faults)) return testing::AssertionFailure() << faults.All().front();
  vtest::TempDir run;
  std::string error;
  if (!outputs.WriteAll(run.Path(), error)) return testing::AssertionFailure() << error;
  if (!manager.LoadDump(vtest::Wide(run / "Table/"))) return testing::AssertionFailure() << "the dump does not load";
  return testing::AssertionSuccess();
}

vtest::Bytes TableBytes(const std::string& source, int& packetPos) {
  DemoFaults faults;
  Kt::Stream table;
  EXPECT_TRUE(ReadDemoTable("t.txt", source, packetPos, table, faults)) << faults.All().front();
  return vtest::Bytes(table.Data().begin(), table.Data().end());
}

TEST(DemoTablesTest, RowsTakeTheTablesStreamForm) {
  int packetPos = 0;
  EXPECT_EQ(
      TableBytes("table UNICODE_RANGE\ncolumns type first last list\n1 0x41 0x5A 0\n0x800 32 0x7e 1\n", packetPos),
      vtest::Fixture("tools/demodata/tests/data/unicode_range_table.hex"));
  EXPECT_EQ(packetPos, 86);
  EXPECT_EQ(TableBytes("table CLASS\ncolumns abil10 class abil1 level row exp\n0x7fffffff 3 103 5 9 0x123456789\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/class_table.hex"));
  EXPECT_EQ(packetPos, 1);
  EXPECT_EQ(TableBytes("table CLASS\ncolumns row class level exp speed hp abil1\n5 1 2 50 150 140 111\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/class_base_table.hex"));
  EXPECT_EQ(packetPos, 1);
  EXPECT_EQ(TableBytes("table BASE_ITEM\ncolumns item icon\n7 \"a b\"\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/base_item_table.hex"));
  EXPECT_EQ(packetPos, 35);
  EXPECT_EQ(TableBytes("table SKILL\ncolumns type action resource name level skill\n2 \"a_run\" 9 7 1 100000201\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/skill_table.hex"));
  EXPECT_EQ(packetPos, 25);
  EXPECT_EQ(TableBytes("table DEFRES\ncolumns res path columns rows cell\n20001 \"ab\" 1 1 1\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/defres_table.hex"));
  EXPECT_EQ(packetPos, 28);
  EXPECT_EQ(TableBytes("table EFFECT\ncolumns duration type text effect\n1500 2 \"die\" 100002101\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/effect_table.hex"));
  EXPECT_EQ(packetPos, 31);
  EXPECT_EQ(TableBytes("table QUEST_REWARD\ncolumns remote quest xml type shareable title\n"
                       "1 1001 \"ab\" 1 1 700116\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/quest_reward_table.hex"));
  EXPECT_EQ(packetPos, 74);
  EXPECT_EQ(TableBytes("table PLUS_UPGRADE\ncolumns insure_count level equip flag material rate_up_limit "
                       "material_count\n3 1 64 0 30002 2 1\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/plus_upgrade_table.hex"));
  EXPECT_EQ(packetPos, 36);
  EXPECT_EQ(TableBytes("table EMOTION\ncolumns group item kind\n3 7 1\n0 0x100 2\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/emotion_table.hex"));
  EXPECT_EQ(packetPos, 131);
  EXPECT_EQ(TableBytes("table EMOTION_GROUP\ncolumns kind group name\n1 3 800001\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/emotion_group_table.hex"));
  EXPECT_EQ(packetPos, 132);
  EXPECT_EQ(TableBytes("table CLASS_PET\ncolumns level_index type name class\n90 0 800101 901\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/pet_class_table.hex"));
  EXPECT_EQ(packetPos, 3);
  EXPECT_EQ(TableBytes("table CLASS_PET_LEVEL\ncolumns abil1 exp level index\n7 1500 3 90\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/pet_level_table.hex"));
  EXPECT_EQ(packetPos, 4);
  EXPECT_EQ(TableBytes("table SKILLSET\ncolumns icon value open slots number set\n901250 2 1 10 2 2\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/skill_set_table.hex"));
  EXPECT_EQ(packetPos, 27);
  EXPECT_EQ(TableBytes("table ITEM\ncolumns classes item gender name resource type grade price abil1\n"
                       "6 30391 3 30391 30001 2 5 0 30391\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/item_table.hex"));
  EXPECT_EQ(packetPos, 11);
  EXPECT_EQ(TableBytes("table ITEM_SET\ncolumns item2 abil_row name set item1\n30402 70 900 2 30001\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/item_set_table.hex"));
  EXPECT_EQ(packetPos, 82);
  EXPECT_EQ(TableBytes("table ITEM_SET_ABIL\ncolumns row steps pieces type1 value1 type2 value2\n"
                       "70 1 2 7001 15 7002 300\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/item_set_abil_table.hex"));
  EXPECT_EQ(packetPos, 64);
  EXPECT_EQ(TableBytes("table MISSION\ncolumns key level1 max_level1 mission min_level1 defence3\n"
                       "1 2 20 30801 3 7\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/mission_table.hex"));
  EXPECT_EQ(packetPos, 57);
  EXPECT_EQ(TableBytes("table MISSION_LEVEL\ncolumns map2 level main_map map_count map1\n9 2 5 3 4\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/mission_level_table.hex"));
  EXPECT_EQ(packetPos, 58);
  EXPECT_EQ(TableBytes("table ITEM_BAG\ncolumns money counts level rate elements bag\n2 32103 3 1 32102 32101\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/item_bag_table.hex"));
  EXPECT_EQ(packetPos, 8);
  EXPECT_EQ(TableBytes("table MONEY_CONTROL\ncolumns max min rate money\n300 10 50 2\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/money_control_table.hex"));
  EXPECT_EQ(packetPos, 65);
  EXPECT_EQ(TableBytes("table MONSTER_KILL_REWARD\ncolumns item kills max_level min_level\n30201 10 20 1\n"
                       "30202 10 99 21\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/monster_kill_reward_table.hex"));
  EXPECT_EQ(packetPos, 120);
  EXPECT_EQ(TableBytes("table GROUND_BAG\ncolumns control kind ground row\n9 2 0x1234 7\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/ground_bag_table.hex"));
  EXPECT_EQ(packetPos, 19);
  EXPECT_EQ(TableBytes("table MONSTER_BAG_CONTROL\ncolumns element10 control element1\n6 3 0x105\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/monster_bag_control_table.hex"));
  EXPECT_EQ(packetPos, 48);
  EXPECT_EQ(TableBytes("table MONSTER_BAG_ELEMENT\ncolumns rate bag element\n1 0x10A 2\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/monster_bag_element_table.hex"));
  EXPECT_EQ(packetPos, 43);
  EXPECT_EQ(TableBytes("table MONSTER_BAG\ncolumns monster2 bag monster1\n2 4 6000001\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/monster_bag_table.hex"));
  EXPECT_EQ(packetPos, 47);
  EXPECT_EQ(TableBytes("table MAP\ncolumns open_bit world name attr map\n2 \"W.x\" 810001 0x400 3\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/map_table.hex"));
  EXPECT_EQ(packetPos, 16);
  EXPECT_EQ(TableBytes("table SOCKET_CARD\ncolumns item socket card\n31101 1 1\n31102 2 0xABC\n", packetPos),
            vtest::Fixture("tools/demodata/tests/data/socket_card_table.hex"));
  EXPECT_EQ(packetPos, 118);
  EXPECT_EQ(TableBytes("table ANTIQUE\ncolumns given2 target2 store item targets unit target1 given1\n"
                       "2 31302 6 31300 2 1 31301 1\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/antique_table.hex"));
  EXPECT_EQ(packetPos, 114);
  EXPECT_EQ(TableBytes("table STORE_TRADE\ncolumns needed material materials result kind target trades store4 store3 "
                       "store2 store1\n3 31303 1 2 7 31304 1 0 0 0 1\n",
                       packetPos),
            vtest::Fixture("tools/demodata/tests/data/store_trade_table.hex"));
  EXPECT_EQ(packetPos, 113);
}

TEST(DemoTablesTest, TheDumpLoadsBackThroughTheTableManager) {
  DemoFaults faults;
  DemoTableSources sources;
  sources.Add("class.txt", kClassSource, faults);
  sources.Add("range.txt", kRangeSource, faults);
  sources.Add("abil.txt", kAbilitySource, faults);
  sources.Add("emotion.txt", kEmotionSource, faults);
  DemoOutputs outputs;
  ASSERT_TRUE(sources.WriteDump("Table", outputs, faults));
  ASSERT_TRUE(faults.Empty());
  ASSERT_EQ(outputs.Files().count("Table/TB.BIN"), 1u);
  ASSERT_EQ(outputs.Files().count("Table/TB2.BIN"), 1u);
  vtest::TempDir run;
  std::string error;
  ASSERT_TRUE(outputs.WriteAll(run.Path(), error)) << error;

  CTableDataManager manager;
  ASSERT_TRUE(manager.LoadDump(vtest::Wide(run / "Table/")));
  const CONT_DEFCLASS& classes = manager.Table<1>();
  ASSERT_EQ(classes.size(), 2u);
  // Packed rows: each field is copied out before it is compared.
  const tagTblDefClass second = classes.at(tagTBL_KEY<int>(2));
  const int32_t classNo = second.classNo, firstRow = second.abilRows[0], secondRow = second.abilRows[1];
  const int16_t level = second.level;
  EXPECT_EQ(classNo, 2);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(firstRow, 102);
  EXPECT_EQ(secondRow, 0);
  const CONT_DEFCLASS_ABIL& abilities = manager.Table<2>();
  ASSERT_EQ(abilities.size(), 1u);
  const tagTblDefClassAbil row = abilities.at(tagTBL_KEY<int>(101));
  const int32_t type = row.abilType[0], value = row.abilValue[0];
  EXPECT_EQ(type, 7001);
  EXPECT_EQ(value, 120);
  const auto& ranges = manager.Table<86>();
  ASSERT_EQ(ranges.size(), 2u);
  const int32_t filter = ranges[1].m0;
  const int16_t first = ranges[1].m4[0], last = ranges[1].m4[1];
  const uint8_t list = ranges[1].m8;
  EXPECT_EQ(filter, 2048);
  EXPECT_EQ(first, 0x20);
  EXPECT_EQ(last, 0x7E);
  EXPECT_EQ(list, 1);
  EXPECT_TRUE(manager.Table<20>().empty());
  // The emotion items by kind and number, whatever the source's order.
  std::vector<std::pair<int32_t, int32_t>> emotions;
  for (const auto& entry : manager.Table<131>()) {
    const uint8_t kind = entry.first.m0;
    const int32_t item = entry.first.m1;
    EXPECT_EQ(kind, 1);
    emotions.emplace_back(item, entry.second);
  }
  EXPECT_EQ(emotions, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 0}}));
}

struct BrokenTable {
  const char* what;
  const char* text;
  const char* fault;
};

TEST(DemoTablesTest, ABrokenSourceFailsWithItsLine) {
  const std::vector<BrokenTable> cases = {
      {"an unknown table", "table CLASSES\ncolumns class\n", "t.txt:1: unknown table CLASSES"},
      {"an unknown column", "table CLASS\ncolumns class colour\n", "t.txt:2: table CLASS has no column colour"},
      {"no head", "# nothing\n\n1 2 3\n", "t.txt:3: a table source starts with \"table NAME\" and \"columns ...\""},
      {"a bad number", "table CLASS\ncolumns class level\n1 1\n2 x1\n",
       "t.txt:4: column level needs a 16-bit number, not x1"},
      {"an octal-looking number", "table CLASS\ncolumns class\n010\n",
       "t.txt:3: column class needs a 32-bit number, not 010"},
      {"a number out of range", "table UNICODE_RANGE\ncolumns first\n\n0x10000\n",
       "t.txt:4: column first needs an unsigned 16-bit number, not 0x10000"},
      {"a missing value", "table CLASS\ncolumns class level\n1\n", "t.txt:3: 1 values for 2 columns"},
      {"a text for a number", "table CLASS\ncolumns class\n\"1\"\n",
       "t.txt:3: column class needs a 32-bit number, not 1"},
      {"a quote that does not end", "table CLASS\ncolumns class\n\"1\n", "t.txt:3: a quote does not end"},
      {"a number for a text", "table BASE_ITEM\ncolumns item icon\n1 2\n",
       "t.txt:3: column icon needs a text in double quotes, not 2"},
      {"an action name past its field", "table SKILL\ncolumns skill action\n1 \"a_very_long_action_name_of_30x\"\n",
       "t.txt:3: column action needs a text in double quotes of at most 29 characters, not "
       "a_very_long_action_name_of_30x"},
  };
  for (const BrokenTable& broken : cases) {
    SCOPED_TRACE(broken.what);
    DemoFaults faults;
    int packetPos = 0;
    Kt::Stream table;
    EXPECT_FALSE(ReadDemoTable("t.txt", broken.text, packetPos, table, faults));
    ASSERT_FALSE(faults.Empty());
    EXPECT_EQ(faults.All().front(), broken.fault);
  }
  DemoFaults faults;
  DemoTableSources sources;
  sources.Add("a.txt", kClassSource, faults);
  sources.Add("b.txt", kClassSource, faults);
  ASSERT_EQ(faults.All().size(), 1u);
  EXPECT_EQ(faults.All().front(), "b.txt:1: its table has another source already");
}

// The demo's training set, built from its tables as the client builds it:
// the training sword of the starting bag and the practice blade, power 15
// with both.
// The demo's emporia under its GUID, as the bytes of the GUID the test
// server answers for: the first place's reward in the first 12-byte entry
// of the last field, the first grade's in the fifth.
TEST(DemoTablesTest, TheEmporiaHoldsItsRewardsUnderItsGuid) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"emporia.txt"}, manager));
  const CONT_DEF_EMPORIA& emporias = manager.Table<99>();
  ASSERT_EQ(emporias.size(), 1u);
  const vtest::Bytes guidBytes =
      vtest::HexBytes("21 7C 3A 0E  60 1F 5B 4D  13 9A 2E 8C  F7 D6 B4 01");
  Kt::Stream stream;
  stream.Push(guidBytes.data(), guidBytes.size());
  Kt::GUID guid;
  ASSERT_TRUE(stream.Pop(guid));
  ASSERT_EQ(emporias.count(guid), 1u);
  const tagTblDefTable099& emporia = emporias.at(guid);
  EXPECT_EQ(emporia.f1, guid);
  EXPECT_EQ(emporia.f2, 0);
  EXPECT_EQ(emporia.f8[0], 30201);
  EXPECT_EQ(emporia.f8[3], 0);
  EXPECT_EQ(emporia.f8[12], 30202);
  EXPECT_EQ(emporia.f8Last, 0);
  for (const auto& functions : emporia.f7) EXPECT_TRUE(functions.empty());
}

// Loaded as the client loads its tables at start-up, the cards of the first
// socket are the moss card item (card 1, in the carded blade) and the fern
// card item (card 2, the one fitted); the same card numbers in another
// socket, or another number, are no card.
TEST(DemoTablesTest, TheFirstSocketsCardsAreTheMossAndTheFernCards) {
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(LoadDemoTables({"socket_card.txt"}, manager));
  EXPECT_EQ(QdInventoryUtil::FindSocketCardItem(1, 1), 31101);
  EXPECT_EQ(QdInventoryUtil::FindSocketCardItem(1, 2), 31106);
  EXPECT_EQ(QdInventoryUtil::FindSocketCardItem(2, 1), 0);
  EXPECT_EQ(QdInventoryUtil::FindSocketCardItem(1, 3), 0);
  manager.Clear();
}

TEST(DemoTablesTest, TheTrainingSwordBelongsToTheTrainingSet) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"item.txt", "item_abil.txt", "item_set.txt", "item_set_abil.txt"}, manager));
  CItemDefMgr items;
  items.Build(manager.Table<11>(), manager.Table<12>());
  CItemSetDefMgr sets;
  ASSERT_TRUE(sets.Build(manager.Table<82>(), manager.Table<64>(), items));
  ASSERT_EQ(sets.GetItemSetNo(30001), 1);
  const CItemSetDef* set = sets.GetDef(1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetNameNo(), 900);
  EXPECT_EQ(set->GetMembers(), (std::set<int32_t>{30001, 30402}));
  EXPECT_EQ(sets.GetEquipAbil(1, 1), nullptr) << "nothing with one piece";
  const CItemSetDef* both = sets.GetEquipAbil(1, 2);
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->GetAbil(7001), 15);
}

// Only the shop sword names who may wear it; the other items leave both
// limits at 0.
TEST(DemoTablesTest, TheShopSwordFitsEitherGenderOfClassesOneAndTwo) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"item.txt", "item_abil.txt"}, manager));
  CItemDefMgr items;
  items.Build(manager.Table<11>(), manager.Table<12>());
  const CItemDef* sword = items.GetDef(30391);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->GetAbil(5005), 3);
  EXPECT_EQ(sword->GetAbil64(2024), 6);
  const CItemDef* training = items.GetDef(30001);
  ASSERT_NE(training, nullptr);
  EXPECT_EQ(training->GetAbil(5005), 0);
  EXPECT_EQ(training->GetAbil64(2024), 0);
}

// The costumes the costume mix takes: of the cash inventory (5015 = 4), of
// type 32 and of a costume grade (5042) from the item table's grade column;
// other items have none.
TEST(DemoTablesTest, TheCostumesCarryTheGradesTheCostumeMixCounts) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"item.txt", "item_abil.txt"}, manager));
  CItemDefMgr items;
  items.Build(manager.Table<11>(), manager.Table<12>());
  for (const auto& [item, grade] : {std::pair<int32_t, int32_t>{30460, 5}, {30461, 1}, {30462, 2}, {30463, 3}}) {
    const CItemDef* def = items.GetDef(item);
    ASSERT_NE(def, nullptr) << item;
    EXPECT_EQ(def->GetAbil(5042), grade) << item;
    EXPECT_EQ(def->GetAbil(5015), 4) << item;
    EXPECT_TRUE(def->IsType(32)) << item;
  }
  // The copper ore's price stays before the grade.
  const CItemDef* ore = items.GetDef(30501);
  ASSERT_NE(ore, nullptr);
  EXPECT_EQ(ore->GetAbil(5042), 0);
  EXPECT_EQ(ore->GetPrice(), 10);
}

// The constellation result's board, bag 32101 of the demo's item bags, built
// as the client builds them: the ten items in their order with their
// counts, for the first level and any above it; no band below it.
TEST(DemoTablesTest, TheConstellationBoardIsABagOfTenItemsFromTheFirstLevel) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"item_bag.txt", "item_bag_elements.txt", "count_control.txt", "success_rate.txt",
                              "money_control.txt", "item_container.txt"},
                             manager));
  CItemBagMgr bags;
  ASSERT_TRUE(bags.Build(manager.Table<54>(), manager.Table<8>(), manager.Table<46>(), manager.Table<42>(),
                         manager.Table<45>(), manager.Table<65>(), manager.Table<49>()));
  const std::vector<std::pair<int32_t, int16_t>> board = {{30301, 1}, {30302, 1}, {30303, 1}, {30101, 2},
                                                          {30102, 1}, {30201, 1}, {30202, 1}, {20001, 3},
                                                          {30401, 1}, {30403, 1}};
  for (const int32_t level : {1, 40}) {
    QdItemBag bag;
    ASSERT_EQ(bags.GetItemBag(32101, level, bag), 0) << "level " << level;
    std::vector<std::pair<int32_t, int16_t>> shown;
    for (const tagItemBagElement& element : bag.GetElements()) shown.emplace_back(element.iItemNo, element.nCount);
    EXPECT_EQ(shown, board) << "level " << level;
  }
  QdItemBag none;
  EXPECT_NE(bags.GetItemBag(32101, 0, none), 0);
}

// The demo map's own monster bag, built from the four bag tables as the
// client builds it: the slime among the map's common monsters (the first
// set) and in no other set; no other ground has a bag.
TEST(DemoTablesTest, TheDemoMapsBagHoldsTheSlimeAmongItsCommonMonsters) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"ground_bag.txt", "monster_bag_control.txt", "monster_bag_element.txt", "monster_bag.txt"},
                             manager));
  QdMonsterBag bag;
  ASSERT_TRUE(bag.Build(manager.Table<19>(), manager.Table<48>(), manager.Table<43>(), manager.Table<47>()));
  QdMonsterBag::GROUND_MONSTERS sets;
  ASSERT_TRUE(bag.GetGroundMonsters(1, sets));
  EXPECT_EQ(sets[0], (std::set<int32_t>{6000001}));
  for (size_t i = 1; i < sets.size(); ++i) EXPECT_TRUE(sets[i].empty()) << "set " << i;
  EXPECT_EQ(bag.GetAllGroundMonsters().size(), 1u);
}

// The demo map's row as the client reads it: its name's string, its world
// file, its opened-map bit and no missions; the party finder's grounds
// with their attribute words, no world and no opened-map bit.
TEST(DemoTablesTest, TheDemoMapHasItsNameWorldFileAndOpenedBit) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"map.txt"}, manager));
  const CONT_DEFMAP& maps = manager.Table<16>();
  ASSERT_EQ(maps.size(), 6u);
  const std::pair<int32_t, int32_t> grounds[] = {
      {9020100, 0x4}, {9020200, 0x100}, {9020300, 0x1}, {9020400, 0}, {9020500, 0x10000}};
  for (const auto& [ground, attr] : grounds) {
    const auto row = maps.find(tagTBL_KEY<int>(ground));
    ASSERT_NE(row, maps.end()) << ground;
    EXPECT_EQ(row->second.f2[1], attr) << ground;
    EXPECT_EQ(row->second.f11, L".") << ground;
    EXPECT_EQ(row->second.f15, 0) << ground;
  }
  const auto found = maps.find(tagTBL_KEY<int>(1));
  ASSERT_NE(found, maps.end());
  EXPECT_EQ(found->second.mapNo, 1);
  EXPECT_EQ(found->second.f2[2], 810001);
  EXPECT_EQ(found->second.f11, L"World/w_demo_01.xml");
  EXPECT_EQ(found->second.f15, 1);
  for (const std::vector<int32_t>& list : found->second.f20) EXPECT_TRUE(list.empty());
}

// The client's skill definitions, built from the demo's skill tables as the
// client builds them, carry the numbers the test server fights with: each
// skill of server/skills.xml for its class (no class for the monster's),
// an enemy target, its range, cool time and physical power, a blow that
// flies where the server's does, one target a blow; a class's skill is an attack skill (type 2), whose blows the combo
// counter counts, the monster's is not.
TEST(DemoTablesTest, TheSkillTablesCarryTheTestServersSkills) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"skill.txt", "skill_abil.txt"}, manager));
  CSkillDefMgr defs;
  ASSERT_TRUE(defs.Build(manager.Table<25>(), manager.Table<26>()));
  std::vector<testserver::FightSkill> skills;
  std::string error;
  ASSERT_TRUE(testserver::LoadFightSkills(vtest::RepoPath("demo/server/skills.xml"), skills, error)) << error;
  ASSERT_GE(skills.size(), 4u);
  for (const testserver::FightSkill& skill : skills) {
    SCOPED_TRACE(skill.no);
    const CSkillDef* def = defs.GetDef(skill.no);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetActionName(), std::wstring(skill.action.begin(), skill.action.end()));
    EXPECT_EQ(static_cast<uint64_t>(def->GetAbil64(2024)), ClassBit(skill.classNo));
    EXPECT_EQ(def->GetType(), skill.classNo != 0 ? 2 : 0);
    EXPECT_EQ(def->TargetType, 2);
    EXPECT_EQ(def->SkillRange, skill.range);
    EXPECT_EQ(def->CoolTime, skill.coolTimeMs);
    EXPECT_EQ(def->GetAbil(7291), skill.power);
    EXPECT_EQ(def->GetAbil(2011), 0x1000000 | (skill.ranged ? 0x2 : 0)) << "physical, and flying as the server has it";
    EXPECT_EQ(def->GetAbil(1007), 1);
  }
}

// The client's effect definitions, built from the demo's effect tables as
// the client builds them: each effect a skill of server/skills.xml puts on
// the monster is a debuff (type 2, shown on any unit) lasting the server's
// time, shown by a status-effect definition of xml/path.xml.
TEST(DemoTablesTest, TheEffectTablesCarryTheTestServersSkillEffects) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"effect.txt", "effect_abil.txt"}, manager));
  CEffectDefMgr defs;
  ASSERT_TRUE(defs.Build(manager.Table<31>(), manager.Table<32>()));
  std::vector<testserver::FightSkill> skills;
  std::string error;
  ASSERT_TRUE(testserver::LoadFightSkills(vtest::RepoPath("demo/server/skills.xml"), skills, error)) << error;
  const std::string paths = vtest::ReadFile(vtest::RepoPath("demo/xml/path.xml"));
  int effects = 0;
  for (const testserver::FightSkill& skill : skills) {
    if (skill.effectNo == 0) continue;
    SCOPED_TRACE(skill.no);
    ++effects;
    const CEffectDef* def = defs.GetDef(skill.effectNo);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->m_sType, 2);
    EXPECT_EQ(def->GetDurationTime(), skill.effectMs);
    const std::string id(def->m_kText.begin(), def->m_kText.end());
    EXPECT_NE(paths.find("<STATUS_EFFECT ID=\"" + id + "\">"), std::string::npos) << id;
  }
  EXPECT_GE(effects, 1);
}

// The death effect a unit takes at zero hit points, built from the demo's
// tables as the client builds it: an action effect (type 2), whose skill
// row names the action the actors die by.
TEST(DemoTablesTest, TheDeathEffectIsAnActionOfItsOwn) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"effect.txt", "effect_abil.txt", "skill.txt", "skill_abil.txt"}, manager));
  CEffectDefMgr effects;
  ASSERT_TRUE(effects.Build(manager.Table<31>(), manager.Table<32>()));
  const CEffectDef* death = effects.GetDef(100002101);
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->m_sType, 2);
  CSkillDefMgr skills;
  ASSERT_TRUE(skills.Build(manager.Table<25>(), manager.Table<26>()));
  EXPECT_EQ(skills.GetActionName(100002101), L"a_die");
}

// The blessing a skill-set save brings, built from the demo's tables as the
// client builds it: a buff (type 1) of a minute that the buff list shows
// (its icon, ability 50001, a resource whose texture the demo draws) and
// that hangs over its unit's head (50005); the pause the sets hold has the
// skill sets' icon; the fighter's strike is an attack skill of the
// fighter's skill tree (2079) with an icon of its own.
TEST(DemoTablesTest, TheBlessingThePauseAndTheStrikeHaveTheirRowsAndIcons) {
  CTableDataManager manager;
  ASSERT_TRUE(LoadDemoTables({"effect.txt", "effect_abil.txt", "skill.txt", "skill_abil.txt", "defres.txt", "skill_set.txt"}, manager));
  CEffectDefMgr effects;
  ASSERT_TRUE(effects.Build(manager.Table<31>(), manager.Table<32>()));
  const CEffectDef* blessing = effects.GetDef(901251);
  ASSERT_NE(blessing, nullptr);
  EXPECT_EQ(blessing->GetAbil(2022), 1);
  EXPECT_EQ(blessing->GetDurationTime(), 60000);
  EXPECT_EQ(blessing->GetAbil(50005), 1);
  CSkillDefMgr skills;
  ASSERT_TRUE(skills.Build(manager.Table<25>(), manager.Table<26>()));
  const CSkillDef* pause = skills.GetDef(100001001);
  ASSERT_NE(pause, nullptr);
  const auto& sets = manager.Table<27>();
  ASSERT_EQ(sets.count(tagTBL_KEY<int>(1)), 1u);
  const int32_t setIcon = sets.at(tagTBL_KEY<int>(1)).m4;
  EXPECT_EQ(pause->GetResNo(), setIcon);
  const CSkillDef* strike = skills.GetDef(101000101);
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->GetAbil(2022), 2);
  EXPECT_EQ(strike->GetAbil64(2024), 2);
  EXPECT_NE(strike->GetAbil(2079), 0);
  EXPECT_NE(strike->GetResNo(), setIcon);
  const auto& resources = manager.Table<28>();
  for (const int32_t resource : {blessing->GetAbil(50001), setIcon, strike->GetResNo()}) {
    SCOPED_TRACE(resource);
    const auto found = resources.find(tagTBL_KEY<int>(resource));
    ASSERT_NE(found, resources.end());
    const std::wstring path = found->second.f2;
    ASSERT_EQ(path.rfind(L"../Data/", 0), 0u);
    const std::string source = vtest::RepoPath("demo/data/" + std::string(path.begin() + 8, path.end()) + ".tex");
    EXPECT_TRUE(std::filesystem::exists(source)) << source;
  }
}

}  // namespace
}  // namespace demodata
