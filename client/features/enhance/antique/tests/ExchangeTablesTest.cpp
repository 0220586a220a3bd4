/*
 * Checks the look-ups over two exchange tables: 114, where a store kind and an antique lead to
 * targets, and 113, where stores list their trades. The look-ups read the process-wide
 * CTableDataManager, so a test builds its own DefTables, hands them over with tabletest::Fill,
 * asks its questions, and fills in empty tables at the end. The fixture makes its rows in code,
 * while the last two tests read theirs from raw bytes and so pin the layout too.
 */
#include "client/features/enhance/antique/ExchangeTables.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using namespace ExchangeTables;

const Kt::GUID kStoreA("00000000-0000-0000-0000-00000000000A");
const Kt::GUID kStoreB("00000000-0000-0000-0000-00000000000B");

// target, kind and third form a trade's key; resultCount and the materials are its content, and
// the materials keep the order given.
struct STradeRow {
  int32_t target, kind, third, resultCount;
  std::vector<std::pair<int32_t, int16_t>> materials;
};

class ExchangeTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The antique 9101 of store kind 6 becomes 10, 20 or 30; of kind 2, 50.
    Antique(6, 9101, {30, 10, 20});
    Antique(2, 9101, {50});
    Antique(6, 9102, {40});
    // Store A lists 9101 for kind 7 (target 20) and kind 11 (10 and 30);
    // store B lists it for kind 11 and target 30 again.
    Trades(kStoreA, {{20, 7, 0, 1, {{9101, 5}}},
                     {10, 11, 0, 3, {{9103, 1}, {9101, 2}}},
                     {30, 11, 0, 4, {{9101, 6}}}});
    Trades(kStoreB, {{30, 11, 1, 9, {{9101, 1}}}, {40, 13, 0, 2, {{9104, 1}}}});
    ASSERT_TRUE(tabletest::Fill(Manager(), tables));
  }
  // The manager outlives the fixture, so empty tables replace these rows before the next test.
  void TearDown() override { ASSERT_TRUE(tabletest::Fill(Manager(), DefTables())); }

  static CTableDataManager& Manager() { return Kt::TSingleton<CTableDataManager>::Instance(); }
  void Antique(int32_t storeKind, int32_t itemNo, std::initializer_list<int32_t> targets) {
    tagTblDefTable114 row;
    for (int32_t target : targets) row.f3[target] = 0;
    tables.At<114>()[AntiqueKey(storeKind, itemNo)] = row;
  }
  // Sets the whole list of one store: a second call for the same store replaces the first, and of
  // two rows with equal target, kind and third the later one stays.
  void Trades(const Kt::GUID& store, std::initializer_list<STradeRow> rows) {
    tagTblDefTable113 trades;
    for (const STradeRow& row : rows) {
      tagTblDefTable113ElemKey key;
      // The target leads the key, so trades sort by it first: in store A the trade for 10 comes
      // before those for 20 and 30, although it is listed second.
      key.f1[0] = row.target;
      key.f1[1] = row.kind;
      key.f1[2] = row.third;
      tagTblDefTable113Elem trade;
      trade.f1[2] = row.resultCount;
      for (const auto& [itemNo, count] : row.materials) {
        tagTblDefTable113ElemElem material;
        material.m0 = itemNo;
        material.m4 = count;
        trade.f4.push_back(material);
      }
      trades.elems[key] = trade;
    }
    tables.At<113>()[store] = trades;
  }

  DefTables tables;
};

