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
#include "testing/Fixture.h"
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
  manager.DataFromPacket(in);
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

// A short packet fills its tables up to the cut and leaves the later ones
// empty, and counts as read all the same.
TEST(TableDataPacketTest, AShortPacketFillsTheTablesUpToItsCut) {
  const Bytes packet = tabletest::PacketOf(Filled());
  CTableDataManager manager;
  Kt::Stream cut;
  cut.Push(packet.data(), packet.size() / 2);
  manager.DataFromPacket(cut);
  EXPECT_TRUE(manager.IsFilledFromPacket());
  EXPECT_TRUE(manager.IsLoaded());
  EXPECT_EQ(manager.Table<1>().size(), 2u);
  EXPECT_TRUE(manager.Table<208>().empty());
}

// The manager after reading the packet of a fixture; the stream is left
// where the read stopped.
void ReadPacketFixture(CTableDataManager& manager, Kt::Stream& stream, const std::string& name) {
  const Bytes packet = vtest::Fixture("rules/tables/tests/data/" + name);
  stream.Push(packet.data(), packet.size());
  manager.DataFromPacket(stream);
  EXPECT_TRUE(manager.IsFilledFromPacket());
}

// A count of fixed-size rows that the bytes left cannot hold reads no row,
// and the next table reads on from past that count, in the rows' bytes.
TEST(TableDataPacketTest, ACutInsideFixedSizeRowsReadsTheNextTablesFromPastItsCount) {
  CTableDataManager manager;
  Kt::Stream stream;
  ReadPacketFixture(manager, stream, "packet_cut_fixed_rows.hex");
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_TRUE(manager.Table<tablepos::kDefAbilType>().empty());
  ASSERT_EQ(manager.Table<13>().size(), 1u);
  const tagTblDefItemRare row = manager.Table<13>().at(tagTBL_KEY<int>(7));
  EXPECT_EQ(int32_t{row.value[0]}, 42);
  EXPECT_EQ(int32_t{row.value[1]}, 43);
  EXPECT_TRUE(manager.Table<14>().empty());
}

// Rows of texts cut short are kept: those read whole, the one cut with the
// fields it read, and the ones after it at their defaults.
TEST(TableDataPacketTest, ACutInsideRowsOfTextsKeepsTheRowsReadAndDefaultRows) {
  CTableDataManager manager;
  Kt::Stream stream;
  ReadPacketFixture(manager, stream, "packet_cut_text_rows.hex");
  EXPECT_EQ(stream.RemainSize(), 2u) << "the cut text's one character";
  const auto& resources = manager.Table<tablepos::kDefRes>();
  ASSERT_EQ(resources.size(), 3u);
  const tagTblDefRes& first = resources.at(tagTBL_KEY<int>(5));
  EXPECT_EQ(first.resNo, 5);
  EXPECT_EQ(first.f2, L"A");
  EXPECT_EQ(first.xmlPath, L"res/5.xml");
  EXPECT_EQ(first.f4[0], 1);
  EXPECT_EQ(first.f4[5], 6);
  const tagTblDefRes& cut = resources.at(tagTBL_KEY<int>(6));
  EXPECT_EQ(cut.resNo, 6);
  EXPECT_EQ(cut.f2, L"a name of 21 letters.");
  EXPECT_EQ(cut.xmlPath, L"");
  EXPECT_EQ(cut.f4[0], 0);
  const tagTblDefRes& after = resources.at(tagTBL_KEY<int>(0));
  EXPECT_EQ(after.resNo, 0);
  EXPECT_EQ(after.f2, L"");
  EXPECT_TRUE(manager.Table<29>().empty());
}

// The pet classes' skill lists are read class by class until one cannot be
// read: the classes before it stay, their lists sorted.
TEST(TableDataPacketTest, ACutInsideThePetSkillListsKeepsTheClassesBeforeIt) {
  CTableDataManager manager;
  Kt::Stream stream;
  ReadPacketFixture(manager, stream, "packet_cut_pet_skills.hex");
  EXPECT_EQ(stream.RemainSize(), 0u);
  const auto& classes = manager.Table<tablepos::kDefClassPetSkill>();
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_TRUE(classes.at(1).empty());
  const auto& skills = classes.at(2);
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(int16_t{skills[0].m0}, 7);
  EXPECT_EQ(int32_t{skills[0].m74}, 70);
  EXPECT_EQ(int16_t{skills[1].m0}, 9);
  EXPECT_EQ(int32_t{skills[1].m74}, 90);
  EXPECT_TRUE(manager.Table<8>().empty());
}

