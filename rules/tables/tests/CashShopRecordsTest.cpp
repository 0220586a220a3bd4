#include "rules/tables/CashShopRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Entries of a block map: a key repeated ends the map there, the entries
// before it kept; a count the bytes cannot hold leaves it empty.
TEST(CashShopRecordsTest, ABlockMapEndsAtARepeatedKeyAndNeedsItsCountsBytes) {
  // Entry heads (key, then the value's first byte; 27 zero bytes follow).
  const char* const a1 = "01 02 03 04 05  01";
  const char* const a2 = "01 02 03 04 05  02";
  const char* const b3 = "01 09 00 00 00  03";
  struct Case {
    const char* what;
    const char* count;
    std::vector<const char*> entries;
    size_t cut;  // bytes dropped from the end
    bool whole;
    std::vector<uint8_t> firstBytes;  // of the kept values, in key order
    size_t readTo;                    // read position left, from the end
  };
  const Case cases[] = {
      {"all read", "02 00 00 00", {a1, b3}, 0, true, {0x01, 0x03}, 0},
      {"repeated key ends it", "03 00 00 00", {a1, a2, b3}, 0, false, {0x01}, 33},
      {"one byte short of the count", "02 00 00 00", {b3, a1}, 1, false, {}, 65},
      {"count the bytes cannot hold", "03 00 00 00", {a1, b3}, 0, false, {}, 66},
  };
  for (const Case& c : cases) {
    vtest::Bytes bytes = vtest::HexBytes(c.count);
    for (const char* entry : c.entries) {
      const vtest::Bytes head = vtest::HexBytes(entry);
      bytes.insert(bytes.end(), head.begin(), head.end());
      bytes.insert(bytes.end(), 27, 0);
    }
    bytes.resize(bytes.size() - c.cut);
    Kt::Stream in = CashShopStream(bytes);
    SCashShopBlockMap blocks;
    EXPECT_EQ(blocks.ReadFresh(in), c.whole) << c.what;
    std::vector<uint8_t> firstBytes;
    for (const auto& [key, value] : blocks.kBlocks) firstBytes.push_back(value[0]);
    EXPECT_EQ(firstBytes, c.firstBytes) << c.what;
    EXPECT_EQ(in.RdPos(), bytes.size() - c.readTo) << c.what;
    // All or nothing through ReadFromPacket.
    Kt::Stream again = CashShopStream(bytes);
    SCashShopBlockMap kept;
    kept.kBlocks[{9, 9, 9, 9, 9}] = {};
    EXPECT_EQ(kept.ReadFromPacket(again), c.whole) << c.what;
    EXPECT_EQ(kept.kBlocks.size(), c.whole ? c.firstBytes.size() : 1u) << c.what;
    EXPECT_EQ(again.RdPos(), c.whole ? bytes.size() : 0u) << c.what;
  }
}

TEST(CashShopRecordsTest, ACountTheBytesCannotHoldIsRefused) {
  Kt::Stream in = CashShopStream(vtest::HexBytes("FF FF FF 7F  07 00 00 00"));
  SCashShopTables tables;
  EXPECT_FALSE(tables.ReadFromPacket(in));
  EXPECT_TRUE(tables.kTable1.empty());
}

// The tables read as far as the bytes go: a category table whose count the
// bytes cannot hold stays empty while the next ones are read; a row cut
// inside its fields is kept with the fields read.
TEST(CashShopRecordsTest, TheTablesReadAsFarAsTheBytesGo) {
  // Table 1: two categories announced in 19 bytes (needs 38): not read.
  // Table 2's count then comes from the next four bytes.
  Kt::Stream skipped = CashShopStream(vtest::HexBytes("02 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"));
  SCashShopTables first;
  EXPECT_FALSE(first.ReadFromPacket(skipped));
  EXPECT_TRUE(first.kTable1.empty());
  // Category 1 cut inside its name (two characters announced, one sent):
  // kept with the values before it and no name; the tables after it are
  // not there and stay empty.
  Kt::Stream cut = CashShopStream(vtest::HexBytes("01 00 00 00  01 00 00 00  00 00 05 00 00 00 06 00 00 00 00  02 00 00 00 63 00"));
  SCashShopTables second;
  EXPECT_FALSE(second.ReadFromPacket(cut));
  ASSERT_EQ(second.kTable1.size(), 1u);
  EXPECT_EQ(second.kTable1.at(1).iValue1, 5);
  EXPECT_EQ(second.kTable1.at(1).iValue2, 6);
  EXPECT_EQ(second.kTable1.at(1).kText, L"");
  EXPECT_TRUE(second.kTable2.empty());
  EXPECT_TRUE(second.kTable3.empty());
}

}  // namespace
