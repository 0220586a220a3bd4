/*
 * Checks the tooltip lookup helpers against small literal inputs: bit positions, list searches,
 * pet skill slots and option rates.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "client/features/tooltips/TooltipLookups.h"
#include "rules/items/ItemCost.h"

namespace {

TEST(HighestBitIndexTest, IndexOfTheTopBit) {
  // An empty mask and a mask of bit 0 both give 0, so the result alone can't tell them apart; 6 is
  // binary 110, so its top bit is 2.
  const std::pair<uint64_t, int32_t> cases[] = {{0, 0}, {1, 0}, {6, 2}, {0x8000000000000000ull, 63}, {~0ull, 63}};
  for (const auto& [mask, index] : cases) EXPECT_EQ(HighestBitIndex(mask), index) << std::hex << mask;
}

TEST(TooltipLookupsTest, ListsAndPetSkillSlots) {
  const std::vector<int32_t> list = {4, -7, 9};
  EXPECT_TRUE(ContainsValue(&list, -7));
  EXPECT_FALSE(ContainsValue(&list, 7));
  const std::vector<int32_t> empty;
  EXPECT_FALSE(ContainsValue(&empty, 0));
  EXPECT_FALSE(ContainsValue(nullptr, 4));
  const std::pair<int32_t, int32_t> slots[] = {{1, 65002740}, {11, 65002790}, {12, 65002800}, {2, 0}, {0, 0}, {-1, 0}};
  for (const auto& [slot, itemNo] : slots) EXPECT_EQ(GetPetSkillSlotItemNo(slot), itemNo) << slot;
}

TEST(TooltipLookupsTest, OptionRatesAsFractions) {
  const SItemCostTables saved = GetItemCostTables();
  EXPECT_EQ(GetOptionRate(1, 30, 2), 0.0f) << "no table";
  // Rates are stored in ten-thousandths: 12500 reads as 1.25 and -2500 as -0.25.
  const CONT_AMPLIFY_RATE rates = {{SAmplifyKey(1, 30, 2), 12500}, {SAmplifyKey(1, 30, 3), -2500}};
  SItemCostTables tables = saved;
  tables.pkAmplify = &rates;
  SetItemCostTables(tables);
  EXPECT_EQ(GetOptionRate(1, 30, 2), 1.25f);
  EXPECT_EQ(GetOptionRate(1, 30, 3), -0.25f);
  EXPECT_EQ(GetOptionRate(1, 31, 2), 0.0f) << "no row";
  // The installed tables point at the local map, so the earlier ones return before it is
  // destroyed.
  SetItemCostTables(saved);
}

}  // namespace