TEST_F(ExchangeTablesTest, AnAntiquesTargetsAreTheRowsOfItsStoreKindInAscendingOrder) {
  EXPECT_TRUE(IsAntiqueMaterial(6, 9101));
  EXPECT_TRUE(IsAntiqueMaterial(2, 9101));
  // 9102 has a row for kind 6 only, and 9103 appears only in trades, which this look-up does not
  // read.
  EXPECT_FALSE(IsAntiqueMaterial(2, 9102));
  EXPECT_FALSE(IsAntiqueMaterial(6, 9103));
  EXPECT_EQ(AntiqueTargets(6, 9101), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(AntiqueTargets(2, 9101), (std::vector<int32_t>{50}));
  // A store kind without a row gives an empty list.
  EXPECT_TRUE(AntiqueTargets(3, 9101).empty());
  // Keys order by store kind first, then by item number.
  EXPECT_LT(AntiqueKey(5, 999999), AntiqueKey(6, 1));
  EXPECT_LT(AntiqueKey(6, 1), AntiqueKey(6, 2));
}

TEST_F(ExchangeTablesTest, ExchangeLookUpsReadOnlyTheTradesOfTheirKind) {
  EXPECT_TRUE(IsExchangeMaterial(9101, 7));
  EXPECT_TRUE(IsExchangeMaterial(9103, 11));
  EXPECT_FALSE(IsExchangeMaterial(9103, 7));
  EXPECT_FALSE(IsExchangeMaterial(9104, 11));
  EXPECT_FALSE(IsExchangeMaterialIn(nullptr, 9101, 7));
  EXPECT_FALSE(IsExchangeMaterialIn(&tables.At<113>(), 9101, 13));

  int32_t target = -1;
  // 9101 is the second material of the trade for 10, so the look-up must go past a trade's first
  // material to find it.
  ASSERT_TRUE(FindExchangeTarget(9101, target, 11));
  EXPECT_EQ(target, 10) << "the first trade in key order";
  ASSERT_TRUE(FindExchangeTarget(9101, target, 7));
  EXPECT_EQ(target, 20);
  // A failed look-up leaves target as it was; the -1 would show a stray write.
  target = -1;
  EXPECT_FALSE(FindExchangeTarget(9101, target, 13));
  EXPECT_EQ(target, -1);

  int32_t needed = 0, result = 0;
  // Both stores trade 9101 for 30 under kind 11: A wants 6 and gives 4, B wants 1 and gives 9.
  // Store A's GUID sorts first, so its numbers are the answer.
  ASSERT_TRUE(GetExchangeEntryInfo(9101, 30, needed, result, 11));
  EXPECT_EQ(needed, 6) << "store A's trade comes before store B's";
  EXPECT_EQ(result, 4);
  ASSERT_TRUE(GetExchangeEntryInfo(9101, 10, needed, result, 11));
  EXPECT_EQ(needed, 2) << "the material's own count, not the first material's";
  EXPECT_EQ(result, 3);
  // Target 20 exists, but under kind 7; the trades for 30 take 9101, not 9103.
  EXPECT_FALSE(GetExchangeEntryInfo(9101, 20, needed, result, 11));
  EXPECT_FALSE(GetExchangeEntryInfo(9103, 30, needed, result, 11));
}

TEST_F(ExchangeTablesTest, ATargetSeveralStoresGiveIsCollectedOnce) {
  // The stale entry 99 has to vanish: the map is emptied first and then filled from target to
  // material. The second call, for kind 13, finds nothing and still empties it.
  std::map<int32_t, int32_t> targets{{99, 1}};
  CollectExchangeTargets(tables.At<113>(), 9101, 11, targets);
  EXPECT_EQ(targets, (std::map<int32_t, int32_t>{{10, 9101}, {30, 9101}}));
  CollectExchangeTargets(tables.At<113>(), 9101, 13, targets);
  EXPECT_TRUE(targets.empty());
}

// The two tables as the table packet carries them, written by hand: the
// antique key holds the item number in its lower four bytes and the store
// kind in its upper four.
TEST(ExchangeTableBytesTest, TheTablesReadFromTheirBytesAnswerTheLookUps) {
  DefTables tables;
  // One antique: (6, 9101) with targets 20 and 10, their 8-byte values 0.
  Kt::Stream antique = tabletest::StreamOf(vtest::HexBytes(
      "01 00 00 00  8D 23 00 00 06 00 00 00  00 00 00 00 00 00 00 00  02 00 00 00"
      "  14 00 00 00 00 00 00 00 00 00 00 00  0A 00 00 00 00 00 00 00 00 00 00 00"));
  // 8D 23 is 0x238D, or 9101, and 14 and 0A are 20 and 10. The bytes hold the targets out of
  // order, yet the answer below is ascending.
  ASSERT_TRUE(TableOpsOf(114).pop(tables.Slot(114), antique));
  // One store with one trade: target 40 of kind 11 giving 2, for three 9101.
  Kt::Stream trades = tabletest::StreamOf(vtest::HexBytes(
      "01 00 00 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0A  01 00 00 00"
      "  28 00 00 00 0B 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00 02 00 00 00"
      "  01 00 00 00  8D 23 00 00 03 00"));
  ASSERT_TRUE(TableOpsOf(113).pop(tables.Slot(113), trades));
  // Nothing left over in either stream shows that the readers took exactly the bytes laid out
  // above.
  EXPECT_EQ(antique.RemainSize() + trades.RemainSize(), 0u);
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));

  EXPECT_TRUE(IsAntiqueMaterial(6, 9101));
  // Swapped numbers must miss, because the two halves of the key are not interchangeable.
  EXPECT_FALSE(IsAntiqueMaterial(9101, 6));
  EXPECT_EQ(AntiqueTargets(6, 9101), (std::vector<int32_t>{10, 20}));
  int32_t target = 0, needed = 0, result = 0;
  EXPECT_TRUE(FindExchangeTarget(9101, target, 11));
  EXPECT_EQ(target, 40);
  EXPECT_TRUE(GetExchangeEntryInfo(9101, 40, needed, result, 11));
  EXPECT_EQ(needed, 3);
  EXPECT_EQ(result, 2);
  EXPECT_TRUE(tabletest::Fill(manager, DefTables()));
}

