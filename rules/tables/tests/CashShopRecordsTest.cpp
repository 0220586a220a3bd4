#include "rules/tables/CashShopRecords.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"

namespace {

const char kCashShopBlock[] = "rules/tables/tests/data/cashshop_block.hex";

Kt::Stream CashShopStream(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

TEST(CashShopRecordsTest, HandMadeBlockReadsEveryFieldAndWritesTheSameBytes) {
  const vtest::Bytes bytes = vtest::Fixture(kCashShopBlock);
  Kt::Stream in = CashShopStream(bytes);
  SCashShopTables tables;
  ASSERT_TRUE(tables.ReadFromPacket(in));
  EXPECT_EQ(in.RemainSize(), 0u);

  const SCashShopRecord1& first = tables.kTable1.at(7);
  EXPECT_EQ(first.byValue1, 1);
  EXPECT_EQ(first.byValue2, 2);
  EXPECT_EQ(first.iValue1, 3);
  EXPECT_EQ(first.iValue2, 4);
  EXPECT_EQ(first.byValue3, 5);
  EXPECT_EQ(first.kText, L"AB");
  const SCashShopRecord2& second = tables.kTable2.at(9);
  EXPECT_EQ(second.iValue1, 10);
  EXPECT_EQ(second.iValue2, 11);
  EXPECT_EQ(second.kText1, L"X");
  EXPECT_EQ(second.kText2, L"");
  EXPECT_EQ(second.kText3, L"Y");
  EXPECT_EQ(second.byValue5, 5);
  EXPECT_EQ(second.dwValue1, 6u);
  EXPECT_EQ(second.dwValue2, 7u);
  EXPECT_EQ(second.iValue3, 8);
  EXPECT_EQ(second.byValue6, 9);
  EXPECT_EQ(second.wValue, 10);
  EXPECT_EQ(second.kValues, std::vector<uint64_t>{42});
  ASSERT_EQ(second.kBlocks.kBlocks.size(), 1u);
  EXPECT_EQ(second.kBlocks.kBlocks.begin()->first, (SCashShopBlockMap::Key{1, 2, 3, 4, 5}));
  EXPECT_EQ(second.kBlocks.kBlocks.begin()->second[27], 0x11);
  const SCashShopRecord3& third = tables.kTable3.at(3);
  EXPECT_EQ(third.iValue3, 3);

  Kt::Stream out;
  tables.WriteToPacket(out);
  EXPECT_EQ(out.Data(), bytes);
}

TEST(CashShopRecordsTest, RecordMinimumsMatchTheLayout) {
  EXPECT_EQ(SCashShopRecord1::MinWireSize(), 15u);
  EXPECT_EQ(SCashShopRecord2::MinWireSize(), 48u);
  EXPECT_EQ(SCashShopRecord3::MinWireSize(), 12u);
}

TEST(CashShopRecordsTest, ARepeatedBlockKeyKeepsTheFirstAndReadsOn) {
  // Three entries: key A (value byte 01), key A again (02), key B (03).
  vtest::Bytes bytes = vtest::HexBytes("03 00 00 00");
  for (const char* entry : {"01 02 03 04 05  01", "01 02 03 04 05  02", "01 09 00 00 00  03"}) {
    const vtest::Bytes head = vtest::HexBytes(entry);
    bytes.insert(bytes.end(), head.begin(), head.end());
    bytes.insert(bytes.end(), 27, 0);
  }
  Kt::Stream in = CashShopStream(bytes);
  SCashShopBlockMap blocks;
  ASSERT_TRUE(blocks.ReadFromPacket(in));
  ASSERT_EQ(blocks.kBlocks.size(), 2u);
  EXPECT_EQ(blocks.kBlocks.at({1, 2, 3, 4, 5})[0], 0x01);
  EXPECT_EQ(blocks.kBlocks.at({1, 9, 0, 0, 0})[0], 0x03);
  EXPECT_EQ(in.RdPos(), bytes.size());
}

TEST(CashShopRecordsTest, ACountTheBytesCannotHoldIsRefused) {
  Kt::Stream in = CashShopStream(vtest::HexBytes("FF FF FF 7F  07 00 00 00"));
  SCashShopTables tables;
  EXPECT_FALSE(tables.ReadFromPacket(in));
  EXPECT_TRUE(tables.kTable1.empty());
}

}  // namespace
