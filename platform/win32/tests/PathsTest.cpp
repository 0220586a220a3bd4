/*
 * Checks how Windows-style paths are matched, ignoring case, to the real names on a case-sensitive
 * file system. The fixture builds a small tree in a temporary directory and makes that the working
 * directory, so the case tables can hold relative paths and compare them with the exact spelling
 * on disk. ResolveExistingPath needs the whole path to exist, while ResolvePathForCreate lets the
 * last name be missing but not a directory before it.
 */
#include "platform/win32/Paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/win32/Utf8.h"
#include "testing/TempDir.h"

namespace win32 {
namespace {

// Runs each case relative to a fresh tree, as the program runs relative to
// its working directory.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // Saved before the chdir below, so that TearDown can leave the tree before m_dir is destroyed:
    // members are destroyed after TearDown has run.
    m_previous = previous;
    vtest::WriteFile(m_dir / "Data/Sub/File.TXT", "f");
    // These two names differ only in the case of one letter. 'B' (0x42) sorts before 'b' (0x62),
    // which is why BOTH.TXT resolves to Both.txt.
    vtest::WriteFile(m_dir / "Data/both.txt", "lower");
    vtest::WriteFile(m_dir / "Data/Both.txt", "mixed");
    vtest::WriteFile(m_dir / "\xC3\x84rger.txt", "a");  // "Ärger.txt"
    ASSERT_EQ(chdir(m_dir.Path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(m_previous.c_str()), 0); }

  vtest::TempDir m_dir;
  std::string m_previous;
};

struct Case {
  const wchar_t* path;
  std::optional<std::string> expected;
};

TEST_F(PathsTest, ResolvesExistingNamesIgnoringCase) {
  const Case cases[] = {
      {L"Data\\Sub\\File.TXT", "Data/Sub/File.TXT"},
      {L"data\\sub\\file.txt", "Data/Sub/File.TXT"},
      {L"DATA/SUB/FILE.TXT", "Data/Sub/File.TXT"},
      {L"data\\\\sub\\file.txt", "Data/Sub/File.TXT"},
      {L"data\\sub\\", "Data/Sub"},
      {L".\\data\\..\\DATA\\sub", "./Data/../Data/Sub"},
      {L"data\\both.txt", "Data/both.txt"},  // exact name wins over a case variant
      {L"data\\Both.txt", "Data/Both.txt"},
      {L"data\\BOTH.TXT", "Data/Both.txt"},  // no exact name: first in byte order
      {L"\u00E4RGER.txt", "\xC3\x84rger.txt"},
      {L"data\\missing.txt", std::nullopt},
      {L"nothere\\file.txt", std::nullopt},
      {L"data\\sub\\file.txt\\x", std::nullopt},
      {L"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveExistingPath(c.path), c.expected) << ToUtf8(c.path);
  }
}

TEST_F(PathsTest, ResolvesAbsolutePaths) {
  const std::wstring root(m_dir.Path().begin(), m_dir.Path().end());
  EXPECT_EQ(ResolveExistingPath(root + L"\\DATA\\sub\\file.txt"), m_dir / "Data/Sub/File.TXT");
}

TEST_F(PathsTest, ResolvesNamesForCreation) {
  // A trailing separator leaves no name to create, so "data\" gives nullopt here although the
  // directory exists.
  const Case cases[] = {
      {L"data\\SUB\\new.txt", "Data/Sub/new.txt"},
      {L"data\\sub\\FILE.txt", "Data/Sub/File.TXT"},  // an existing file keeps its name
      {L"New.txt", "New.txt"},
      {L"missing\\new.txt", std::nullopt},
      {L"data\\sub\\file.txt\\new.txt", std::nullopt},
      {L"data\\", std::nullopt},
      {L"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvePathForCreate(c.path), c.expected) << ToUtf8(c.path);
  }
}

}  // namespace
}  // namespace win32