// An antique's row read from its bytes: its first number is the material
// one change takes, each target keeps what one change gives of it.
TEST(ExchangeTableBytesTest, AnAntiquesRateIsItsUnitAndWhatItGivesOfTheTarget) {
  DefTables tables;
  // (6, 9101): numbers 5 and 7; target 20 gives 3, target 10 gives 2.
  Kt::Stream antique = tabletest::StreamOf(vtest::HexBytes(
      "01 00 00 00  8D 23 00 00 06 00 00 00  05 00 00 00 07 00 00 00  02 00 00 00"
      "  14 00 00 00 03 00 00 00 00 00 00 00  0A 00 00 00 02 00 00 00 00 00 00 00"));
  ASSERT_TRUE(TableOpsOf(114).pop(tables.Slot(114), antique));
  EXPECT_EQ(antique.RemainSize(), 0u);
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));

  int32_t unit = 0;
  std::optional<int64_t> given;
  ASSERT_TRUE(AntiqueRate(6, 9101, 20, unit, given));
  // 5 is the first of the row's two numbers; the 7 after it does not show in the answer.
  EXPECT_EQ(unit, 5);
  EXPECT_EQ(given, std::optional<int64_t>(3));
  ASSERT_TRUE(AntiqueRate(6, 9101, 10, unit, given));
  EXPECT_EQ(given, std::optional<int64_t>(2));
  // The row exists, so the call succeeds and only given is empty. Without a row for the store kind
  // and item, as in the two checks below, it returns false.
  ASSERT_TRUE(AntiqueRate(6, 9101, 30, unit, given));
  EXPECT_EQ(given, std::nullopt) << "a target the row does not list";
  EXPECT_FALSE(AntiqueRate(2, 9101, 20, unit, given)) << "another store kind";
  EXPECT_FALSE(AntiqueRate(6, 9102, 20, unit, given));
  EXPECT_TRUE(tabletest::Fill(manager, DefTables()));
}

}  // namespace