// The nested event table (key -> key -> rows) checks its count against
// eight bytes an entry: a count far above the bytes left reads no entries
// and the read goes on with the next table; a count that fits reads its
// entries, a key already held keeping its inner table.
TEST(TableDataPacketTest, TheNestedEventTableReadsNoEntriesForACountTheBytesCannotHold) {
  const size_t at = 4 * 199;  // the counts of tables 1 to 199 come first
  // Its count 0x10000000, then tables 201 to 207 empty and table 208 with
  // one row of five ints 1 to 5.
  Bytes oversized(at, 0);
  for (const char* hex : {"00 00 00 10", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                          "01 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00"}) {
    const Bytes piece = vtest::HexBytes(hex);
    oversized.insert(oversized.end(), piece.begin(), piece.end());
  }
  CTableDataManager manager;
  Kt::Stream stream;
  stream.Push(oversized.data(), oversized.size());
  manager.DataFromPacket(stream);
  EXPECT_TRUE(manager.Table<tablepos::kNestedEvents>().empty());
  EXPECT_TRUE(manager.IsFilledFromPacket());
  EXPECT_EQ(stream.RemainSize(), 0u);
  ASSERT_EQ(manager.Table<208>().size(), 1u) << "the read goes on after the nested table";
  EXPECT_EQ(manager.Table<208>()[0].f1[4], 5);

  // Two entries: key 5 with an empty inner table, key 9 with one row (key
  // 3, the two ints 1 and 2, no elements); then key 5 again from a second
  // packet, whose inner row does not replace the kept empty table.
  Bytes first(at, 0);
  for (const char* hex : {"02 00 00 00", "05 00 00 00 00 00 00 00",
                          "09 00 00 00 01 00 00 00 03 00 00 00 01 00 00 00 02 00 00 00 00 00 00 00"}) {
    const Bytes piece = vtest::HexBytes(hex);
    first.insert(first.end(), piece.begin(), piece.end());
  }
  first.resize(first.size() + 4 * 8, 0);
  Kt::Stream firstStream;
  firstStream.Push(first.data(), first.size());
  manager.DataFromPacket(firstStream);
  EXPECT_EQ(firstStream.RemainSize(), 0u);
  const auto& nested = manager.Table<tablepos::kNestedEvents>();
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_TRUE(nested.at(5).empty());
  ASSERT_EQ(nested.at(9).size(), 1u);
  EXPECT_EQ(nested.at(9).at(3).f1[1], 2);

  Bytes again(at, 0);
  const Bytes entry = vtest::HexBytes("01 00 00 00 05 00 00 00 01 00 00 00 03 00 00 00 01 00 00 00 02 00 00 00 00 00 00 00");
  again.insert(again.end(), entry.begin(), entry.end());
  again.resize(again.size() + 4 * 8, 0);
  Kt::Stream againStream;
  againStream.Push(again.data(), again.size());
  manager.DataFromPacket(againStream);
  EXPECT_TRUE(manager.Table<tablepos::kNestedEvents>().at(5).empty());
  EXPECT_EQ(manager.Table<tablepos::kNestedEvents>().size(), 2u) << "kept by Clear";
}

// The towers' destinations (96) and the 16-byte records of 97 are sets: a
// record given twice is kept once, and they are held in ascending order
// whatever the order on the wire.
TEST(TableDataPacketTest, TheTwoSetTablesKeepEachRecordOnceInOrder) {
  Bytes packet(4 * 95, 0);  // tables 1 to 95 empty
  for (const char* hex : {
           // 96: one tower (a 16-byte GUID of 0x11) with three destinations:
           // ground 9 / 2 / 9 again, each 20 bytes (ground, destination
           // number, 64-bit fare, name number, display order).
           "01 00 00 00 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 03 00 00 00",
           "09 00 00 00 01 00 64 00 00 00 00 00 00 00 05 00 00 00 01 00",
           "02 00 00 00 03 00 0a 00 00 00 00 00 00 00 06 00 00 00 02 00",
           "09 00 00 00 01 00 64 00 00 00 00 00 00 00 05 00 00 00 01 00",
           // 97: key 7 with three records: (2 0 0 0), (1 9 9 9), (2 0 0 0).
           "01 00 00 00 07 00 00 00 03 00 00 00",
           "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
           "01 00 00 00 09 00 00 00 09 00 00 00 09 00 00 00",
           "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}) {
    const Bytes piece = vtest::HexBytes(hex);
    packet.insert(packet.end(), piece.begin(), piece.end());
  }
  packet.resize(packet.size() + 4 * 111, 0);  // tables 98 to 208 empty
  CTableDataManager manager;
  Kt::Stream stream;
  stream.Push(packet.data(), packet.size());
  manager.DataFromPacket(stream);
  EXPECT_EQ(stream.RemainSize(), 0u);

  ASSERT_EQ(manager.Table<96>().size(), 1u);
  const auto& destinations = manager.Table<96>().begin()->second;
  ASSERT_EQ(destinations.size(), 2u);
  // Copies of the fields: the rows are packed.
  const tagTblDefTable096 first = *destinations.begin(), last = *destinations.rbegin();
  EXPECT_EQ(uint32_t{first.groundNo}, 2u);
  EXPECT_EQ(uint16_t{first.destinationNo}, 3);
  EXPECT_EQ(int64_t{first.price}, 10);
  EXPECT_EQ(uint32_t{last.groundNo}, 9u);
  EXPECT_EQ(uint32_t{last.nameNo}, 5u);
  EXPECT_EQ(int16_t{last.displayOrder}, 1);

  ASSERT_EQ(manager.Table<97>().count(7), 1u);
  const auto& records = manager.Table<97>().at(7);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(int32_t{records.begin()->value[0]}, 1);
  EXPECT_EQ(int32_t{records.begin()->value[3]}, 9);
  EXPECT_EQ(int32_t{records.rbegin()->value[0]}, 2);
  EXPECT_EQ(int32_t{records.rbegin()->value[1]}, 0);
}

}  // namespace
