/*
 * Drives item creation by number against a small set of definitions built in memory. The fixture
 * fills item, ability, pet and value rows and hands them to process-wide managers; the tests then
 * create items and look at the count, enchant block, pet data or extension record that results.
 * Because creation reads its rules from those managers, rows have to be built before a create
 * call, and a test that adds rows must build again before using them.
 */
#include "rules/items/ItemCreation.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using Abils = std::initializer_list<std::pair<int32_t, int32_t>>;

class ItemCreationTest : public ::testing::Test {
 protected:
  // Ability 5014 sets the starting count: item 100 gets 40 even when 7 are asked for, whereas the
  // 100000000 of items 200 and 300 lets the count follow the amount, up to the stack limit in
  // ability 5010.
  ItemCreationTest() {
    Add(100, 2, {{5014, 40}, {5002, 0x8}});
    Add(200, 0, {{5014, 100000000}, {5010, 99}});
    Add(300, 0, {{5014, 100000000}, {5010, 100000}});
    Add(400, 0, {{5014, 1}, {6303, 12}, {6304, 3}, {6305, 7}, {6312, 1}});
    Add(500, 0, {{5014, 1}, {5019, 53}});
    Add(501, 0, {{5014, 1}, {5019, 53}, {2, 3}});
    Add(600, 0, {{5014, 1}, {2301, 2}, {2302, 30}});
    Add(601, 0, {{5014, 1}, {2301, 2}, {2302, 512}});
    Add(700, 0, {{5014, 1}, {5019, 59}, {5020, 250}, {5023, -5}});
    Add(800, 1024, {{5014, 1}, {5002, 0x840}, {5009, 0x2000}});
    Hub().GetItemDefMgr().Build(items_, abils_);
    // Pet class 3 (level index 3, value group 1): name 999999, type 1; its
    // value row gives extra option 2 type 9 level 3.
    AddPetClass(3, 999999, 1, 3, 1);
    pets_.levels[PetLevelKeyOf(3, 1)] = PetLevelRowOf(1, 77, 0, {5});
    pets_.Build();
    DefTables tables;
    // Positions 1 and 5 of the eight values belong together: the type of option 2 and its level.
    tabletest::At<6>(tables)[PetLevelKeyOf(1, 1)] = PetValueRowOf({0, 9, 0, 0, 0, 3, 0, 0});
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
  }
  // The pet definitions live in a singleton that outlives the fixture, so they are dropped here to
  // keep them out of the next test.
  ~ItemCreationTest() override { Hub().GetSubDefMgr().Clear(); }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  struct PetTables {
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    // Hands over the class and level rows collected so far, with empty skill and ability tables. A
    // second call after adding rows passes the earlier ones again too.
    void Build() const { Hub().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(), CONT_DEFCLASS_PET_ABIL()); }
  };
  void AddPetClass(int32_t classNo, int32_t nameNo, uint8_t type, int32_t levelIndex, int32_t group = 0) {
    pets_.classes[tagTBL_KEY<int>(classNo)] = PetClassRowOf(classNo, nameNo, type, levelIndex, group);
  }

  // The definition and its ability row share one number, and abilRows[0] links them. Adding the
  // same number twice replaces both rows.
  void Add(int32_t itemNo, int16_t typeMask, Abils abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.m12 = typeMask;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  PetTables pets_;
};

TEST_F(ItemCreationTest, StartingCount) {
  QdBase_Item item;
  ASSERT_EQ(CreateSItem(100, 7, 0, item, false), 0);
  EXPECT_EQ(item.Count(), 40);
  EXPECT_TRUE(item.Guid().IsNotNull());
  // The amount 250 is held to the stack limit of 99, and the call still answers 0.
  ASSERT_EQ(CreateSItem(200, 250, 0, item, false), 0);
  EXPECT_EQ(item.Count(), 99);
  RuleLogCapture log;
  item.SetItemNo(5);
  // 70000 is within item 300's stack limit of 100000 but above 65535, the most a 16-bit count
  // holds. The refusal leaves the output item alone, so the number 5 set just before survives.
  EXPECT_EQ(CreateSItem(300, 70000, 0, item, false), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"CraeteSItem Ret Amount Too Big   ===>ItemNo[300] Amount[70000]"));
  EXPECT_EQ(item.ItemNo(), 5);
  EXPECT_EQ(CreateSItem(9, 1, 0, item, false), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"Can't CraeteSItem Cannot find ItemDef[9]"));
}

