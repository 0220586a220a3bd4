// Every table of the index, filled from the row schemas with non-default
// values, survives writing and reading back byte for byte; every row type's
// minimum wire size is the size of its default row.
#include <gtest/gtest.h>

#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/tables/tests/TableTestFns.h"

namespace {

using tabletest::OwnedTable;
using tabletest::Pushed;
using tabletest::RowCount;

void CheckTable(int slot) {
  const TableOps& ops = TableOpsOf(slot);
  if (ops.make == nullptr) return;  // the second position of a table carried twice
  SCOPED_TRACE(testing::Message() << "table in slot " << slot);

  const OwnedTable empty(slot);
  EXPECT_EQ(Pushed(slot, empty.Get()), vtest::HexBytes("00 00 00 00"));

  const OwnedTable table(slot);
  rowfill::Seed seed;
  tabletest::TestFnsOf(slot).fill(table.Get(), seed);
  Kt::Stream stream;
  ops.push(table.Get(), stream);
  const vtest::Bytes written = tabletest::Payload(stream);

  const OwnedTable back(slot);
  ASSERT_TRUE(ops.pop(back.Get(), stream));
  EXPECT_EQ(stream.RemainSize(), 0u);
  const vtest::Bytes reread = Pushed(slot, back.Get());
  EXPECT_EQ(RowCount(reread), RowCount(written));
  EXPECT_EQ(reread, written);

  tabletest::TestFnsOf(slot).checkMinimums();
}

TEST(TableRoundTripTest, EveryPacketTable) {
  for (int slot = 1; slot <= kPacketTableCount; ++slot) CheckTable(slot);
}

TEST(TableRoundTripTest, DumpOnlyTables) {
  for (int slot = kFirstDumpOnlySlot; slot < kSlotCount; ++slot) CheckTable(slot);
}

}  // namespace
