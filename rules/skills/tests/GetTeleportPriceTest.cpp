/*
 * Checks two lookups that both read table position 153 of the CTableDataManager singleton: a price
 * by level and a value by 16-bit key. The tests fill the singleton from local tables and clear it
 * again, because its rows would otherwise outlive the test.
 */
#include "rules/skills/GetTeleportPrice.h"
#include "rules/skills/TableValue16.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

TEST(GetTeleportPriceTest, PriceOfTheLevelsRowElseNothing) {
  DefTables kTables;
  auto& kPrices = tabletest::At<153>(kTables);
  kPrices[1] = 100;
  kPrices[40] = 2147483647;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  EXPECT_EQ(GetTeleportPrice(1), 100);
  EXPECT_EQ(GetTeleportPrice(40), 2147483647LL);
  EXPECT_EQ(GetTeleportPrice(2), 0);
  // After Clear the row for level 1 is gone, and the lookup answers 0 just as it does for an
  // absent level.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_EQ(GetTeleportPrice(1), 0);
}

TEST(GetTeleportPriceTest, SixteenBitKeyedValues) {
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  manager.Clear();
  EXPECT_EQ(GetTableValue16(7), 0);
  DefTables kTables;
  auto& kRows = tabletest::At<153>(kTables);
  kRows[7] = 70;
  kRows[-1] = -1;
  ASSERT_TRUE(tabletest::Fill(manager, kTables));
  struct Case {
    uint16_t key;
    int32_t value;
  };
  // Key 65535 has the same sixteen bits as -1 and finds that row; key 8 has no row and gives 0.
  for (const Case& c : {Case{7, 70}, Case{65535, -1}, Case{8, 0}}) {
    EXPECT_EQ(GetTableValue16(c.key), c.value) << c.key;
  }
  // The teleport price is the same lookup: level -1 is key 65535.
  EXPECT_EQ(GetTeleportPrice(-1), -1);
  manager.Clear();
  EXPECT_EQ(GetTableValue16(7), 0);
}

}  // namespace