TEST_F(ItemCreationTest, ListsSplitIntoStacks) {
  std::vector<QdBase_Item> list;
  ASSERT_TRUE(CreateItemsToList(list, 200, 250, 0));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Count(), 99);
  EXPECT_EQ(list[1].Count(), 99);
  EXPECT_EQ(list[2].Count(), 52);
  list.clear();
  ASSERT_TRUE(CreateItemsToList(list, 100, 3, 0));
  EXPECT_EQ(list.size(), 3u);
  EXPECT_FALSE(CreateItemsToList(list, 100, 0, 0));
  EXPECT_TRUE(CreateItemsToList(list, 9, 1, 0));  // the list already holds items
  // The result tells whether the list holds anything, so the unknown item 9 gives false only once
  // the list has been emptied.
  list.clear();
  EXPECT_FALSE(CreateItemsToList(list, 9, 1, 0));

  // No bound on the pieces: one item per piece, one stack per 99 pieces.
  struct Case {
    int32_t itemNo;
    int32_t amount;
    size_t items;
    uint16_t lastCount;
  };
  // Both cases pass 65535 entries. The second fills 65535 stacks of 99 and leaves one piece for
  // stack 65536.
  for (const Case& c : {Case{100, 70000, 70000, 40}, Case{200, 99 * 65535 + 1, 65536, 1}}) {
    list.clear();
    ASSERT_TRUE(CreateItemsToList(list, c.itemNo, c.amount, 0)) << c.itemNo;
    ASSERT_EQ(list.size(), c.items) << c.itemNo;
    EXPECT_EQ(list.back().Count(), c.lastCount) << c.itemNo;
  }
}

TEST_F(ItemCreationTest, PresetEnchant) {
  QdBase_Item item;
  ASSERT_EQ(CreateSItem(400, 1, 0, item, false), 0);
  // Abilities 6303 = 12 and 6304 = 3 arrive as type and level of option 1. Option 2 stays at 0
  // although the definition also carries 6305 = 7; it has no 6306 beside it.
  EXPECT_EQ(item.EnchantInfo().GetOptionType(1), 12u);
  EXPECT_EQ(item.EnchantInfo().GetOptionLevel(1), 3u);
  EXPECT_EQ(item.EnchantInfo().GetOptionType(2), 0u);
  EXPECT_TRUE(item.EnchantInfo().IsSealMarkB());
}

TEST_F(ItemCreationTest, PetItems) {
  QdBase_Item item;
  // Items 500 and 501 differ only in ability 2, whose value 3 picks pet class 3. Without it no pet
  // can be made and the whole creation fails.
  EXPECT_EQ(CreateSItem(500, 1, 0, item, false), Kt::E_FAIL);
  RuleLogCapture log;
  ASSERT_EQ(CreateSItem(501, 1, 0, item, false), 0);
  QdItem_PetInfo* pet = nullptr;
  ASSERT_TRUE(item.GetExtInfo(pet));
  EXPECT_EQ(pet->GetAbil(2), 3);
  EXPECT_EQ(pet->GetAbil(1), 1);
  EXPECT_EQ(pet->GetExp(), 77);
  EXPECT_EQ(pet->GetAbil(105), 5);
  EXPECT_EQ(pet->GetMarkByte(), 0x80);
  // Name 999999 has no text, which is logged but does not stop the creation.
  EXPECT_TRUE(log.Saw(L"Not Found PetClass<3> Level<1>'s Name<999999>"));
  EXPECT_EQ(item.EnchantInfo().GetExtraOptionType(2), 9u);
  Hub().GetSubDefMgr().Clear();
  // The item still holds the pet from the earlier call. With the pet definitions gone the creation
  // fails, and the item is left in state none instead of keeping that pet.
  EXPECT_EQ(CreateSItem(501, 1, 0, item, false), Kt::E_FAIL);
  EXPECT_EQ(item.State(), QdBase_Item::kStateNone);
}

