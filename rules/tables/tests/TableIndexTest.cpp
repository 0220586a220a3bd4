/*
 * Checks the compile-time table lists at run time. ListOf unpacks a type list into plain rows in
 * list order, so index i must hold packet position i + 1. Single entries are looked up through
 * TableAt, with type equality settled by static_assert while compiling.
 */
#include "rules/tables/TableIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <vector>

namespace {

struct Listed {
  int pos;
  int dumpPos;
  int sameTableAs;
};

template <typename... Entries>
std::vector<Listed> ListOf(TableList<Entries...>) {
  return {{Entries::kPos, Entries::kDumpPos, Entries::kSameTableAs}...};
}

TEST(TableIndexTest, PacketPositionsRunFromOneTo208) {
  const std::vector<Listed> tables = ListOf(PacketTables{});
  ASSERT_EQ(tables.size(), 208u);
  for (size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(tables[i].pos, static_cast<int>(i + 1));
}

TEST(TableIndexTest, DumpHolds145TablesOnceEach) {
  std::map<int, int> dumpCount;
  for (const Listed& t : ListOf(PacketTables{})) {
    // A repeated table shares its dump position with the first, as 194 does with 184, so counting
    // it would give 2.
    if (t.dumpPos > 0 && t.sameTableAs == 0) ++dumpCount[t.dumpPos];
  }
  for (const Listed& t : ListOf(DumpOnlyTables{})) ++dumpCount[t.dumpPos];
  // 145 distinct positions running from 1 to 145 leave no gap; the counts below rule out
  // duplicates.
  ASSERT_EQ(dumpCount.size(), 145u);
  EXPECT_EQ(dumpCount.begin()->first, 1);
  EXPECT_EQ(dumpCount.rbegin()->first, 145);
  for (const auto& [pos, count] : dumpCount) EXPECT_EQ(count, 1) << "dump position " << pos;
  EXPECT_EQ(TableAt<19>::kDumpPos, kInTb2);
}

TEST(TableIndexTest, ResultTableIsCarriedTwiceByThePacket) {
  static_assert(std::is_same_v<TableAt<184>::Type, TableAt<194>::Type>);
  EXPECT_EQ(TableAt<194>::kSameTableAs, 184);
  EXPECT_EQ(TableAt<194>::kDumpPos, TableAt<184>::kDumpPos);
}

TEST(TableIndexTest, StoreRowsUnderFourKeys) {
  static_assert(std::is_same_v<TableAt<60>::Type::mapped_type, TableAt<191>::Type::mapped_type>);
  static_assert(std::is_same_v<TableAt<61>::Type::key_type, tagTBL_KEY<int>>);
  static_assert(std::is_same_v<TableAt<62>::Type::key_type, tagTblDefTable062Key>);
  SUCCEED();
}

}  // namespace
