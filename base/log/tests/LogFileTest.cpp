#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/log/QdXLogStream_File.h"
#include "base/log/QdXLogStream_FileMM.h"
#include "base/log/tests/LogTestSupport.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;

std::set<std::string> FileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The written part of a memory-mapped log: up to its terminating zero.
std::string WrittenPart(const std::string& path) {
  const std::string bytes = vtest::ReadFile(path);
  return bytes.substr(0, bytes.find('\0') + 1);
}

TEST(LogFileTest, PlainFileNameAndBytes) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  Kt::QdXLogStream_File file;
  // The folder and its missing parents are made at the first write.
  ASSERT_EQ(file.Setup(L"client", Wide(dir / "Log/sub"), "", 100000), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "Log"));
  ASSERT_TRUE(file.Write(L"LV-03,09:05:07,first", 3));
  ASSERT_TRUE(file.Write(L"second", 0));
  file.Close();
  EXPECT_EQ(FileNames(dir / "Log/sub"), std::set<std::string>{"client_230114_090507.txt"});
  // Line feeds alone, no carriage returns.
  EXPECT_EQ(vtest::ReadFile(dir / "Log/sub/client_230114_090507.txt"), "LV-03,09:05:07,first\nsecond\n");

  // Opening the same name again, within the same second, appends.
  ASSERT_TRUE(file.Write(L"third", 0));
  file.Close();
  EXPECT_EQ(vtest::ReadFile(dir / "Log/sub/client_230114_090507.txt"), "LV-03,09:05:07,first\nsecond\nthird\n");
}

TEST(LogFileTest, PlainFileEncoding) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  struct Case {
    std::string locale, bytes;
  };
  const Case cases[] = {
      {"", "caf\xC3\xA9\n"},                   // the program's code page, UTF-8
      {"kor", "caf\xC3\xA9\n"},                // no such locale here: the same
      {"C", "caf?\n"},                         // a locale without the letter
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::wstring name = L"enc" + std::to_wstring(n++);
    Kt::QdXLogStream_File file;
    ASSERT_EQ(file.Setup(name, Wide(dir.Path()), c.locale, 10), 0);
    ASSERT_TRUE(file.Write(L"caf\u00E9", 0));
    file.Close();
    EXPECT_EQ(vtest::ReadFile(dir / (std::string(name.begin(), name.end()) + "_230114_090507.txt")), c.bytes)
        << c.locale;
  }
}

TEST(LogFileTest, NewFileAtDayChangeAndAfterTheLineLimit) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 12, 31, 23, 59, 58);
  Kt::QdXLogStream_File file;
  ASSERT_EQ(file.Setup(L"net", Wide(dir.Path()), "", 2), 0);
  ASSERT_TRUE(file.Write(L"a", 0));
  ASSERT_TRUE(file.Write(L"b", 0));
  // The third line passes the limit of two; the next file opens right after it.
  clock.Set(2023, 12, 31, 23, 59, 59);
  ASSERT_TRUE(file.Write(L"c", 0));
  ASSERT_TRUE(file.Write(L"d", 0));
  // A new day starts a new file at once.
  clock.Set(2024, 1, 1, 0, 0, 1);
  ASSERT_TRUE(file.Write(L"e", 0));
  file.Close();
  EXPECT_EQ(vtest::ReadFile(dir / "net_231231_235958.txt"), "a\nb\nc\n");
  EXPECT_EQ(vtest::ReadFile(dir / "net_231231_235959.txt"), "d\n");
  EXPECT_EQ(vtest::ReadFile(dir / "net_240101_000001.txt"), "e\n");
  EXPECT_EQ(FileNames(dir.Path()).size(), 3u);
}

