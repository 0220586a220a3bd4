// Every table through the table data packet and through the dump files, with
// every field of every row away from its default; clearing, swapping and the
// packet's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/files/EncodedFile.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/tables/tests/TableTestFns.h"
#include "testing/TempDir.h"

namespace {

using tabletest::At;
using vtest::Bytes;

// Every table filled from the row schemas; the pet skill lists sorted, as
// the manager keeps them.
const DefTables& Filled() {
  static const DefTables slots = [] {
    DefTables filled;
    rowfill::Seed seed;
    for (int slot = 1; slot < kSlotCount; ++slot) {
      if (const auto fill = tabletest::TestFnsOf(slot).fill) fill(filled.Slot(slot), seed);
    }
    for (auto& [classNo, skills] : At<tablepos::kDefClassPetSkill>(filled)) {
      std::sort(skills.begin(), skills.end(), [](const auto& a, const auto& b) { return a.m0 < b.m0; });
    }
    return filled;
  }();
  return slots;
}

Bytes Decoded(const std::string& path) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(Kt::ReadEncodedFile(std::wstring(path.begin(), path.end()), out));
  return out;
}

TEST(TableDataPacketTest, EveryTableSurvivesThePacket) {
  const Bytes packet = tabletest::PacketOf(Filled());
  CTableDataManager manager;
  Kt::Stream in;
  in.Push(packet.data(), packet.size());
  ASSERT_TRUE(manager.DataFromPacket(in));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_TRUE(manager.IsFilledFromPacket());
  EXPECT_TRUE(manager.IsLoaded());
  tabletest::ForEachPacketTable([&](auto entry) {
    using Entry = decltype(entry);
    EXPECT_EQ(manager.Table<Entry::kPos>().size(), 2u) << "table " << Entry::kPos;
  });

  Kt::Stream out;
  manager.DataToPacket(out);
  EXPECT_EQ(tabletest::Payload(out), packet);
}

TEST(TableDataPacketTest, EveryDumpTableSurvivesTheDumpFiles) {
  const Bytes main = tabletest::MainDumpOf(Filled());
  const Bytes second = tabletest::SecondDumpOf(Filled());
  vtest::TempDir source;
  ASSERT_TRUE(Kt::WriteEncodedFile(vtest::Wide(source.Path() + "/") + L"TB.BIN", main));
  ASSERT_TRUE(Kt::WriteEncodedFile(vtest::Wide(source.Path() + "/") + L"TB2.BIN", second));
  CTableDataManager manager;
  ASSERT_TRUE(manager.LoadDump(vtest::Wide(source.Path() + "/")));

  vtest::TempDir target;
  const std::wstring folder = vtest::Wide(target.Path() + "/") + L"out/";
  ASSERT_TRUE(manager.Dump(folder));
  EXPECT_EQ(Decoded(target / "out/TB.BIN"), main);
  EXPECT_EQ(Decoded(target / "out/TB2.BIN"), second);
  EXPECT_EQ(vtest::ReadFile(target / "out/DefStrings.xls"), "");
}

TEST(TableDataPacketTest, EmptyManagerDumpsZeroCounts) {
  vtest::TempDir dir;
  const CTableDataManager manager;
  ASSERT_TRUE(manager.Dump(vtest::Wide(dir.Path() + "/")));
  EXPECT_EQ(Decoded(dir / "TB.BIN"), Bytes(4 * kMainDumpTableCount, 0));
  EXPECT_EQ(Decoded(dir / "TB2.BIN"), Bytes(4, 0));
  CTableDataManager back;
  EXPECT_TRUE(back.LoadDump(vtest::Wide(dir.Path() + "/")));
}

TEST(TableDataPacketTest, DefinitionStringsExportVerbatim) {
  DefTables slots;
  tagTblDefStrings row;
  row.textNo = 7;
  row.text = L"\u00e9p\u00e9e %s%n";
  row.f3 = L"x";
  At<tablepos::kDefStrings>(slots).emplace(tagTBL_KEY<int>(7), row);
  row.text = L"two";
  row.f3.clear();
  At<tablepos::kDefStrings>(slots).emplace(tagTBL_KEY<int>(-3), row);
  CTableDataManager manager;
  ASSERT_TRUE(tabletest::Fill(manager, slots));
  vtest::TempDir dir;
  ASSERT_TRUE(manager.Dump(vtest::Wide(dir.Path() + "/")));
  EXPECT_EQ(vtest::ReadFile(dir / "DefStrings.xls"), "-3\ttwo\t\tMemo\r\n7\t\xc3\xa9p\xc3\xa9" "e %s%n\tx\tMemo\r\n");
}

TEST(TableDataPacketTest, ClearKeepsTheTablesNoRefillCarries) {
  CTableDataManager manager;
  ASSERT_TRUE(tabletest::Fill(manager, Filled()));
  manager.Clear();
  EXPECT_FALSE(manager.IsFilledFromPacket());
  tabletest::ForEachPacketTable([&](auto entry) {
    using Entry = decltype(entry);
    const bool kept = tablepos::Contains(tablepos::kKeptByClear, Entry::kPos);
    EXPECT_EQ(manager.Table<Entry::kPos>().empty(), !kept) << "table " << Entry::kPos;
  });
}

TEST(TableDataPacketTest, SwapExchangesAllButTheStringsAndEventTables) {
  CTableDataManager filled;
  ASSERT_TRUE(tabletest::Fill(filled, Filled()));
  CTableDataManager empty;
  empty.Swap(filled);
  tabletest::ForEachPacketTable([&](auto entry) {
    using Entry = decltype(entry);
    const bool stays = tablepos::Contains(tablepos::kKeptBySwap, Entry::kPos);
    EXPECT_EQ(empty.Table<Entry::kPos>().empty(), stays) << "table " << Entry::kPos;
    EXPECT_EQ(filled.Table<Entry::kPos>().empty(), !stays) << "table " << Entry::kPos;
  });
}

TEST(TableDataPacketTest, KeptTablesTakeOnlyNewKeysFromAPacket) {
  DefTables first;
  At<206>(first).emplace(1, At<206>(Filled()).begin()->second);
  CTableDataManager manager;
  ASSERT_TRUE(tabletest::Fill(manager, first));
  ASSERT_TRUE(tabletest::Fill(manager, Filled()));
  EXPECT_EQ(manager.Table<206>().size(), 3u);
}

TEST(TableDataPacketTest, ShortOrOversizedPacketsStopAtTheirFirstBadTable) {
  const Bytes packet = tabletest::PacketOf(Filled());
  CTableDataManager manager;
  Kt::Stream cut;
  cut.Push(packet.data(), packet.size() / 2);
  EXPECT_FALSE(manager.DataFromPacket(cut));
  EXPECT_FALSE(manager.IsFilledFromPacket());
  EXPECT_EQ(manager.Table<1>().size(), 2u);
  EXPECT_TRUE(manager.Table<208>().empty());

  // The nested event table's own count: far more entries than bytes.
  Bytes empty = tabletest::PacketOf(DefTables{});
  const size_t at = 4 * 199;  // the counts of tables 1 to 199 come first
  empty[at + 3] = 0x10;
  Kt::Stream oversized;
  oversized.Push(empty.data(), empty.size());
  EXPECT_FALSE(manager.DataFromPacket(oversized));
  EXPECT_TRUE(manager.Table<200>().empty());
}

}  // namespace
