#include "platform/win32/File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "testing/TempDir.h"

namespace win32 {
namespace {

using vtest::Wide;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override { vtest::WriteFile(m_dir / "Folder/Data.bin", "0123456789"); }

  std::wstring Path(const std::string& name) const { return Wide(m_dir.Path()) + L"\\" + Wide(name); }

  vtest::TempDir m_dir;
};

TEST_F(FileTest, ReadsAndSeeksAnExistingFileByAnyCase) {
  File file;
  ASSERT_EQ(file.Open(Path("folder\\DATA.BIN"), FileAccess::Read, FileCreation::OpenExisting), 0);
  EXPECT_EQ(file.Size(), 10);
  char buffer[8] = {};
  EXPECT_EQ(file.Seek(6, SeekOrigin::Begin), 6);
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 4);  // short only at the end
  EXPECT_EQ(std::string(buffer, 4), "6789");
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0);
  EXPECT_EQ(file.Seek(-3, SeekOrigin::End), 7);
  EXPECT_EQ(file.Seek(-8, SeekOrigin::Current), -1);  // before the start
  EXPECT_EQ(file.Seek(0, SeekOrigin::Current), 7);
  EXPECT_FALSE(file.Write("x", 1));
}

TEST_F(FileTest, ReportsFailuresToOpen) {
  File file;
  EXPECT_EQ(file.Open(Path("folder\\missing.bin"), FileAccess::Read, FileCreation::OpenExisting), ENOENT);
  EXPECT_EQ(file.Open(Path("nothere\\new.bin"), FileAccess::Write, FileCreation::CreateAlways), ENOENT);
  EXPECT_EQ(file.Open(Path("folder"), FileAccess::Read, FileCreation::OpenExisting), EISDIR);
  EXPECT_FALSE(file.IsOpen());
  char byte;
  EXPECT_EQ(file.Read(&byte, 1), -1);
  EXPECT_EQ(file.Size(), -1);
}

TEST_F(FileTest, CreationModesKeepOrEmptyTheFile) {
  File file;
  ASSERT_EQ(file.Open(Path("FOLDER\\data.bin"), FileAccess::ReadWrite, FileCreation::OpenAlways), 0);
  ASSERT_TRUE(file.Write("ab", 2));
  file.Close();
  EXPECT_EQ(vtest::ReadFile(m_dir / "Folder/Data.bin"), "ab23456789");

  ASSERT_EQ(file.Open(Path("folder\\data.bin"), FileAccess::Write, FileCreation::CreateAlways), 0);
  EXPECT_EQ(file.Size(), 0);
  ASSERT_TRUE(file.Write("new", 3));
  file.Close();
  EXPECT_EQ(vtest::ReadFile(m_dir / "Folder/Data.bin"), "new");

  ASSERT_EQ(file.Open(Path("folder\\Other.bin"), FileAccess::Write, FileCreation::CreateAlways), 0);
  file.Close();
  EXPECT_EQ(vtest::ReadFile(m_dir / "Folder/Other.bin"), "");
}

}  // namespace
}  // namespace win32