TEST(LogFileTest, UnwritableFolderFailsAndIsRetried) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  vtest::WriteFile(dir / "blocked", "a file where the folder should be");
  Kt::QdXLogStream_File file;
  ASSERT_EQ(file.Setup(L"client", Wide(dir / "blocked"), "", 10), 0);
  EXPECT_FALSE(file.Write(L"lost", 0));
  std::filesystem::remove(dir / "blocked");
  EXPECT_TRUE(file.Write(L"kept", 0));
  file.Close();
  EXPECT_EQ(vtest::ReadFile(dir / "blocked/client_230114_090507.txt"), "kept\n");
}

// The name comes from the program's own log set-up and is taken as given:
// one that holds a separator names a file below the folder.
TEST(LogFileTest, LogNamesAreTakenAsGiven) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  std::filesystem::create_directories(dir / "Log/net");
  Kt::QdXLogStream_File file;
  Kt::QdXLogStream_FileMM mapped;
  ASSERT_EQ(file.Setup(L"net/plain", Wide(dir / "Log"), "", 10), 0);
  ASSERT_EQ(mapped.Setup(L"net/mapped", Wide(dir / "Log"), 10), 0);
  ASSERT_TRUE(file.Write(L"p", 0));
  ASSERT_TRUE(mapped.Write(L"m", 0));
  file.Close();
  mapped.Close();
  EXPECT_EQ(vtest::ReadFile(dir / "Log/net/plain_230114_090507.txt"), "p\n");
  EXPECT_EQ(WrittenPart(dir / "Log/net/mapped_230114_090507.txt"), std::string("m\n\0", 3));
}

TEST(LogFileTest, MappedFileBytes) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  Kt::QdXLogStream_FileMM file;
  ASSERT_EQ(file.Setup(L"client", Wide(dir / "Log"), 100000), 0);
  ASSERT_TRUE(file.Write(L"a", 0));
  ASSERT_TRUE(file.Write(L"b\u00E9", 0));
  file.Close();
  const std::string bytes = vtest::ReadFile(dir / "Log/client_230114_090507.txt");
  // The lines, each with a line feed, one zero byte, and zeros to the end of
  // the first growth step.
  EXPECT_EQ(bytes.size(), 0x8000u);
  EXPECT_EQ(bytes.substr(0, 7), std::string("a\nb\xC3\xA9\n\0", 7));
  EXPECT_EQ(bytes.find_first_not_of('\0', 7), std::string::npos);
}

// Reopening within the same second, after the line limit or after a close,
// gives the same file name; its lines stay.
TEST(LogFileTest, MappedFileReopenedWithinTheSecondKeepsItsLines) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  Kt::QdXLogStream_FileMM file;
  ASSERT_EQ(file.Setup(L"client", Wide(dir.Path()), 1), 0);
  ASSERT_TRUE(file.Write(L"a", 0));
  ASSERT_TRUE(file.Write(L"b", 0));  // passes the limit: reopened
  ASSERT_TRUE(file.Write(L"c", 0));
  file.Close();
  ASSERT_TRUE(file.Write(L"d", 0));
  file.Close();
  EXPECT_EQ(WrittenPart(dir / "client_230114_090507.txt"), std::string("a\nb\nc\nd\n\0", 9));

  clock.Set(2023, 1, 15, 0, 0, 0);
  ASSERT_TRUE(file.Write(L"e", 0));
  file.Close();
  EXPECT_EQ(WrittenPart(dir / "client_230115_000000.txt"), std::string("e\n\0", 3));
}

TEST(LogFileTest, MappedFileGrowsInSteps) {
  vtest::TempDir dir;
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  Kt::QdXLogStream_FileMM file;
  ASSERT_EQ(file.Setup(L"big", Wide(dir.Path()), 100000), 0);
  const std::wstring line(999, L'x');  // 1000 bytes with its line feed
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(file.Write(line, 0));
  file.Close();
  const std::string bytes = vtest::ReadFile(dir / "big_230114_090507.txt");
  EXPECT_EQ(bytes.size(), 0x10000u);
  EXPECT_EQ(bytes.find('\0'), 40000u);
  EXPECT_EQ(bytes.substr(39000, 1000), std::string(999, 'x') + "\n");
}

}  // namespace
