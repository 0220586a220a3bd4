#include "rules/tables/ItemRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "rules/tables/TableKeys.h"
#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::StreamOf;
using tabletest::Written;

TEST(ItemRecordsTest, EnchantRowFollowsItsFiveByteKey) {
  tagItemEnchantKey key;
  key.type = 3;
  key.level = 9;
  tagTblDefItemEnchant row;
  row.m4 = 1;
  row.abilRows[0] = 77;
  const std::map<tagItemEnchantKey, tagTblDefItemEnchant> table{{key, row}};
  const vtest::Bytes bytes = Written(table);
  ASSERT_EQ(bytes.size(), 4u + 5 + 49);
  EXPECT_EQ(bytes[4], 3);   // key type
  EXPECT_EQ(bytes[8], 9);   // key level
  EXPECT_EQ(bytes[13], 1);  // row offset 4
  EXPECT_EQ(bytes[18], 77);  // row offset 9: first ability row
}

TEST(ItemRecordsTest, ItemRowIs117Bytes) {
  tagTblDefItem row;
  row.m43 = 0x0102;
  row.abilRows[9] = 5;
  const vtest::Bytes bytes = Written(row);
  ASSERT_EQ(bytes.size(), 117u);
  EXPECT_EQ(bytes[43], 0x02);
  EXPECT_EQ(bytes[44], 0x01);
  EXPECT_EQ(bytes[113], 5);
}

TEST(ItemRecordsTest, RandomOptionTableKeepsEqualRows) {
  const std::vector<tagTblDefItemOption> table(2);
  Kt::Stream in = StreamOf(Written(table));
  std::vector<tagTblDefItemOption> back;
  ASSERT_TRUE(TableWire::PopValue(in, back));
  EXPECT_EQ(back.size(), 2u);
}

TEST(ItemRecordsTest, ItemsByLevelMatchHandBytes) {
  const vtest::Bytes bytes = vtest::HexBytes("02 00 00 00  01 00 00 00 00 00 00 00  FF FF FF FF FF FF FF FF");
  Kt::Stream in = StreamOf(bytes);
  tagTblDefItemByLevel row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(row.elems, (std::vector<int64_t>{1, -1}));
  EXPECT_EQ(Written(row), bytes);
}

}  // namespace
