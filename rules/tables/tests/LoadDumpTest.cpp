// Loading the two dump files: a minimal dump written by hand from the
// encoded-file form, the derived achievement tables, and every way a dump can
// be missing, empty, cut short or damaged, each refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DumpOrder.h"
#include "rules/tables/tests/DumpFixture.h"
#include "rules/tables/tests/TableLogCapture.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using vtest::Bytes;

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A folder path as the loader takes it: wide, ending with its separator.

// n empty tables: n zero counts.
Bytes EmptyTables(int n) { return Bytes(4 * static_cast<size_t>(n), 0); }

void WriteDump(const vtest::TempDir& dir, const Bytes& main, const Bytes& second) {
  vtest::WriteFile(dir / "TB.BIN", AsText(main));
  vtest::WriteFile(dir / "TB2.BIN", AsText(second));
}

const Bytes& SecondDump() {
  static const Bytes bytes = vtest::Fixture("rules/tables/tests/data/tb2_empty_table.hex");
  return bytes;
}

TEST(LoadDumpTest, EveryTableOfBothFilesHasItsPlace) {
  for (int slot : MainDumpSlots()) {
    EXPECT_NE(TableOpsOf(slot).pop, nullptr);
    EXPECT_NE(TableOpsOf(slot).push, nullptr);
  }
  EXPECT_NE(TableOpsOf(SecondDumpSlot()).pop, nullptr);
}

TEST(LoadDumpTest, MinimalDumpLoadsEmptyTables) {
  vtest::TempDir dir;
  WriteDump(dir, dumptest::EncodedFile(EmptyTables(kMainDumpTableCount)), SecondDump());
  CTableDataManager manager;
  EXPECT_FALSE(manager.IsLoaded());
  ASSERT_TRUE(manager.LoadDump(vtest::Wide(dir.Path() + "/")));
  EXPECT_TRUE(manager.IsLoaded());
  EXPECT_TRUE(manager.Table<tablepos::kDefMonsterBag>().empty());
  EXPECT_TRUE(manager.Table<tablepos::kDefUpgradeClass>().empty());
  // A swap hands the loaded state over with the tables; a clear ends it.
  CTableDataManager other;
  other.Swap(manager);
  EXPECT_TRUE(other.IsLoaded());
  EXPECT_FALSE(manager.IsLoaded());
  other.Clear();
  EXPECT_FALSE(other.IsLoaded());
}

// The achievements in dump order among empty tables.
Bytes MainDumpWithAchievements(const TableType<tablepos::kDefAchievements>& achievements) {
  DefTables tables;
  tables.At<tablepos::kDefAchievements>() = achievements;
  Kt::Stream stream;
  for (int slot : MainDumpSlots()) TableOpsOf(slot).push(tables.Slot(slot), stream);
  return Bytes(stream.Data().begin(), stream.Data().begin() + stream.WrPos());
}

tagTblDefTable103 Achievement(int32_t group, int32_t saveIdx, int32_t mark) {
  tagTblDefTable103 row;
  row.m0[0] = mark;
  row.m0[6] = group;
  row.m0[7] = saveIdx;
  return row;
}

TEST(LoadDumpTest, AchievementIndexesAreRebuiltWithTheFirstOfEqualKeysKept) {
  TableType<tablepos::kDefAchievements> achievements;
  achievements.emplace(tagTBL_KEY<int>(10), Achievement(1, 500, 10));
  achievements.emplace(tagTBL_KEY<int>(20), Achievement(1, 500, 20));
  achievements.emplace(tagTBL_KEY<int>(30), Achievement(2, 600, 30));
  vtest::TempDir dir;
  WriteDump(dir, dumptest::EncodedFile(MainDumpWithAchievements(achievements)), SecondDump());

  CTableDataManager manager;
  ASSERT_TRUE(manager.LoadDump(vtest::Wide(dir.Path() + "/")));
  const auto& bySaveIdx = manager.Table<tablepos::kDefAchievementsSaveIdx>();
  ASSERT_EQ(bySaveIdx.size(), 2u);
  EXPECT_EQ(int32_t(bySaveIdx.at(tagTBL_KEY<int>(500)).m0[0]), 10);
  EXPECT_EQ(int32_t(bySaveIdx.at(tagTBL_KEY<int>(600)).m0[0]), 30);
  const auto& groups = manager.Table<tablepos::kDefAchievementsGroup>();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(int32_t(groups.at(tagTBL_KEY<int>(1)).value[1]), 500);
  EXPECT_EQ(int32_t(groups.at(tagTBL_KEY<int>(2)).value[0]), 2);
}

