/*
 * Checks the money and rate formulas for items: repair, selling, upgrades, amplification and
 * enchant transfer. The fixture builds one weapon and one amount item in the shared item
 * definitions, which the formulas read by item number. Some formulas also read optional tables
 * registered through SetItemCostTables, which holds pointers; the tests pass local maps, so each
 * map must outlive its use and the destructor unregisters them.
 */
#include "rules/items/ItemCost.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CAbilObject.h"

namespace {

// Item 900: a repairable weapon at equip position 3, price 1000, maximum
// durability 100, level 14. Item 901: an amount item.
class ItemCostTest : public ::testing::Test {
 protected:
  ItemCostTest() {
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem weapon;
    weapon.m0[0] = 900;
    weapon.m12 = 2;
    weapon.m14[0] = 1000;
    weapon.m43 = 14;
    weapon.abilRows[0] = 1;
    tagTblDefItemAbil abil;
    abil.abilType[0] = 5002;
    // 0x8 is bit 3, which puts the weapon at equip position 3.
    abil.abilValue[0] = 0x8;
    abil.abilType[1] = 5014;
    abil.abilValue[1] = 100;
    tagTblDefItem potion;
    potion.m0[0] = 901;
    potion.abilRows[0] = 2;
    tagTblDefItemAbil amount;
    amount.abilType[0] = 5014;
    // This value in 5014 marks an amount item, where the weapon has its maximum durability.
    amount.abilValue[0] = 100000000;
    amount.abilType[1] = 5010;
    amount.abilValue[1] = 99;
    // The table keys 1 and 2 differ from the item numbers; definitions are found by the number in
    // the row, 900 or 901.
    items[tagTBL_KEY<int>(1)] = weapon;
    items[tagTBL_KEY<int>(2)] = potion;
    abils[tagTBL_KEY<int>(1)] = abil;
    abils[tagTBL_KEY<int>(2)] = amount;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
  }
  ~ItemCostTest() override { SetItemCostTables({}); }

  static QdBase_Item Item(int32_t itemNo, uint16_t count) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    // For the weapon the count is its present durability, for the amount item the number held.
    item.SetCount(count);
    return item;
  }
};

TEST_F(ItemCostTest, RepairCost) {
  struct Case {
    uint16_t count;
    uint32_t rarity;
    bool broken;
    int32_t adjust;
    Kt::HRESULT result;
    int32_t cost;
  };
  // With price 1000 a missing point costs 0.7: 60 missing points give 42, an adjustment of 5000
  // ten-thousandths adds half for 63, and rarity 140 triples it to 126. One missing point comes to
  // 0.7 but costs 1, and an adjustment of -20000 stops at 0 instead of going negative. A broken
  // item at full durability pays 70, as for the whole 100.
  const Case cases[] = {
      {40, 0, false, 0, 0, 42},        {40, 140, false, 0, 0, 126},    {100, 0, false, 0, E_REPAIR_NOT_NEEDED, -1},
      {100, 0, true, 0, 0, 70},        {99, 0, false, 0, 0, 1},        {99, 0, false, -20000, 0, 0},
      {40, 0, false, 5000, 0, 63},
  };
  for (const Case& c : cases) {
    QdBase_Item item = Item(900, c.count);
    item.EnchantInfo().SetRarity(c.rarity);
    item.EnchantInfo().SetBroken(c.broken);
    // Starting at -1 shows that the cost is left untouched when no repair is needed.
    int32_t cost = -1;
    EXPECT_EQ(GetRepairCost(item, c.adjust, cost), c.result) << c.count << " " << c.rarity;
    EXPECT_EQ(cost, c.cost) << c.count << " " << c.rarity;
  }
  int32_t cost = -1;
  EXPECT_EQ(GetRepairCost(Item(901, 1), 0, cost), E_REPAIR_CANNOT);

  // Durability loss eats the whole maximum: a broken item is still repaired,
  // at the least cost; an unbroken one needs nothing.
  QdBase_Item spent = Item(900, 0);
  // The maximum of 100 less a loss of 100 is 0, so a durability of 0 already counts as full.
  spent.EnchantInfo().SetDurabilityLoss(100);
  EXPECT_EQ(GetRepairCost(spent, 0, cost), E_REPAIR_NOT_NEEDED);
  spent.EnchantInfo().SetBroken(true);
  EXPECT_EQ(GetRepairCost(spent, 0, cost), 0);
  EXPECT_EQ(cost, 1);
}

class Premium : public IStoreSellPremium {
 public:
  bool GetStoreSellPremiumRate(int32_t& rate) const override {
    // In ten-thousandths, so a tenth more: 150 becomes 165.
    rate = 1000;
    return true;
  }
};

