/*
 * Builds a QdMonsterBag from four small tables and checks the monsters per ground and the weighted
 * pick of one monster. Ground rows name controls, the slots of a control name elements, and an
 * element names a monster bag plus the success-rate control that rolls within it. Build follows
 * the first chain to gather the sets of each ground, while PickMonster starts at an element and
 * also needs the rates in CTableDataManager. The fixture therefore fills both, and clears the
 * shared tables when a test ends.
 */
#include "rules/items/QdMonsterBag.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

tagTblDefTable019 GroundBagOf(int32_t groundNo, uint8_t bagType, int32_t controlNo) {
  tagTblDefTable019 row;
  row.m0 = groundNo;
  row.m4 = bagType;
  row.m5 = controlNo;
  return row;
}

// Slots are four bytes wide and start at the beginning of the bytes, so slot 3 is written at
// offset 12. Copying with memcpy avoids any demand on alignment.
tagTblDefTable048 MonsterControlOf(int32_t controlNo, int slot, int32_t elementNo) {
  tagTblDefTable048 row;
  row.value[0] = controlNo;
  std::memcpy(row.bytes + 4 * slot, &elementNo, sizeof(elementNo));
  return row;
}

tagTblDefTable043 MonsterElementOf(int32_t elementNo, int32_t monsterBagNo, int32_t controlNo) {
  tagTblDefTable043 row;
  row.value[0] = elementNo;
  row.value[1] = monsterBagNo;
  row.value[2] = controlNo;
  return row;
}

// The copy has no length check, so the list must not be longer than row.value.
tagTblDefTable047 MonstersOf(std::initializer_list<int32_t> monsterNos) {
  tagTblDefTable047 row;
  std::copy(monsterNos.begin(), monsterNos.end(), row.value);
  return row;
}

// Ground 1 has controls 10 and 11 (slot 3: elements 100 and 101, bags {101,
// 102} and {102, 103}) and the missing control 12; ground 2 names control 10
// through a row of bag type 2.
class QdMonsterBagTest : public ::testing::Test {
 protected:
  QdMonsterBagTest() {
    // The map keys are plain row numbers; the ground is the first argument of the row. Rows 1 to 3
    // all belong to ground 1, and row 4 is the only one for ground 2.
    grounds_[tagTBL_KEY<int>(1)] = GroundBagOf(1, 0, 10);
    grounds_[tagTBL_KEY<int>(2)] = GroundBagOf(1, 0, 11);
    grounds_[tagTBL_KEY<int>(3)] = GroundBagOf(1, 0, 12);
    grounds_[tagTBL_KEY<int>(4)] = GroundBagOf(2, 2, 10);
    controls_[tagTBL_KEY<int>(10)] = MonsterControlOf(10, 3, 100);
    controls_[tagTBL_KEY<int>(11)] = MonsterControlOf(11, 3, 101);
    elements_[tagTBL_KEY<int>(100)] = MonsterElementOf(100, 1000, 1);
    elements_[tagTBL_KEY<int>(101)] = MonsterElementOf(101, 1001, 2);
    // Bag 1002 is not entered below, so element 102 exists but leads nowhere.
    elements_[tagTBL_KEY<int>(102)] = MonsterElementOf(102, 1002, 1);
    bags_[tagTBL_KEY<int>(1000)] = MonstersOf({101, 102});
    // The zero in the middle is an empty place. It is left out of a ground's set, but it keeps its
    // position, so a pick can land on it.
    bags_[tagTBL_KEY<int>(1001)] = MonstersOf({102, 0, 103});

    DefTables tables;
    auto& rates = tabletest::At<tablepos::kDefSuccessRateControl>(tables);
    rates[tagTBL_KEY<int>(1)] = BagRatesOf(10, {10});
    // The weights 0, 5 and 5 add up to 10: position 0 is never chosen, and the other two get five
    // draws each.
    rates[tagTBL_KEY<int>(2)] = BagRatesOf(10, {0, 5, 5});
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  ~QdMonsterBagTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  QdMonsterBag::CONT_GROUND_BAG grounds_;
  QdMonsterBag::CONT_BAG_CONTROL controls_;
  QdMonsterBag::CONT_BAG_ELEMENT elements_;
  QdMonsterBag::CONT_MONSTER_BAG bags_;
  QdMonsterBag bag_;
};

TEST_F(QdMonsterBagTest, GroundsGatherTheMonstersOfEachSlot) {
  // Build succeeds although control 12 is missing; that row adds nothing to ground 1.
  ASSERT_TRUE(bag_.Build(grounds_, controls_, elements_, bags_));
  QdMonsterBag::GROUND_MONSTERS sets;
  ASSERT_TRUE(bag_.GetGroundMonsters(1, sets));
  // Both bags contain 102, but a set keeps it once.
  EXPECT_EQ(sets[3], (std::set<int32_t>{101, 102, 103}));
  for (int i : {0, 1, 2, 4, 9}) EXPECT_TRUE(sets[i].empty()) << i;
  ASSERT_TRUE(bag_.GetGroundMonsters(2, sets));
  // 103 from the call before is gone, so the output is replaced and not added to.
  EXPECT_EQ(sets[3], (std::set<int32_t>{101, 102}));
  EXPECT_FALSE(bag_.GetGroundMonsters(3, sets));

  // A rebuild without ground 2 drops it.
  grounds_.erase(tagTBL_KEY<int>(4));
  ASSERT_TRUE(bag_.Build(grounds_, controls_, elements_, bags_));
  EXPECT_FALSE(bag_.GetGroundMonsters(2, sets));
  // A build from empty tables fails and also drops what the bag held before, as the next line
  // shows.
  EXPECT_FALSE(bag_.Build({}, {}, {}, {}));
  EXPECT_FALSE(bag_.GetGroundMonsters(1, sets));
}

TEST_F(QdMonsterBagTest, PickMonsterRollsTheElementsControl) {
  ASSERT_TRUE(bag_.Build(grounds_, controls_, elements_, bags_));
  int32_t monsterNo = 0;
  ScriptedRandom random{0, 9, 0, 4, 5};
  EXPECT_TRUE(bag_.PickMonster(100, monsterNo));
  // Control 1 has its whole weight of 10 on position 0, so draws 0 and 9, the two ends, both give
  // the first monster.
  EXPECT_EQ(monsterNo, 101);
  EXPECT_TRUE(bag_.PickMonster(100, monsterNo));
  EXPECT_EQ(monsterNo, 101);
  // Control 2: 0-4 pick slot 1 (monster 0), 5-9 slot 2.
  EXPECT_TRUE(bag_.PickMonster(101, monsterNo));
  // The pick reports success with monster number 0, so a caller has to look at the number as well
  // as the result.
  EXPECT_EQ(monsterNo, 0);
  EXPECT_TRUE(bag_.PickMonster(101, monsterNo));
  EXPECT_EQ(monsterNo, 0);
  EXPECT_TRUE(bag_.PickMonster(101, monsterNo));
  EXPECT_EQ(monsterNo, 103);
  EXPECT_FALSE(bag_.PickMonster(102, monsterNo));  // its monster bag is missing
  EXPECT_FALSE(bag_.PickMonster(103, monsterNo));
}

}  // namespace