struct BadDump {
  const char* name;
  Bytes main;
  Bytes second;
  std::wstring reason;
};

Bytes WithByteFlipped(Bytes bytes, size_t index) {
  bytes[index] ^= 0x01;
  return bytes;
}

TEST(LoadDumpTest, MissingEmptyShortOrDamagedDumpsAreRefusedWithTheirReason) {
  const Bytes good = dumptest::EncodedFile(EmptyTables(kMainDumpTableCount));
  Bytes hugeCount = EmptyTables(kMainDumpTableCount);
  hugeCount[0] = 0xFF;
  hugeCount[1] = 0xFF;
  // The resource table (26th): one row of the 40 bytes a row takes at least,
  // key 5, number 5, "A", then a text of 12 characters of which 11 follow.
  Bytes textCut = EmptyTables(25);
  const Bytes resourceRow = vtest::HexBytes(
      "01 00 00 00  05 00 00 00  05 00 00 00  01 00 00 00 41 00  0C 00 00 00"
      "  61 00 62 00 63 00 64 00 65 00 66 00 67 00 68 00 69 00 6A 00 6B 00");
  textCut.insert(textCut.end(), resourceRow.begin(), resourceRow.end());
  const BadDump cases[] = {
      {"no main dump", {}, SecondDump(), L"TB.BIN cannot be read"},
      {"main dump with no content", dumptest::EncodedFile({}, 0), SecondDump(), L"TB.BIN holds no tables"},
      {"main dump cut inside its head", Bytes(good.begin(), good.begin() + 40), SecondDump(),
       L"TB.BIN cannot be read"},
      {"size block check changed", WithByteFlipped(good, 59), SecondDump(), L"TB.BIN cannot be read"},
      // The key XOR leaves its check as it is; the table reader finds the damage.
      {"stored count changed", WithByteFlipped(good, good.size() - 7), SecondDump(),
       L"TB.BIN: table 144 of 145 is cut short or damaged"},
      {"one table short", dumptest::EncodedFile(EmptyTables(kMainDumpTableCount - 1)), SecondDump(),
       L"TB.BIN: table 145 of 145 is cut short or damaged at byte 576"},
      {"first count beyond the bytes", dumptest::EncodedFile(hugeCount), SecondDump(),
       L"TB.BIN: table 1 of 145 is cut short or damaged"},
      {"a row of texts cut short", dumptest::EncodedFile(textCut), SecondDump(),
       L"TB.BIN: table 26 of 145 is cut short or damaged"},
      {"bytes after the last table", dumptest::EncodedFile(EmptyTables(kMainDumpTableCount + 1)), SecondDump(),
       L"TB.BIN: 4 bytes follow the last table"},
      {"no second dump", good, {}, L"TB2.BIN cannot be read"},
      {"second dump empty", good, dumptest::EncodedFile({}, 0), L"TB2.BIN holds no tables"},
  };
  for (const BadDump& c : cases) {
    SCOPED_TRACE(c.name);
    vtest::TempDir dir;
    if (!c.main.empty()) vtest::WriteFile(dir / "TB.BIN", AsText(c.main));
    if (!c.second.empty()) vtest::WriteFile(dir / "TB2.BIN", AsText(c.second));
    tabletest::TableLogCapture log;
    CTableDataManager manager;
    EXPECT_FALSE(manager.LoadDump(vtest::Wide(dir.Path() + "/")));
    EXPECT_TRUE(log.Saw(c.reason));
    EXPECT_FALSE(manager.IsLoaded());
  }
}

TEST(LoadDumpTest, FolderWithoutSeparatorNamesAnotherFile) {
  vtest::TempDir dir;
  WriteDump(dir, dumptest::EncodedFile(EmptyTables(kMainDumpTableCount)), SecondDump());
  CTableDataManager manager;
  const std::wstring folder = vtest::Wide(dir.Path() + "/");
  EXPECT_FALSE(manager.LoadDump(folder.substr(0, folder.size() - 1)));
}

}  // namespace
