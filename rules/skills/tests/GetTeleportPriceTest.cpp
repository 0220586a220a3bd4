#include "rules/skills/GetTeleportPrice.h"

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
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_EQ(GetTeleportPrice(1), 0);
}

}  // namespace