TEST_F(ItemCreationTest, PetNamesAreCutTo16Characters) {
  TiXmlDocument document;
  document.Parse(u8"<TEXT ID=\"999998\" Text=\"Abcdefghijklmnopqrst\"/><TEXT ID=\"999997\" Text=\"Rex\"/>");
  // Only the first node is passed, yet both names are found later, so its siblings are read as
  // well.
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild()));
  AddPetClass(4, 999998, 0, 4);
  AddPetClass(5, 999997, 0, 4);
  // Both classes use level index 4, so this one row serves them, and only for level 1; asking for
  // level 3 below fails.
  pets_.levels[PetLevelKeyOf(4, 1)] = PetLevelRowOf(1, 0);
  pets_.Build();

  QdItem_PetInfo pet;
  ASSERT_EQ(CreatePetInfo(SClassKey{4, 1}, &pet, nullptr), 0);
  EXPECT_EQ(pet.GetName(), L"Abcdefghijklmnop");
  ASSERT_EQ(CreatePetInfo(SClassKey{5, 1}, &pet, nullptr), 0);
  EXPECT_EQ(pet.GetName(), L"Rex");
  EXPECT_EQ(CreatePetInfo(SClassKey{4, 3}, &pet, nullptr), Kt::E_FAIL);
  EXPECT_EQ(CreatePetInfo(SClassKey{4, 1}, nullptr, nullptr), Kt::E_FAIL);
}

TEST_F(ItemCreationTest, TimeLimitsAndExtensionRecords) {
  // Creation and the reading must see the same time, or the remaining 30 * 86400 = 2592000 seconds
  // would come out short.
  Kt::ManualClock clock;
  const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  QdBase_Item item;
  ASSERT_EQ(CreateSItem(600, 1, 0, item, false), 0);
  EXPECT_EQ(item.GetUseTimeLeft(), 30 * 86400);
  // The period field has 9 bits, so 511 is its largest value and 512 does not fit. The item is
  // reused, so this also shows that the limit from item 600 is gone.
  ASSERT_EQ(CreateSItem(601, 1, 0, item, false), 0);
  EXPECT_FALSE(item.EnchantInfo().IsTimeLimit());
  ASSERT_EQ(CreateSItem(700, 1, 0, item, false), 0);
  SExpCardInfo card;
  ASSERT_TRUE(item.GetExtendData(card));
  // The record is packed: compare copies.
  EXPECT_EQ(uint16_t{card.rate}, 250);
  // EXPECT_EQ takes its arguments by reference, which a packed field cannot be bound to; the
  // braces make a temporary.
  EXPECT_EQ(int64_t{card.maxValue}, -5);
  ASSERT_EQ(CreateSItem(800, 1, 0, item, false), 0);
  SHomeItemInfo home;
  ASSERT_TRUE(item.GetExtendData(home));
  EXPECT_EQ(int16_t{home.rotation}, 360);
}

TEST_F(ItemCreationTest, SmallRules) {
  // The category comes from ability 5002: 0x840 gives 1, 0x8 gives 2, and an unknown item gives 0.
  EXPECT_EQ(GetEquipCategoryOf(800), 1);
  EXPECT_EQ(GetEquipCategoryOf(100), 2);
  EXPECT_EQ(GetEquipCategoryOf(9), 0);
  EXPECT_FALSE(IsRepairableItem(800));
  EXPECT_TRUE(IsRepairableItem(100));
  EXPECT_FALSE(IsRepairableItem(9));
  QdBase_Item item;
  item.SetItemNo(100);
  EXPECT_FALSE(HasTypeFlag32(item));
}

}  // namespace