TEST_F(ItemCostTest, SellPrice) {
  int64_t price = -1;
  // The price is 30 for each of the 5 held; the 7 passed along does not enter the 150.
  ASSERT_EQ(GetSellPrice(Item(901, 5), price, 30, 7, nullptr), 0);
  EXPECT_EQ(price, 150);
  Premium premium;
  ASSERT_EQ(GetSellPrice(Item(901, 5), price, 30, 7, &premium), 0);
  EXPECT_EQ(price, 165);
  // The amount product is 32 bits wide: 9,900,000,000 keeps its low 32 bits.
  ASSERT_EQ(GetSellPrice(Item(901, 99), price, 100000000, 99, nullptr), 0);
  EXPECT_EQ(price, 1310065408);
  // 2,970,000,000 is above the signed 32-bit maximum, so it wraps by 4,294,967,296 to a negative
  // price, which the 64-bit result keeps.
  ASSERT_EQ(GetSellPrice(Item(901, 99), price, 30000000, 99, nullptr), 0);
  EXPECT_EQ(price, -1324967296);

  // The weapon's count is not multiplied in; durability 50 of 100 gives half the price.
  ASSERT_EQ(GetSellPrice(Item(900, 50), price, 1000, 1, nullptr), 0);
  EXPECT_EQ(price, 500);
  QdBase_Item broken = Item(900, 50);
  broken.EnchantInfo().SetBroken(true);
  // A broken item sells for 0 and the call succeeds, whereas a unit price of 0 is an error.
  ASSERT_EQ(GetSellPrice(broken, price, 1000, 1, nullptr), 0);
  EXPECT_EQ(price, 0);
  EXPECT_EQ(GetSellPrice(Item(900, 50), price, 0, 1, nullptr), Kt::E_FAIL);
}

TEST_F(ItemCostTest, UpgradeFormulas) {
  EXPECT_EQ(GetPlusSuccessSum(3), 18);
  EXPECT_EQ(GetPlusSuccessSum(0), 0);
  EXPECT_EQ(GetPlusSuccessSum(-4), 0);
  const QdBase_Item item = Item(900, 1);
  EXPECT_EQ(GetRarityUpgradeCost(3, item, nullptr, 0), GetRarityUpgradeCost(4, item, nullptr, 0));
  EXPECT_EQ(GetRarityUpgradeCost(0, item, nullptr, 0), 30);  // 1 * 10 * (14 / 7 + 1)
  // The last argument is a discount in ten-thousandths, so 5000 halves the 30.
  EXPECT_EQ(GetRarityUpgradeCost(0, item, nullptr, 5000), 15);
  EXPECT_EQ(GetRarityUpgradeCost(5, item, nullptr, 0), 0);
  int32_t limit = 0;
  EXPECT_FALSE(GetMaxPlusLevel(3, true, limit, item));
  EXPECT_TRUE(GetMaxPlusLevel(3, false, limit, item));
  EXPECT_EQ(limit, 20);
  EXPECT_EQ(GetPlusUpgradeCost(item), 14 * 100 + 14 * 500);
  // Position rates are percentages: 150 gives 1.5, and a position without an entry counts as 1.0.
  const std::map<int32_t, int32_t> positions{{3, 150}};
  const std::map<int32_t, int32_t> upgrades{{1, 777}};
  SetItemCostTables({&positions, &upgrades, nullptr, nullptr});
  EXPECT_DOUBLE_EQ(GetEquipPosRate(3), 1.5);
  EXPECT_DOUBLE_EQ(GetEquipPosRate(4), 1.0);
  int32_t price = 0;
  int32_t cost = 0;
  ASSERT_TRUE(GetGradeUpgradeCost(item, 1, price, cost, false));
  EXPECT_EQ(price, 777);
  EXPECT_EQ(cost, 63);  // 14 * 3 * 1.5
  // Only upgrade 1 has a price row, and without one the call fails.
  EXPECT_FALSE(GetGradeUpgradeCost(item, 2, price, cost, false));
}

TEST_F(ItemCostTest, Amplification) {
  const CONT_AMPLIFY_RATE table{{{1, 10, 2}, 5000}};
  CAbilObject abils;
  abils.SetAbil(7, 100);
  abils.SetAbil64(512, 1000);
  // The row rate 5000 adds half to the abilities in place, so the second call below starts from
  // 150 and not from 100.
  ApplyAmplification(1, 10, 2, abils, table);
  EXPECT_EQ(abils.GetAbil(7), 150);
  EXPECT_EQ(abils.GetAbil64(512), 1500);

  // Entry 0 is the default for types without their own. For type 7 the two rates multiply, 5000 *
  // 5000 / 10000 = 2500, which adds a quarter; 187.5 is cut to 187.
  const std::map<int32_t, std::map<uint16_t, int32_t>> abilRates{{1, {{0, 5000}, {8, 0}}}};
  SetItemCostTables({nullptr, nullptr, &table, &abilRates});
  abils.SetAbil(8, 100);
  ApplyAmplification(1, 10, 2, abils, table);
  EXPECT_EQ(abils.GetAbil(7), 187);  // 150 * 1.25
  EXPECT_EQ(abils.GetAbil(8), 150);  // rate 0: the whole rate
  EXPECT_EQ(abils.GetAbil64(512), 0);
  // The rate returned includes the base: 10000 + 2500. If no row matches it is 0, not 10000.
  EXPECT_EQ(GetAmplifyRate(7, 1, 10, 2), 12500);
  EXPECT_EQ(GetAmplifyRate(7, 2, 10, 2), 0);
}

