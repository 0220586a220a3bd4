/*
 * Checks the records that gather an item's attack, defence and ability bonuses for its tooltip,
 * from the arithmetic on one record up to the finished item text. A record holds sixteen numbered
 * totals, abilities for the types without a total, a unit and a word naming its source. Plain
 * records are tested first; the fixtures after them fill the shared definition managers, let one
 * AddFrom method per source write into a record, and read totals, abilities and source word back.
 * Those managers are singletons that outlive a test, so fixtures build their tables in the
 * constructor and clear them in the destructor.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/features/tooltips/SimplyExtraText.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestSources.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemEnchantDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/ToolTipSource.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// An abil of 0 means no ability at all, and abilValue is then ignored. The total goes through
// SetTotal, so a number outside its range would give back a record that is still empty.
QdItemUpgradeInfo RecordOf(int total, int32_t value, uint16_t abil = 0, int32_t abilValue = 0) {
  QdItemUpgradeInfo record;
  record.SetTotal(total, value);
  if (abil != 0) record.Abils().SetAbil(abil, abilValue);
  return record;
}

// Totals at both ends of the range and a lone 64-bit ability each make a record non-empty, so
// IsEmpty has to look at all of them. A negative total counts as content too.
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
  // The source word is not part of IsEmpty, so a word left behind by Clear would go unnoticed
  // unless it is read on its own, as below.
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

// Totals go both ways, 10 + 3 = 13 and 10 - 3 = 7, but abilities are only ever summed: 4 + 6 = 10
// for the sum, while the difference keeps the left operand's 4. Both results carry the left
// operand's source word, 2, and not the 0 of b.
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
  // INT32_MAX + 1 becomes INT32_MIN, and taking 1 away leads back to INT32_MAX, so adding and
  // removing the same bonus cancels out even past the limit. Signed overflow is undefined in C++,
  // so a plain int32_t addition could not promise this.
  top += RecordOf(1, 1);
  EXPECT_EQ(top.GetTotal(1), INT32_MIN);
  top -= RecordOf(1, 1);
  EXPECT_EQ(top.GetTotal(1), INT32_MAX);
}

TEST(QdItemUpgradeInfoTest, GetValueReadsRoutedTotalsElseAbilities) {
  QdItemUpgradeInfo record;
  // Each total holds a hundred times its own number, so a result names the total it came from: 700
  // for type 7001 means total 7.
  for (int total = 1; total <= QdItemUpgradeInfo::kTotals; ++total) record.SetTotal(total, total * 100);
  // Type 7113 has no value of its own here and still reads 42, so it is answered from ability
  // 7111. Type 9000 reads its own ability, and 7002, which has neither a total nor an entry, gives
  // 0. Reading does not mirror AddTotal: 7093 reads total 5 here, while AddTotal keeps 7093 among
  // the abilities.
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
  // The bases lie in two places on purpose: the rates 7002 and 7312 work on the unit's abilities,
  // the rate 7092 on the definition's. Their different sizes show which one was used.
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

// Rates count in ten-thousandths of their base: 1000 * 2500 / 10000 = 250 and 800 * 5000 / 10000 =
// 400. A rate of -2500 on 400 gives -100 and is shown as 100, since signs are dropped. Type 7152
// shows 0 whatever its value.
TEST_F(UpgradeDisplayValueTest, ValuesByType) {
  // Word 0 marks the definition as the source, and GetDisplayValue depends on it: for 7091 it then
  // ignores the value 9 and answers with the definition's 800, while word 1 lets the 9 through.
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
  // The last case has no exact answer, because the absolute value of INT32_MIN does not fit an
  // int32_t; it is held to INT32_MAX.
  for (const auto& c : cases) {
    EXPECT_EQ(c.record->GetDisplayValue(c.unit, item, &def, c.baseType, c.type, c.value), c.shown)
        << c.type << " " << c.value;
  }
}

TEST_F(UpgradeDisplayValueTest, HugeRatesHoldToTheRange) {
  unit.SetAbil(7001, INT32_MAX, false, false);
  const QdItemUpgradeInfo record;
  // The product of two INT32_MAX values is about 4.6e18, and still about 4.6e14 after the division
  // by 10000. The calculation therefore needs 64 bits, and its result is cut to the int32_t range
  // only at the end. The negative rate in the next check ends at the same upper limit because the
  // sign is dropped.
  EXPECT_EQ(record.GetDisplayValue(&unit, item, &def, 7001, 7002, INT32_MAX), INT32_MAX);
  EXPECT_EQ(record.GetDisplayValue(&unit, item, &def, 7001, 7002, INT32_MIN), INT32_MAX);
  // Without a definition the rate has no base to work on and gives 0, just as a unit's rate does
  // without a unit.
  EXPECT_EQ(record.GetDisplayValue(&unit, item, nullptr, 7091, 7092, 5000), 0);
}

// The bits are not tried in numeric order. 0x408 gives the text of 0x400 and not that of 0x8, yet
// 0x0401 gives the text of 0x1, so 0x400 is tried after 0x1 and before 0x8. In 0x30 the bit 0x10
// wins over 0x20. A word of 0 names the definition, and 0x8000 gets the same text as 0x40.
TEST(QdItemUpgradeInfoTest, SourceTextTakesTheFirstKnownBit) {
  // Each listed number reads as "tt" and that number, so an expected string shows directly which
  // text was picked.
  TooltipTestTexts texts({5992, 1872, 1434, 790104, 5997, 1860, 70025, 5054, 3001, 5050});
  const struct {
    uint16_t word;
    const wchar_t* text;
  } cases[] = {{0, L"tt5992"},       {0x0401, L"tt1872"}, {0x2, L"tt1434"},  {0x4, L"tt790104"},
               {0x408, L"tt5997"},   {0x8, L"tt1860"},    {0x30, L"tt70025"}, {0x20, L"tt5054"},
               {0x800, L"tt3001"},   {0x40, L"tt5050"},   {0x8000, L"tt5050"}};
  for (const auto& c : cases) EXPECT_EQ(QdItemUpgradeInfo(c.word).GetSourceText(), c.text) << c.word;
}

// A family's plain type and its rate, such as 7231 and 7232, end in the same total, and AddTotal
// does not scale: 7 given as 7232 adds exactly 7. A caller must therefore turn a rate into points
// first, as GetDisplayValue does.
TEST(QdItemUpgradeInfoTest, AddTotalRoutesFamiliesElseSumsTheAbility) {
  const struct {
    uint16_t type;
    int total;
  } cases[] = {{7231, 1},  {7232, 1},  {7221, 2},  {7222, 2},  {7341, 3},  {7342, 3},  {7331, 4},  {7332, 4},
               {252, 5},   {7091, 5},  {7092, 5},  {253, 6},   {7101, 6},  {7102, 6},  {7001, 7},  {7002, 7},
               {7021, 8},  {7022, 8},  {7041, 9},  {7042, 9},  {7061, 10}, {7062, 10}, {7051, 11}, {7052, 11},
               {7071, 12}, {7072, 12}, {7311, 13}, {7312, 13}, {7313, 13}, {7131, 14}, {7132, 14}, {7133, 14},
               {7191, 15}, {7192, 15}, {7193, 15}, {7201, 16}, {7202, 16}, {7203, 16}};
  for (const auto& c : cases) {
    // Starting from 5 tells adding from overwriting, 5 + 7 = 12, and the ability check makes sure
    // the value is not counted a second time there.
    QdItemUpgradeInfo record = RecordOf(c.total, 5);
    record.AddTotal(c.type, 7);
    EXPECT_EQ(record.GetTotal(c.total), 12) << c.type;
    EXPECT_TRUE(record.Abils().IsEmptyAbil()) << c.type;
  }
  // 7003, 7093 and 254 have no total: their abilities add up.
  QdItemUpgradeInfo record = RecordOf(1, 0, 7093, 4);
  for (uint16_t type : {uint16_t(7003), uint16_t(7093), uint16_t(254)}) record.AddTotal(type, 3);
  EXPECT_EQ(record.Abils().GetAbil(7003), 3);
  EXPECT_EQ(record.Abils().GetAbil(7093), 7);
  EXPECT_EQ(record.Abils().GetAbil(254), 3);
  for (int total = 1; total <= QdItemUpgradeInfo::kTotals; ++total) EXPECT_EQ(record.GetTotal(total), 0) << total;
}

// Total 1 is 1000 from 7231 plus 1000 * 5000 / 10000 = 500 from 7232. The 3000 in total 2 and the
// 800 in total 5 come from the abilities the fixture gave the definition.
TEST_F(UpgradeDisplayValueTest, TheDefinitionSourceAddsEveryShownAbility) {
  def.SetAbil(7231, 1000);
  def.SetAbil(7232, 5000);  // half of the base 1000 joins total 1
  def.SetAbil(7002, 1000);  // a tenth of the unit's 1000 joins total 7
  def.SetAbil(7152, 9);     // never shown
  def.SetAbil(600, -4);     // no total: its ability, as an absolute value
  // The record starts with another source's word, so reading 0 afterwards shows that AddFromDef
  // writes the word itself and does not rely on a fresh record.
  QdItemUpgradeInfo record(0x10);
  record.AddFromDef(&unit, item, &def);
  EXPECT_EQ(record.GetSourceWord(), 0);
  EXPECT_EQ(record.GetTotal(1), 1500);
  EXPECT_EQ(record.GetTotal(2), 3000);
  EXPECT_EQ(record.GetTotal(5), 800);
  EXPECT_EQ(record.GetTotal(7), 100);
  EXPECT_EQ(record.Abils().GetAbil(600), 4);
  EXPECT_EQ(record.Abils().GetAbil(7152), 0);
  // Without a unit the unit's rate adds nothing; without a definition
  // nothing changes, the source word included.
  QdItemUpgradeInfo alone(0x10);
  alone.AddFromDef(nullptr, item, &def);
  EXPECT_EQ(alone.GetTotal(7), 0);
  // The 1500 is reached without a unit too, because the rate 7232 takes its base from the
  // definition and not from the unit.
  EXPECT_EQ(alone.GetTotal(1), 1500);
  QdItemUpgradeInfo untouched(0x10);
  untouched.AddFromDef(&unit, item, nullptr);
  EXPECT_EQ(untouched.GetSourceWord(), 0x10);
  EXPECT_TRUE(untouched.IsEmpty());
}

// The flag picks the half of the display: true shows totals 1 and 2 or total 5, false shows totals
// 3 and 4 or total 6. Only the first half begins with a line break. Bits 0x40 of ability 5002 lead
// to the attack form; otherwise a companion bit, 0x4 or 0x8 here, needs an attack base beside it.
// Source word 0x10 puts a colour in front of both halves, ahead of the line break.
TEST(QdItemUpgradeInfoTest, UpgradeLinesShowAttackPairsOrDefenceValues) {
  TooltipTestTexts texts({4101, 5050, 5003, 5004, 5041, 5042, 40011});
  QdItemUpgradeInfo record;
  // Each total is ten times its number, so "10 - 20" can only be totals 1 and 2, and "60" only
  // total 6.
  for (int total = 1; total <= 6; ++total) record.SetTotal(total, total * 10);
  const std::wstring attack = L"\ntt5050 tt5003:  10 - 20tt40011|tt5050 tt5004:  30 - 40tt40011";
  const std::wstring defence = L"\ntt5050 tt5041:  50tt40011|tt5050 tt5042:  60tt40011";
  const std::wstring colouredAttack =
      L"{C=tt4101/}\ntt5050 tt5003:  10 - 20tt40011|{C=tt4101/}tt5050 tt5004:  30 - 40tt40011";
  const struct {
    std::vector<std::pair<uint16_t, int32_t>> abils;
    uint8_t companion;
    uint16_t word;
    std::wstring lines;
  } cases[] = {
      {{{5002, 0x40}}, 0, 0, attack},
      {{{5002, 0x41}}, 0, 0x10, colouredAttack},
      {{{7331, 1}}, 0x4, 0, attack},   // a companion item with an attack base
      {{{7341, 1}}, 0x8, 0, attack},
      {{{7091, 1}}, 0x4, 0, defence},  // a companion item without one
      {{{7221, 1}}, 0x1, 0, defence},  // not a companion item
      {{{5002, 0x10}}, 0, 0, defence},
      {{}, 0, 0, defence},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    CItemDef def;
    for (const auto& [type, value] : c.abils) def.SetAbil(type, value);
    def.SetAbil5005(c.companion);
    // The record is shared by the cases, so the word is set every time; otherwise the colour of
    // the second case would stay on for the rest.
    record.SetSourceWord(c.word);
    // The "<" shows that the method appends to the text it is given instead of replacing it, and
    // the bar parts the output of the two calls.
    std::wstring text = L"<";
    record.AppendUpgradeLine(text, def, true);
    text += L"|";
    record.AppendUpgradeLine(text, def, false);
    EXPECT_EQ(text, L"<" + c.lines) << "case " << i;
  }
}

}  // namespace

namespace {

// Enchant kind 1 at plus 2 adds 20 and 25 to the first attack pair and 4
// to an ability of no total; kind 10001 (companion items) at plus 2 adds 9.
class EnchantSourceTest : public ::testing::Test {
 protected:
  // An item for companions with enchant type 1 is looked up under kind 10001. Both kinds get a row
  // at the same level but with different values, 20 and 9, so a lookup under the wrong kind shows
  // at once.
  EnchantSourceTest() {
    CItemEnchantDefMgr::CONT_ROW rows;
    CItemEnchantDefMgr::CONT_ABIL_ROW abils;
    AddLevel(rows, abils, 1, 2, 71, {{7231, 20}, {7221, 25}, {3000, 4}});
    AddLevel(rows, abils, 10001, 2, 72, {{7231, 9}});
    Hub().GetItemEnchantDefMgr().Build(rows, abils);
    items_.Add(80, 0, 2, {{5002, 0x40}, {7231, 100}});
    items_.Add(81, 0, 2, {{5002, 0x40}, {7231, 100}});
    // The row is changed before BuildInto, the call that hands the rows to the manager.
    items_.rows[tagTBL_KEY<int>(81)].m42 = 0x4;  // a companion's item
    items_.BuildInto(Hub().GetItemDefMgr());
  }
  ~EnchantSourceTest() override {
    Hub().GetItemEnchantDefMgr().Clear();
    Hub().GetItemDefMgr().Clear();
  }

  // Writes one enchant level into the two tables that Build takes. The level row, found by kind
  // and level, refers by number to the ability row that holds the pairs. Each call needs its own
  // abilRow, because a repeated number would replace the pairs stored earlier.
  static void AddLevel(CItemEnchantDefMgr::CONT_ROW& rows, CItemEnchantDefMgr::CONT_ABIL_ROW& abils, int32_t kind,
                       uint8_t level, int32_t abilRow, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    tagItemEnchantKey key;
    key.type = kind;
    key.level = level;
    tagTblDefItemEnchant& row = rows[key];
    row.m0 = kind;
    row.m4 = level;
    row.abilRows[0] = abilRow;
    abils[tagTBL_KEY<int>(abilRow)] = AbilRowOf<tagTblDefItemAbil>(abilRow, pairs);
  }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestItems items_;
};

// The row is chosen by the plus level passed as an argument; the enchant info supplies only its
// type. That argument has 32 bits while AddLevel stores levels in 8, so 300 must find nothing and
// not some smaller level.
TEST_F(EnchantSourceTest, ThePlusLevelAddsItsEnchantLevelAsSourceOne) {
  const struct {
    int32_t itemNo;
    uint32_t plusLevel;
    int32_t first, second, other;
    uint16_t word;
  } cases[] = {
      {80, 2, 20, 25, 4, 0x1},
      {80, 3, 0, 0, 0, 0x1},    // no such level: nothing, the word still names the source
      {81, 2, 9, 0, 0, 0x1},    // the companions' kinds
      {80, 300, 0, 0, 0, 0x1},  // beyond any level
  };
  for (const auto& c : cases) {
    QdBase_Item item;
    item.SetItemNo(c.itemNo);
    item.SetCount(1);
    SEnchantInfo enchant;
    enchant.SetEnchantType(1);
    QdItemUpgradeInfo info;
    info.AddFromEnchant(item, Hub().GetItemDefMgr().GetDef(c.itemNo), enchant, c.plusLevel);
    EXPECT_EQ(info.GetTotal(1), c.first) << c.itemNo << " +" << c.plusLevel;
    EXPECT_EQ(info.GetTotal(2), c.second) << c.itemNo << " +" << c.plusLevel;
    EXPECT_EQ(info.Abils().GetAbil(3000), c.other) << c.itemNo << " +" << c.plusLevel;
    EXPECT_EQ(info.GetSourceWord(), c.word);
  }
  QdItemUpgradeInfo none(8);
  none.AddFromEnchant(QdBase_Item(), nullptr, SEnchantInfo(), 2);
  EXPECT_EQ(none.GetSourceWord(), 8) << "no definition: nothing at all";
}

// One named line per source that gives the pair: here the definition and
// the plus level; only the plus level counts among the later sources.
TEST_F(EnchantSourceTest, SourceLinesNameEachSourceThatGivesTheLine) {
  TooltipTestTexts texts({5992, 1872});
  QdBase_Item item;
  item.SetItemNo(80);
  item.SetCount(1);
  item.EnchantInfo().SetEnchantType(1);
  item.EnchantInfo().SetPlusLevel(2);
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(80);
  std::wstring text;
  // The text has two lines but the result is 1, because the definition's own line is not counted.
  // The definition has 7231 at 100 and no 7221, hence "100 - 0"; the enchant level gives "20 -
  // 25".
  EXPECT_EQ(QdItemUpgradeInfo::AppendSourceLines(nullptr, text, item, def, true), 1);
  EXPECT_EQ(text, L"tt5992:  100 - 0\ntt1872:  20 - 25\n");
  // The second pair is empty for every source; no definition, no lines.
  text.clear();
  EXPECT_EQ(QdItemUpgradeInfo::AppendSourceLines(nullptr, text, item, def, false), 0);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(QdItemUpgradeInfo::AppendSourceLines(nullptr, text, item, nullptr, true), 0);
  EXPECT_TRUE(text.empty());
}

}  // namespace

namespace {

// Builds an option row with a value for level 1, the level at which the tests put options on
// items. Group 0 is used for base options, while a rarity option carries the group its item must
// have.
tagTblDefItemOption OptionRowOf(int32_t type, int32_t group, int32_t abilType, int32_t firstLevelValue) {
  tagTblDefItemOption row;
  row.m0[0] = type;
  row.m0[2] = 0x40;  // worn as a weapon
  row.m0[3] = group;
  row.m0[5] = abilType;
  // The value of level 1 lies in the first four bytes of m24. Copying the bytes avoids a pointer
  // cast that would break the aliasing rules.
  std::memcpy(row.m24, &firstLevelValue, sizeof(firstLevelValue));
  return row;
}

// A weapon of base attack 100 and option group 3; base option 5 gives 30
// to both attack values, 6 half the base attack, rarity option 7 (group 3)
// gives 11 to the second pair's upper value.
class OptionSourceTest : public TooltipFormsTest {
 protected:
  OptionSourceTest() {
    // Ability 1100 is the item's option group. It has to be 3 for rarity option 7 to be found.
    items_.Add(90, 0, 2, {{5002, 0x40}, {7231, 100}, {7221, 10}, {1100, 3}});
    items_.BuildInto(Hub().GetItemDefMgr());
    EXPECT_TRUE(Hub().GetItemOptionMgr().Build(
        {OptionRowOf(5, 0, 7291, 30), OptionRowOf(6, 0, 7232, 5000), OptionRowOf(7, 3, 7331, 11)}));
  }
  ~OptionSourceTest() override {
    Hub().GetItemOptionMgr().Clear();
    Hub().GetItemDefMgr().Clear();
  }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestItems items_;
};

TEST_F(OptionSourceTest, BaseAndRarityOptionsAddToTheirTotals) {
  QdBase_Item item;
  item.SetItemNo(90);
  item.SetCount(1);
  item.EnchantInfo().SetOption(1, 5, 1);
  item.EnchantInfo().SetOption(2, 6, 1);
  item.EnchantInfo().SetExtraOption(1, 7, 1);
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(90);
  QdItemUpgradeInfo base;
  // Option 5 has type 7291, which stands for 7231 and 7221 together, so it adds 30 to total 1 and
  // 30 to total 2. Option 6 adds 100 * 5000 / 10000 = 50 to total 1 only, which makes 80 and 30.
  base.AddFromBaseOption(nullptr, item, def, item.EnchantInfo());
  EXPECT_EQ(base.GetTotal(1), 80) << "30, and half the definition's 100";
  EXPECT_EQ(base.GetTotal(2), 30);
  {
    // The item text counts both, after the definition's own values.
    FakeUnit player;
    TooltipTestPlayer services;
    services.player = &player;
    SetUIScriptServices(&services);
    std::wstring body;
    std::wstring title;
    // The expected text puts the sources together: 100 + 80 = 180 and 10 + 30 = 40 for the first
    // pair. The second pair has only the rarity option's 11 as its upper value, hence "0 - 11".
    const bool made = MakeItemToolTipText(item, body, EmptyToolTipSource(), title, false, 0, IntKey(0));
    // The services are reset before the ASSERT, since a failed ASSERT leaves the test at once and
    // the global pointer would then refer to locals that are gone.
    SetUIScriptServices(nullptr);
    ASSERT_TRUE(made);
    EXPECT_NE(body.find(L":  180 - 40"), std::wstring::npos) << MB(body);
    EXPECT_NE(body.find(L":  0 - 11"), std::wstring::npos) << MB(body);
  }
  EXPECT_EQ(base.GetTotal(4), 0) << "rarity options are another source";
  EXPECT_EQ(base.GetSourceWord(), 0x2);
  QdItemUpgradeInfo rarity;
  rarity.AddFromRarityOption(nullptr, item, def, item.EnchantInfo());
  EXPECT_EQ(rarity.GetTotal(4), 11);
  EXPECT_EQ(rarity.GetTotal(1), 0);
  EXPECT_EQ(rarity.GetSourceWord(), 0x10);

  // A rarity option looked up in another group gives nothing, the word stays.
  items_.Add(90, 0, 2, {{5002, 0x40}, {7231, 100}, {1100, 4}});
  items_.BuildInto(Hub().GetItemDefMgr());
  QdItemUpgradeInfo other;
  // The definition is fetched again because def dates from before the rebuild. The enchant info is
  // unchanged, so the new group 4 alone decides that option 7 is not found.
  other.AddFromRarityOption(nullptr, item, Hub().GetItemDefMgr().GetDef(90), item.EnchantInfo());
  EXPECT_TRUE(other.IsEmpty());
  EXPECT_EQ(other.GetSourceWord(), 0x10);
}

// Slot numbers start at 1 when an option is set but at 0 in the records: slots 2 and 4 come back
// as 1 and 3, and the first rarity slot as 0. Base options come first and rarity options follow
// only if the flag asks for them, which is why the same item gives four records with it and three
// without.
TEST_F(OptionSourceTest, OptionSlotsGiveOneRecordPerAbilityInSlotOrder) {
  QdBase_Item item;
  item.SetItemNo(90);
  item.SetCount(1);
  item.EnchantInfo().SetOption(2, 5, 1);
  item.EnchantInfo().SetOption(4, 6, 1);
  item.EnchantInfo().SetExtraOption(1, 7, 1);
  const int32_t slot = Hub().GetItemDefMgr().GetDef(90)->GetEquipPos();
  const auto fields = [](const SOptionSlotAbil& r) {
    return std::vector<int32_t>{r.equipSlot, r.group, r.level, r.type, r.value, r.slotIndex};
  };
  CONT_OPTION_SLOT_ABIL list;
  CollectEnchantOptionAbils(item, list, true);
  // Option 5's 7291 stands for both attack values.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(fields(list[0]), (std::vector<int32_t>{slot, 0, 1, 7221, 30, 1}));
  EXPECT_EQ(fields(list[1]), (std::vector<int32_t>{slot, 0, 1, 7231, 30, 1}));
  EXPECT_EQ(fields(list[2]), (std::vector<int32_t>{slot, 0, 1, 7232, 5000, 3}));
  EXPECT_EQ(fields(list[3]), (std::vector<int32_t>{slot, 3, 1, 7331, 11, 0})) << "the definition's group";
  CONT_OPTION_SLOT_ABIL base;
  CollectEnchantOptionAbils(item, base, false);
  EXPECT_EQ(base.size(), 3u);
  SEnchantInfo other;
  other.SetOption(1, 6, 1);
  CONT_OPTION_SLOT_ABIL given;
  // Enchant info passed by pointer takes the place of the item's own, so only option 6 is reported
  // and nothing from the slots set above.
  CollectEnchantOptionAbils(item, given, false, &other);
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0].type, 7232);
  QdBase_Item unknown;
  unknown.SetItemNo(12345);
  // The list goes in with its one record still inside. A size of 1 afterwards shows that an item
  // without a definition leaves the list alone instead of clearing it.
  CollectEnchantOptionAbils(unknown, given, true);
  EXPECT_EQ(given.size(), 1u);
}

TEST_F(OptionSourceTest, TheBaseOptionBlockShowsTheAmplificationAndTheOptions) {
  TooltipTestTexts texts({40012, 5036, 40011, 1546, 226, 5039, 750010, 749992, 40022, 40021});
  // The cleanup sits in a destructor because every ASSERT below may leave the test early, and both
  // the services pointer and the loaded tables are global.
  struct WorldGuard {
    ~WorldGuard() {
      SetUIScriptServices(nullptr);
      Kt::TSingleton<CTableDataManager>::Instance().Clear();
    }
  } guard;
  DefTables tables;
  // These are the abilities that the options used here lead to: 7221 and 7231 from option 5, and
  // 7331 from option 7.
  for (int32_t type : {7221, 7231, 7331}) tabletest::At<9>(tables)[tagTBL_KEY<int>(type)].value[1] = 600;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  ASSERT_TRUE(LoadTooltipDefStrings());
  items_.Add(91, 0, 2, {{5002, 0x40}, {5009, 0x100}});  // takes no options
  items_.BuildInto(Hub().GetItemDefMgr());
  chattest::FakeOptions options;
  FakeUnit player;
  TooltipTestPlayer services;
  services.player = &player;
  services.options = &options;
  SetUIScriptServices(&services);
  const auto itemOf = [](int32_t itemNo, uint32_t amplified, bool withOption) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.EnchantInfo().SetAmplifyLevel(amplified);
    if (withOption) item.EnchantInfo().SetOption(1, 5, 1);
    return item;
  };
  const std::wstring heading = L"tt40012tt5036tt40011\n";
  // In "tt15462tt226" the 2 between the texts 1546 and 226 is the amplification level. An item
  // without options gets the heading and one notice in the long form and nothing in the short
  // form. The block is also left out if the item takes no options or has no definition.
  const struct {
    QdBase_Item item;
    bool shortForm;
    std::wstring text;
  } bare[] = {
      {itemOf(90, 0, false), false, heading + L"tt5039\n"},
      {itemOf(90, 2, false), false, heading + L"tt15462tt226\n"},  // amplified: no "no options" line
      {itemOf(90, 0, false), true, L""},
      {itemOf(91, 0, false), false, L""},
      {itemOf(12345, 0, false), false, L""},
  };
  for (const auto& c : bare) {
    options.values["ETC/SIMPLY_TOOLTIP"] = c.shortForm ? 1 : 0;
    EXPECT_EQ(MakeSimplyExtraText(c.item, Hub().GetItemDefMgr()), c.text) << c.item.ItemNo();
  }
  // With options, also in the short form: their lines, and after an
  // amplified item's notice the second cut.
  options.values["ETC/SIMPLY_TOOLTIP"] = 1;
  for (const uint32_t amplified : {0u, 3u}) {
    const QdBase_Item item = itemOf(90, amplified, true);
    CONT_OPTION_SLOT_ABIL list;
    CollectEnchantOptionAbils(item, list, false);
    // The expected lines come from the same helpers the block is built on, so this loop checks the
    // frame around them: the heading, the notice and the closing cut mark. The search for "Power"
    // keeps the comparison from passing with no option lines at all.
    const std::wstring lines = MakeAbilListText(item, Hub().GetItemDefMgr().GetDef(90), list, false, true, true);
    EXPECT_NE(lines.find(L"Power"), std::wstring::npos);
    const std::wstring expected = amplified == 0 ? heading + lines
                                                 : heading + L"tt15463tt226\n" + lines + L"tt750010tt749992\n#CUTTOOLTIP2#";
    EXPECT_EQ(MakeSimplyExtraText(item, Hub().GetItemDefMgr()), expected) << amplified;
  }
  // The item text carries the block, and the rarity options in their own.
  QdBase_Item rare = itemOf(90, 0, true);
  rare.EnchantInfo().SetExtraOption(1, 7, 1);
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeItemToolTipText(rare, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  const size_t base = body.find(heading);
  const size_t rarity = body.find(L"\ntt40022tt40021\n");
  ASSERT_NE(base, std::wstring::npos) << MB(body);
  ASSERT_NE(rarity, std::wstring::npos) << MB(body);
  EXPECT_LT(base, rarity);
  // The search starts at the rarity heading, because the base block above it has a "Power" line of
  // its own that would satisfy a search from the beginning.
  EXPECT_NE(body.find(L"Power", rarity), std::wstring::npos) << MB(body);
}

// A weapon (base attack 100 - 10) of set 1 with its partner piece 91, two
// cards whose option rows give attack and a plain ability, and the set's
// steps: one piece 3 to 7001, two pieces 4 to 7021 and card row 9000.
class InsertedSourceTest : public TooltipFormsTest {
 protected:
  static constexpr int32_t kWeapon = 90;
  static constexpr int32_t kPartner = 91;
  static constexpr int32_t kLockedWeapon = 92;

  InsertedSourceTest() {
    items_.Add(kWeapon, 0, 2, {{5002, 0x40}, {7231, 100}, {7221, 10}});
    items_.Add(kPartner, 0, 2, {{5002, 0x40}});
    // Bit 0x200 of ability 5009 stops an item from taking sockets, as 0x100 stopped options in the
    // test above.
    items_.Add(kLockedWeapon, 0, 2, {{5002, 0x40}, {5009, 0x200}});
    // A card leads to its bonus in steps: the number stored in a socket finds the card, the card
    // names item 500 or 501, ability 2051 of that item names an option row, and the row holds the
    // abilities. Cards 11 and 13 both lead to item 500 and so to row 9000.
    items_.Add(500, 0, 0, {{2051, 9000}});
    items_.Add(501, 0, 0, {{2051, 9001}});
    items_.BuildInto(Hub().GetItemDefMgr());
    sources_.AddOptionRow(9000, {{7231, 40}, {3000, 7}});
    sources_.AddOptionRow(9001, {{7331, 5}});
    sources_.AddCard(1, 11, 500);
    sources_.AddCard(2, 12, 501);
    sources_.AddCard(3, 13, 500);
    sources_.AddSetStep(1, {{7001, 3}});
    sources_.AddSetStep(2, {{7021, 4}, {2051, 9000}});
    EXPECT_TRUE(sources_.BuildSet({kWeapon, kPartner}));
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~InsertedSourceTest() override {
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
  }

  static QdBase_Item ItemOf(int32_t itemNo) { return OneItemOf(itemNo); }

  // Socket 1 and 3 made with a card, socket 2 failed with one.
  static QdBase_Item Socketed(int32_t itemNo) {
    QdBase_Item item = ItemOf(itemNo);
    const uint32_t states[] = {1, 2, 1};
    const uint32_t cards[] = {11, 12, 13};
    for (int socket = 1; socket <= 3; ++socket) {
      // The failed socket keeps its card number as well, so a reader has to check the state and
      // not merely whether a card is present.
      item.EnchantInfo().SetSocketState(socket, states[socket - 1]);
      item.EnchantInfo().SetSocketCard(socket, cards[socket - 1]);
    }
    return item;
  }

  void Wear(int32_t itemNo, uint8_t kind, uint8_t slot) {
    ASSERT_EQ(player_.GetInven()->SetItemDirect(ItemOf(itemNo), SItemPos(kind, slot)), Kt::S_OK);
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestItems items_;
  TooltipTestSources sources_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

// Cards 11 and 13 each bring row 9000, so total 1 is 40 + 40 = 80 and ability 3000 is 7 + 7 = 14.
// The same row counts once per socket, not once per item.
TEST_F(InsertedSourceTest, MadeSocketsAddTheirCardsOptionRowsAsSourceFour) {
  const QdBase_Item item = Socketed(kWeapon);
  QdItemUpgradeInfo info;
  info.AddFromSocket(nullptr, item, Hub().GetItemDefMgr().GetDef(kWeapon), item.EnchantInfo());
  EXPECT_EQ(info.GetTotal(1), 80) << "sockets 1 and 3; the failed socket 2 adds nothing";
  EXPECT_EQ(info.GetTotal(3), 0);
  EXPECT_EQ(info.Abils().GetAbil(3000), 14);
  EXPECT_EQ(info.GetSourceWord(), 0x4);

  const struct {
    const char* why;
    QdBase_Item item;
  } nothing[] = {
      {"no socket made", ItemOf(kWeapon)},
      {"an item that takes no sockets", Socketed(kLockedWeapon)},
      {"an item of no definition", Socketed(77)},
  };
  for (const auto& c : nothing) {
    QdItemUpgradeInfo none;
    // All three cases are given the plain weapon's definition, which does take sockets. The
    // refusal must therefore come from the item's own number, and the source word is written even
    // so.
    none.AddFromSocket(nullptr, c.item, Hub().GetItemDefMgr().GetDef(kWeapon), c.item.EnchantInfo());
    EXPECT_TRUE(none.IsEmpty()) << c.why;
    EXPECT_EQ(none.GetSourceWord(), 0x4) << c.why;
  }
  QdItemUpgradeInfo noDef;
  noDef.AddFromSocket(nullptr, item, nullptr, item.EnchantInfo());
  EXPECT_EQ(noDef.GetSourceWord(), 0) << "without a definition nothing is touched";

  // The item text counts the cards after the definition's own attack.
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeItemToolTipText(item, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_NE(body.find(L":  180 - 10"), std::wstring::npos) << MB(body);
}

// The call has a null first argument throughout, so the worn pieces are counted in the inventory
// of the registered player. The item passed in only says which set is meant; being passed does not
// make it count as worn.
TEST_F(InsertedSourceTest, TheSetAddsTheStepsThePiecesWornReach) {
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(kWeapon);
  const QdBase_Item item = Socketed(kWeapon);
  QdItemUpgradeInfo none;
  none.AddFromItemSet(nullptr, item, def, nullptr);
  EXPECT_TRUE(none.IsEmpty()) << "no piece worn";
  EXPECT_EQ(none.GetSourceWord(), 0x8);

  Wear(kWeapon, 7, 4);
  QdItemUpgradeInfo one;
  one.AddFromItemSet(nullptr, item, def, nullptr);
  EXPECT_EQ(one.GetTotal(7), 3);
  EXPECT_EQ(one.GetTotal(8), 0) << "the two-piece step is not reached";
  EXPECT_EQ(one.GetTotal(1), 0) << "the item's own cards are another source";
  EXPECT_EQ(one.GetSourceWord(), 0x8 | 0x8);

  // The partner lies under another position kind than the weapon and still counts towards the set.
  Wear(kPartner, 11, 0);
  std::set<int32_t> seen;
  QdItemUpgradeInfo both;
  // Steps add up instead of replacing each other: with two pieces the first step's 3 to total 7
  // stays and the second step's 4 joins total 8. Its key 2051 also brings in row 9000, which gives
  // 40 to total 1 and 7 to ability 3000.
  both.AddFromItemSet(nullptr, item, def, &seen);
  EXPECT_EQ(both.GetTotal(7), 3);
  EXPECT_EQ(both.GetTotal(8), 4);
  EXPECT_EQ(both.GetTotal(1), 40) << "the step's option row";
  EXPECT_EQ(both.Abils().GetAbil(3000), 7);
  EXPECT_EQ(both.Abils().GetAbil(2051), 9000) << "the row's key is added too";
  EXPECT_EQ(seen, std::set<int32_t>{1});

  QdItemUpgradeInfo again;
  // Each worn piece leads to the same set, so summing over several items would count the bonus
  // once per piece. Passing one seen set through all the calls prevents that; with a null pointer,
  // as in the calls above, nothing is remembered.
  again.AddFromItemSet(nullptr, ItemOf(kPartner), Hub().GetItemDefMgr().GetDef(kPartner), &seen);
  EXPECT_TRUE(again.IsEmpty()) << "a set already counted adds nothing";
  QdItemUpgradeInfo noSet;
  noSet.AddFromItemSet(nullptr, ItemOf(500), Hub().GetItemDefMgr().GetDef(500), &seen);
  EXPECT_TRUE(noSet.IsEmpty());
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
