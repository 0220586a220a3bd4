#include "platform/win32/FileFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/TempDir.h"

namespace win32 {
namespace {

class FileFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vtest::WriteFile(m_dir / "Pack/a.txt", "123");
    vtest::WriteFile(m_dir / "Pack/B.TXT", "");
    vtest::WriteFile(m_dir / "Pack/readme", "12345");
    vtest::WriteFile(m_dir / "Pack/Sub/c.txt", "1");
  }

  std::vector<FindData> List(const std::wstring& pattern) {
    std::vector<FindData> found;
    FileFinder finder;
    const std::wstring root(m_dir.Path().begin(), m_dir.Path().end());
    if (!finder.First(root + L"\\" + pattern)) return found;
    do found.push_back(finder.Current());
    while (finder.Next());
    return found;
  }

  static std::vector<std::wstring> Names(const std::vector<FindData>& entries) {
    std::vector<std::wstring> names;
    for (const FindData& entry : entries) names.push_back(entry.name);
    return names;
  }

  vtest::TempDir m_dir;
};

TEST_F(FileFinderTest, ListsMatchingEntriesIgnoringCase) {
  EXPECT_EQ(Names(List(L"PACK\\*.txt")), (std::vector<std::wstring>{L"B.TXT", L"a.txt"}));
  EXPECT_EQ(Names(List(L"pack/?.TXT")), (std::vector<std::wstring>{L"B.TXT", L"a.txt"}));
  EXPECT_EQ(Names(List(L"pack\\*.*")),
            (std::vector<std::wstring>{L".", L"..", L"B.TXT", L"Sub", L"a.txt", L"readme"}));
  EXPECT_EQ(Names(List(L"pack\\sub\\*")), (std::vector<std::wstring>{L".", L"..", L"c.txt"}));
}

TEST_F(FileFinderTest, GivesKindAndSize) {
  const std::vector<FindData> entries = List(L"pack\\*.*");
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_TRUE(entries[3].directory);  // Sub
  EXPECT_EQ(entries[3].size, 0u);
  EXPECT_FALSE(entries[5].directory);  // readme
  EXPECT_EQ(entries[5].size, 5u);
}

TEST_F(FileFinderTest, FailsWhenNothingCanBeListed) {
  FileFinder finder;
  EXPECT_TRUE(List(L"pack\\*.bin").empty());
  EXPECT_TRUE(List(L"missing\\*.*").empty());
  EXPECT_TRUE(List(L"pack\\").empty());
  EXPECT_FALSE(finder.Next());
}

}  // namespace
}  // namespace win32