TEST_F(ItemCostTest, AmplificationOfLargeRatesSaturates) {
  struct Case {
    int32_t row;
    int32_t per;
    int32_t value;
    int32_t amplified;
    int32_t rate;
  };
  // The rates combine as row * per / 10000 and are added to 10000. In the third case that is 20000
  // + 10000 = 30000, and three times 1,000,000,000 is held at INT32_MAX. In the last it is 10000 -
  // 25000 = -15000, and -1.5 times 2,000,000,000 is held at INT32_MIN.
  const Case cases[] = {
      {5000, 5000, 100, 125, 12500},
      {2000000000, 20000, 1000000, INT32_MAX, INT32_MAX},  // the rates' product leaves 32 bits
      {20000, 10000, 1000000000, INT32_MAX, 30000},        // three times the value
      {5000, -50000, 2000000000, INT32_MIN, -15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const CONT_AMPLIFY_RATE table{{{1, 10, 2}, c.row}};
    const std::map<int32_t, std::map<uint16_t, int32_t>> abilRates{{1, {{7, c.per}}}};
    // Both maps live for one pass of the loop, so the tables must be registered again in each.
    SetItemCostTables({nullptr, nullptr, &table, &abilRates});
    CAbilObject abils;
    abils.SetAbil(7, c.value);
    ApplyAmplification(1, 10, 2, abils, table);
    EXPECT_EQ(abils.GetAbil(7), c.amplified);
    EXPECT_EQ(GetAmplifyRate(7, 1, 10, 2), c.rate);
  }
}

TEST_F(ItemCostTest, TransferRowsAndFixedRateTables) {
  EXPECT_EQ(FindTransferRow(900, 1, 2), nullptr);  // no table
  const int32_t weaponCategory = GetEquipCategoryOf(900);
  ASSERT_NE(weaponCategory, GetEquipCategoryOf(901));
  // Rows are keyed by equip category, not item number, and then by two numbers whose order
  // matters: (1, 2) and (2, 1) lead to different lists.
  const CONT_ENCHANT_TRANSFER transfer{{{weaponCategory, 1, 2}, {7, 8}}, {{weaponCategory, 2, 1}, {9}}};
  SItemCostTables tables;
  tables.pkEnchantTransfer = &transfer;
  SetItemCostTables(tables);
  ASSERT_NE(FindTransferRow(900, 1, 2), nullptr);
  EXPECT_EQ(*FindTransferRow(900, 1, 2), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(*FindTransferRow(900, 2, 1), std::vector<int32_t>{9});
  EXPECT_EQ(FindTransferRow(900, 1, 3), nullptr);
  // Item 901 falls in another category, so the weapon's rows do not apply to it.
  EXPECT_EQ(FindTransferRow(901, 1, 2), nullptr);

  // Only grades -2 to 4 have a rate; beyond either end the result is 0, not the nearest rate.
  const std::pair<int32_t, int32_t> grades[] = {{-3, 0}, {-2, 10000}, {-1, 8000}, {0, 8000}, {1, 3000},
                                                {2, 1800}, {3, 500},   {4, 500},   {5, 0}};
  for (const auto& [grade, rate] : grades) EXPECT_EQ(GetRateByGrade(grade), rate) << grade;
  // Steps 1 to 3 give 3000 each, and step 4 falls back to 0 instead of going on to 12000.
  const std::pair<int32_t, int32_t> steps[] = {{0, 0}, {1, 3000}, {2, 6000}, {3, 9000}, {4, 0}};
  for (const auto& [step, rate] : steps) EXPECT_EQ(GetRateByStep(step), rate) << step;
  // Several types can share a class, as 59 and 147 do. The classes are not a range: 67 lies
  // between two known types and still gives 0.
  const std::pair<int32_t, int32_t> customs[] = {{46, 1},  {53, 1},  {55, 1},   {59, 8},   {147, 8}, {61, 3},
                                                 {62, 4},  {63, 5},  {64, 6},   {65, 7},   {66, 300}, {68, 301},
                                                 {67, 0},  {47, 0},  {0, 0}};
  for (const auto& [custom, cls] : customs) EXPECT_EQ(GetCustomTypeClass(custom), cls) << custom;
}

}  // namespace
