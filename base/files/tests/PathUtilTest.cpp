/*
 * Checks the path helpers: making the folders of a path, adding and removing an end separator, and
 * splitting a path into its parts. MakeFolders is tested on a real temporary folder, whose
 * contents are read back after each call through the file finder. The other helpers work on
 * strings alone and run through tables of cases.
 */
#include "base/files/PathUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/FileFinder.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;

// Names in the folder, "." and ".." left out.
std::vector<std::wstring> FolderList(const std::string& folder) {
  std::vector<std::wstring> names;
  win32::FileFinder finder;
  // A search that finds nothing leaves the list empty. Folders get a backslash at the end, so a
  // file made by mistake in place of a folder would not compare equal.
  for (bool more = finder.First(Wide(folder) + L"\\*.*"); more; more = finder.Next()) {
    const win32::FindData& entry = finder.Current();
    if (entry.name == L"." || entry.name == L"..") continue;
    names.push_back(entry.name + (entry.directory ? L"\\" : L""));
  }
  return names;
}

TEST(PathUtilTest, MakeFoldersCreatesEveryFolderBeforeTheLastName) {
  vtest::TempDir dir;
  const std::wstring root = Wide(dir.Path());
  // Both kinds of separator are mixed here. The last name, a.txt, has no separator after it, so it
  // is neither made as a folder nor created as a file.
  Kt::MakeFolders(root + L"/Log\\2023\\a.txt");
  EXPECT_EQ(FolderList(dir.Path()), std::vector<std::wstring>{L"Log\\"});
  EXPECT_EQ(FolderList(dir / "Log"), std::vector<std::wstring>{L"2023\\"});
  EXPECT_TRUE(FolderList(dir / "Log/2023").empty());

  // Existing folders are matched without regard to case; a folder path ends
  // with its separator.
  Kt::MakeFolders(root + L"\\LOG\\2023\\Deep\\");
  EXPECT_EQ(FolderList(dir.Path()), std::vector<std::wstring>{L"Log\\"});
  EXPECT_EQ(FolderList(dir / "Log/2023"), std::vector<std::wstring>{L"Deep\\"});

  // A drive prefix is no folder to make.
  Kt::MakeFolders(root + L"\\C:\\x");
  EXPECT_EQ(FolderList(dir.Path()), std::vector<std::wstring>{L"Log\\"});
}

TEST(PathUtilTest, TrailingSeparators) {
  struct Case {
    std::string path, added, removed;
  };
  // Both functions also turn forward slashes into backslashes. Adding leaves an empty path empty
  // and does not double a separator that is there; removing takes off one at most, so "a//"
  // becomes "a\".
  const Case cases[] = {
      {"", "", ""},
      {"a/b", "a\\b\\", "a\\b"},
      {"a\\b\\", "a\\b\\", "a\\b"},
      {"a//", "a\\\\", "a\\"},
      {"\\", "\\", ""},
  };
  // Each case runs through the narrow and the wide overload, which must agree.
  for (const Case& c : cases) {
    std::string narrow = c.path;
    Kt::AddTrailingBackslash(narrow);
    EXPECT_EQ(narrow, c.added) << c.path;
    narrow = c.path;
    Kt::RemoveTrailingBackslash(narrow);
    EXPECT_EQ(narrow, c.removed) << c.path;

    std::wstring wide = Wide(c.path);
    Kt::AddTrailingBackslash(wide);
    EXPECT_EQ(wide, Wide(c.added)) << c.path;
    wide = Wide(c.path);
    Kt::RemoveTrailingBackslash(wide);
    EXPECT_EQ(wide, Wide(c.removed)) << c.path;
  }
  std::string narrow = "./a/b";
  Kt::ToBackslashes(narrow);
  EXPECT_EQ(narrow, ".\\a\\b");
}

TEST(PathUtilTest, SplitPath) {
  struct Case {
    std::wstring path, folder, file;
  };
  // The folder keeps its last separator, so folder and file joined give the path again, with
  // backslashes. A colon ends the folder too: "C:file.dat" splits into "C:" and "file.dat".
  const Case cases[] = {
      {L"./Log/client.txt", L".\\Log\\", L"client.txt"},
      {L"xml\\", L"xml\\", L""},
      {L"C:file.dat", L"C:", L"file.dat"},
      {L"C:\\file.dat", L"C:\\", L"file.dat"},
      {L"file.dat", L"", L"file.dat"},
      {L"", L"", L""},
  };
  for (const Case& c : cases) {
    // The stale texts show that both results are overwritten even when the answer is empty.
    std::wstring folder = L"stale", file = L"stale";
    Kt::SplitPath(c.path, folder, file);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(file, c.file) << c.path;
  }
}

TEST(PathUtilTest, LastFolderNameAndParent) {
  struct Case {
    std::wstring path, name, parent;
  };
  // One separator at the end is ignored before the last name is taken. A name counts only with a
  // separator or colon before it: "xml\" gives no name and has "xml" as its parent, while "C:xml\"
  // gives "xml" and "C:".
  const Case cases[] = {
      {L".\\xml\\", L"xml", L"."},
      {L"./data/xml", L"xml", L".\\data"},
      {L"xml\\", L"", L"xml"},
      {L"C:xml\\", L"xml", L"C:"},
      {L"a/xml/b/xml/", L"xml", L"a\\xml\\b"},
      {L"\\", L"", L""},
      {L"", L"", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kt::LastFolderName(c.path), c.name) << c.path;
    EXPECT_EQ(Kt::ParentFolder(c.path), c.parent) << c.path;
  }
}

}  // namespace
