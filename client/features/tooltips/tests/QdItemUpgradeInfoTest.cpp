#include <gtest/gtest.h>

#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

QdItemUpgradeInfo RecordOf(int total, int32_t value, uint16_t abil = 0, int32_t abilValue = 0) {
  QdItemUpgradeInfo record;
  record.SetTotal(total, value);
  if (abil != 0) record.Abils().SetAbil(abil, abilValue);
  return record;
}

TEST(QdItemUpgradeInfoTest, EmptyNeedsNoTotalAndNoAbility) {
  EXPECT_TRUE(QdItemUpgradeInfo().IsEmpty());
  EXPECT_FALSE(RecordOf(1, 5).IsEmpty());
  EXPECT_FALSE(RecordOf(16, -1).IsEmpty());
  QdItemUpgradeInfo only64;
  only64.Abils().SetAbil64(3000, 1);
  EXPECT_FALSE(only64.IsEmpty());
  QdItemUpgradeInfo cleared = RecordOf(3, 9, 100, 4);
  FakeUnit unit;
  cleared.SetUnit(&unit);
  cleared.SetSourceWord(8);
  cleared.Clear();
  EXPECT_TRUE(cleared.IsEmpty());
  EXPECT_EQ(cleared.GetSourceWord(), 0);
  EXPECT_EQ(cleared.GetUnit(), nullptr);
  // Totals outside 1..16 neither read nor write.
  cleared.SetTotal(0, 7);
  cleared.SetTotal(17, 7);
  EXPECT_TRUE(cleared.IsEmpty());
  EXPECT_EQ(cleared.GetTotal(17), 0);
}

TEST(QdItemUpgradeInfoTest, AdditionMergesAbilitiesSubtractionKeepsThem) {
  QdItemUpgradeInfo a = RecordOf(5, 10, 100, 4);
  a.SetSourceWord(2);
  const QdItemUpgradeInfo b = RecordOf(5, 3, 100, 6);
  const QdItemUpgradeInfo sum = a + b;
  EXPECT_EQ(sum.GetTotal(5), 13);
  EXPECT_EQ(sum.Abils().GetAbil(100), 10);
  EXPECT_EQ(sum.GetSourceWord(), 2);
  const QdItemUpgradeInfo difference = a - b;
  EXPECT_EQ(difference.GetTotal(5), 7);
  EXPECT_EQ(difference.Abils().GetAbil(100), 4);
  EXPECT_EQ(difference.GetSourceWord(), 2);
  // The operands stay as they were.
  EXPECT_EQ(a.GetTotal(5), 10);
  EXPECT_EQ(a.Abils().GetAbil(100), 4);
  // Totals wrap instead of overflowing.
  QdItemUpgradeInfo top = RecordOf(1, INT32_MAX);
  top += RecordOf(1, 1);
  EXPECT_EQ(top.GetTotal(1), INT32_MIN);
  top -= RecordOf(1, 1);
  EXPECT_EQ(top.GetTotal(1), INT32_MAX);
}

TEST(QdItemUpgradeInfoTest, GetValueReadsRoutedTotalsElseAbilities) {
  QdItemUpgradeInfo record;
  for (int total = 1; total <= QdItemUpgradeInfo::kTotals; ++total) record.SetTotal(total, total * 100);
  record.Abils().SetAbil(7111, 42);
  record.Abils().SetAbil(9000, 5);
  const struct {
    uint16_t type;
    int32_t value;
  } cases[] = {{7001, 700},  {7021, 800},  {7043, 900},  {7063, 1000}, {7053, 1100}, {7073, 1200}, {7093, 500},
               {7103, 600},  {7133, 1400}, {7193, 1500}, {7203, 1600}, {7223, 200},  {7313, 1300}, {7333, 400},
               {7113, 42},   {9000, 5},    {7111, 42},   {7002, 0}};
  for (const auto& c : cases) EXPECT_EQ(record.GetValue(c.type), c.value) << c.type;
}

// Definition of an item whose base abilities 7091 and 7221 are 800 and
// 3000; the item carries no rarity or plus level.
class UpgradeDisplayValueTest : public ::testing::Test {
 protected:
  UpgradeDisplayValueTest() {
    def.SetAbil(7091, 800);
    def.SetAbil(7221, 3000);
    unit.SetAbil(7001, 1000, false, false);
    unit.SetAbil(7311, 400, false, false);
  }

  CItemDef def;
  QdBase_Item item;
  FakeUnit unit;
};

TEST_F(UpgradeDisplayValueTest, ValuesByType) {
  const QdItemUpgradeInfo definition(0);
  const QdItemUpgradeInfo plus(1);
  const struct {
    const QdItemUpgradeInfo* record;
    const CUnit* unit;
    uint16_t baseType;
    uint16_t type;
    int32_t value;
    int32_t shown;
  } cases[] = {
      {&definition, &unit, 7001, 7002, 2500, 250},   // a quarter of the unit's 1000
      {&definition, nullptr, 7001, 7002, 2500, 0},   // no unit
      {&definition, nullptr, 7311, 7312, 2500, 0},   // no unit
      {&definition, &unit, 7311, 7312, -2500, 100},  // absolute value
      {&definition, &unit, 7001, 7001, -20, 20},     // not in the table: the value
      {&definition, &unit, 7091, 7092, 5000, 400},   // half of the definition's 800
      {&definition, &unit, 7091, 7091, 9, 800},      // the definition source takes the base
      {&plus, &unit, 7091, 7091, 9, 9},              // any other source the value
      {&definition, &unit, 7221, 7221, 1, 3000},
      {&definition, &unit, 7152, 7152, 77, 0},
      {&definition, &unit, 254, 254, -3, 3},
      {&definition, &unit, 7001, 7001, INT32_MIN, INT32_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.record->GetDisplayValue(c.unit, item, &def, c.baseType, c.type, c.value), c.shown)
        << c.type << " " << c.value;
  }
}

TEST_F(UpgradeDisplayValueTest, HugeRatesHoldToTheRange) {
  unit.SetAbil(7001, INT32_MAX, false, false);
  const QdItemUpgradeInfo record;
  EXPECT_EQ(record.GetDisplayValue(&unit, item, &def, 7001, 7002, INT32_MAX), INT32_MAX);
  EXPECT_EQ(record.GetDisplayValue(&unit, item, &def, 7001, 7002, INT32_MIN), INT32_MAX);
  EXPECT_EQ(record.GetDisplayValue(&unit, item, nullptr, 7091, 7092, 5000), 0);
}

TEST(QdItemUpgradeInfoTest, SourceTextTakesTheFirstKnownBit) {
  TooltipTestTexts texts({5992, 1872, 1434, 790104, 5997, 1860, 70025, 5054, 3001, 5050});
  const struct {
    uint16_t word;
    const wchar_t* text;
  } cases[] = {{0, L"tt5992"},       {0x0401, L"tt1872"}, {0x2, L"tt1434"},  {0x4, L"tt790104"},
               {0x408, L"tt5997"},   {0x8, L"tt1860"},    {0x30, L"tt70025"}, {0x20, L"tt5054"},
               {0x800, L"tt3001"},   {0x40, L"tt5050"},   {0x8000, L"tt5050"}};
  for (const auto& c : cases) EXPECT_EQ(QdItemUpgradeInfo(c.word).GetSourceText(), c.text) << c.word;
}

}  // namespace
