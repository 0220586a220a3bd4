/*
 * Checks file streams on real files in a temporary folder: buffering, seeking, sizes,
 * Windows-style paths and folder creation. Small derived classes expose or set the protected
 * state, so that the tests can tell a buffered read from a disk read. The last part replaces the
 * static file functions with recording hooks. Hooks and switches are shared by the whole process,
 * so each test that sets them must put them back.
 */
#include "engine/system/NiFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/tests/EngineMemoryTest.h"
#include "testing/TempDir.h"

namespace {

// Shows the read buffer and the C stream's position.
class InspectedFile : public NiFile {
 public:
  using NiFile::NiFile;
  unsigned int Held() const { return m_uiBufferReadSize; }
  unsigned int BufferPos() const { return m_uiPos; }
  // Where the C library stands, which runs ahead of GetPosition while the buffer holds unread
  // bytes.
  long DiskPos() const { return std::ftell(m_pFile); }
};

// Opens the folder itself, as a derived file of the program does.
class HandOpenedFile : public NiFile {
 public:
  // Sets the good flag itself, so a folder that std::fopen accepts counts as open here.
  explicit HandOpenedFile(const std::string& path) {
    m_pFile = std::fopen(path.c_str(), "rb");
    m_bGood = m_pFile != nullptr;
  }
};

// gtest builds a new fixture for each test, so every test gets its own folder and engine memory.
// Files made on the stack close before TearDown stops that memory.
class NiFileTest : public EngineMemoryTest {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = m_dir / name;
    vtest::WriteFile(path, bytes);
    return path;
  }
  vtest::TempDir m_dir;
};

TEST_F(NiFileTest, ReadsLargerThanTheBufferGoStraightToDisk) {
  std::string path = Write("f.bin", "0123456789");
  InspectedFile direct(path.c_str(), NiFile::READ_ONLY, 4);
  char out[8] = {};
  // Five bytes exceed the buffer of 4, so nothing is left held.
  EXPECT_EQ(direct.ReadArray(out, 5), 5u);
  EXPECT_STREQ(out, "01234");
  EXPECT_EQ(direct.Held(), 0u);

  InspectedFile buffered(path.c_str(), NiFile::READ_ONLY, 4);
  char three[4] = {};
  EXPECT_EQ(buffered.ReadArray(three, 3), 3u);
  EXPECT_STREQ(three, "012");
  // Asking for 3 bytes fills the whole buffer: the disk is at 4 while the caller is at 3.
  EXPECT_EQ(buffered.Held(), 4u);
  EXPECT_EQ(buffered.DiskPos(), 4);

  buffered.Seek(-2);  // inside the buffer: the disk is not touched
  EXPECT_EQ(buffered.DiskPos(), 4);
  EXPECT_EQ(buffered.GetPosition(), 1u);
  char two[3] = {};
  EXPECT_EQ(buffered.ReadArray(two, 2), 2u);
  EXPECT_STREQ(two, "12");

  // From position 3 the target is 7. The disk already stands at 4, one unread byte ahead, so it
  // must move by 3 and not by 4.
  buffered.Seek(4);  // beyond the buffer: the unread byte is accounted for
  EXPECT_EQ(buffered.GetPosition(), 7u);
  char last[4] = {};
  EXPECT_EQ(buffered.ReadArray(last, 3), 3u);
  EXPECT_STREQ(last, "789");
  EXPECT_EQ(buffered.ReadArray(last, 1), 0u);
}

TEST_F(NiFileTest, SeeksFromEachOriginAndReportsTheSize) {
  std::string path = Write("f.bin", "abcdefgh");
  NiFile file(path.c_str(), NiFile::READ_ONLY, 32768);
  EXPECT_EQ(file.GetFileSize(), 8u);
  char c = 0;
  // Two back from the end of 8 bytes is offset 6, the 'g'.
  file.Seek(-2, SEEK_END);
  file.ReadArray(&c, 1);
  EXPECT_EQ(c, 'g');
  file.Seek(1, SEEK_SET);
  file.ReadArray(&c, 1);
  EXPECT_EQ(c, 'b');
  // Asking for the size in the middle of reading must not move the position; the next byte is
  // still 'c'.
  EXPECT_EQ(file.GetFileSize(), 8u);
  file.ReadArray(&c, 1);
  EXPECT_EQ(c, 'c');
  // An unknown origin must not mark the file bad.
  file.Seek(0, 7);  // no such origin
  EXPECT_TRUE(file.IsGood());
}

TEST_F(NiFileTest, WritesThroughTheBuffer) {
  std::string path = m_dir / "out.bin";
  {
    // The inner block destroys the file before it is read back, by which time the buffered bytes
    // must be on disk.
    NiFile file(path.c_str(), NiFile::WRITE_ONLY, 4);
    file.WriteArray("ab", 2);
    file.WriteArray("cdefghij", 8);  // fills the buffer, then straight to disk
    file.WriteArray("k", 1);
    // Swapped on a little-endian host, the value is stored high byte first, as 01 02.
    const uint16_t value = 0x0102;
    file.SetEndianSwap(true);
    file.WriteArray(&value, 1);
    // 2 + 8 + 1 + 2 bytes, counted whether they are still buffered or already on disk.
    EXPECT_EQ(file.GetPosition(), 13u);
  }
  EXPECT_EQ(vtest::ReadFile(path), std::string("abcdefghijk\x01\x02", 13));
  {
    // A buffer size of 0 must still write.
    NiFile file(path.c_str(), NiFile::APPEND_ONLY, 0);
    file.PutString("!");
  }
  EXPECT_EQ(vtest::ReadFile(path).back(), '!');
}

TEST_F(NiFileTest, AFileThatDidNotOpenMovesNothing) {
  std::string path = m_dir / "missing.bin";
  // The constructor gives an object that is not good, whereas GetFile returns null for the same
  // path.
  NiFile file(path.c_str(), NiFile::READ_ONLY, 16);
  EXPECT_FALSE(file.IsGood());
  char c;
  EXPECT_EQ(file.ReadArray(&c, 1), 0u);
  EXPECT_EQ(file.WriteArray(&c, 1), 0u);
  EXPECT_EQ(file.GetFileSize(), 0u);
  EXPECT_EQ(NiFile::GetFile(path.c_str(), NiFile::READ_ONLY, 16), nullptr);
  EXPECT_FALSE(NiFile::Access(path.c_str(), NiFile::READ_ONLY));
  EXPECT_EQ(NiFile::GetFileSizeOfPath(path.c_str()), 0u);
}

// Read as a file, a folder seeks to an end of 2^63 - 1 on ext4: cut to
// 32 bits, that size had the scene reader ask for 4 GiB.
TEST_F(NiFileTest, AFolderIsNotAFile) {
  const std::string folder = m_dir / "maps";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  NiFile file(folder.c_str(), NiFile::READ_ONLY, 16);
  EXPECT_FALSE(file.IsGood());
  EXPECT_EQ(file.GetFileSize(), 0u);
  EXPECT_EQ(NiFile::GetFile(folder.c_str(), NiFile::READ_ONLY, 16), nullptr);
  EXPECT_FALSE(NiFile::FileExists(folder.c_str()));
  EXPECT_EQ(NiFile::GetFileSizeOfPath(folder.c_str()), 0u);
  // This object skips the check made on opening, so GetFileSize has to recognise the folder by
  // itself.
  HandOpenedFile opened(folder);
  ASSERT_TRUE(opened.IsGood()) << "the C library opens folders for reading";
  EXPECT_EQ(opened.GetFileSize(), 0u);
}

// A size of 2^32 + 3 cut to 32 bits would read as 3; it is reported as 0 instead, though the file
// still opens. UINT32_MAX is the largest size that can be returned.
TEST_F(NiFileTest, ASizePastThirtyTwoBitsIsNotCutShort) {
  const std::string path = Write("huge.bin", "");
  std::filesystem::resize_file(path, (uint64_t{1} << 32) + 3);  // sparse: no disk used
  NiFile file(path.c_str(), NiFile::READ_ONLY, 16);
  ASSERT_TRUE(file.IsGood());
  EXPECT_EQ(file.GetFileSize(), 0u);
  EXPECT_EQ(NiFile::GetFileSizeOfPath(path.c_str()), 0u);
  std::filesystem::resize_file(path, UINT32_MAX);
  // The same open file reports its new length, so the size is not fixed at opening.
  EXPECT_EQ(file.GetFileSize(), UINT32_MAX);
  EXPECT_EQ(NiFile::GetFileSizeOfPath(path.c_str()), UINT32_MAX);
}

TEST_F(NiFileTest, WindowsPathsReachTheDisk) {
  std::string path = Write("Sub/File.bin", "xyz");
  // Both the separators and the letter case differ from the name on disk, "Sub/File.bin".
  std::string windows = m_dir.Path() + "\\sub\\FILE.BIN";
  NiFile* file = NiFile::GetFile(windows.c_str(), NiFile::READ_ONLY, 32768);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetFileSize(), 3u);
  // GetFile hands the object to the caller, who deletes it.
  delete file;
  EXPECT_EQ(NiFile::GetFileSizeOfPath(windows.c_str()), 3u);
  EXPECT_TRUE(NiFile::FileExists(windows.c_str()));

  // Into a folder that does not exist: no file named after the whole path
  // appears in the working directory.
  std::string missing = m_dir.Path() + "\\Missing\\New.bin";
  // Opening for writing does not create the missing folder.
  EXPECT_EQ(NiFile::GetFile(missing.c_str(), NiFile::WRITE_ONLY, 32768), nullptr);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(NiFileTest, CreatesMissingFolders) {
  // Both kinds of separator in one path must work.
  std::string nested = m_dir.Path() + "\\a\\b/c";
  EXPECT_FALSE(NiFile::DirectoryExists(nested.c_str()));
  EXPECT_TRUE(NiFile::CreateDirectoryRecursive(nested.c_str()));
  EXPECT_TRUE(NiFile::DirectoryExists((m_dir / "a/b/c").c_str()));
  // A folder that already exists counts as success.
  EXPECT_TRUE(NiFile::CreateDirectoryRecursive(nested.c_str()));
  // 300 characters exceed the 255 bytes that common Linux file systems allow for one name, so
  // creation fails.
  EXPECT_FALSE(NiFile::CreateDirectoryRecursive((m_dir.Path() + "/" + std::string(300, 'x')).c_str()));
}

// Hooks that serve one in-memory name and record what was asked.
std::vector<std::string> g_asked;

// Good without a disk file behind it; the test recognises it by its type.
class HookedFile : public NiFile {
 public:
  HookedFile() { m_bGood = true; }
};

// Passes ownership of the new file on through GetFile. The null for other names must reach the
// caller too.
NiFile* CreateHooked(const char* path, NiFile::OpenMode, unsigned int) {
  g_asked.push_back(std::string("create ") + path);
  return std::string(path) == "pack\\a.nif" ? new HookedFile : nullptr;
}
bool AccessHooked(const char* path, NiFile::OpenMode) {
  g_asked.push_back(std::string("access ") + path);
  return true;
}
bool ExistsHooked(const char* path) {
  g_asked.push_back(std::string("exists ") + path);
  return false;
}
bool CreateDirectoryHooked(const char* path) {
  g_asked.push_back(std::string("mkdir ") + path);
  return true;
}
// Only "x" exists, so creating "x\y" has one folder to skip and one to make.
bool DirectoryExistsHooked(const char* path) {
  g_asked.push_back(std::string("dir ") + path);
  return std::string(path) == "x";
}

TEST_F(NiFileTest, HooksReplaceTheDefaultsUntilReset) {
  // The record is global and may hold entries from an earlier run of the test.
  g_asked.clear();
  NiFile::SetFileCreateFunc(&CreateHooked);
  NiFile::SetFileAccessFunc(&AccessHooked);
  NiFile::SetFileExistsFunc(&ExistsHooked);
  NiFile::SetCreateDirectoryFunc(&CreateDirectoryHooked);
  NiFile::SetDirectoryExistsFunc(&DirectoryExistsHooked);

  NiFile* file = NiFile::GetFile("pack\\a.nif", NiFile::READ_ONLY, 32768);
  EXPECT_NE(dynamic_cast<HookedFile*>(file), nullptr);
  delete file;
  EXPECT_EQ(NiFile::GetFile("other", NiFile::READ_ONLY, 32768), nullptr);
  EXPECT_TRUE(NiFile::Access("a", NiFile::WRITE_ONLY));
  EXPECT_FALSE(NiFile::FileExists("b"));
  EXPECT_TRUE(NiFile::CreateDirectoryRecursive("x\\y"));
  // The last four entries come from the one recursive call: the whole path is asked for and is
  // missing, then the walk from the top finds "x", misses "x\y" and creates it.
  const std::vector<std::string> expected = {"create pack\\a.nif", "create other", "access a", "exists b",
                                             "dir x\\y", "dir x", "dir x\\y", "mkdir x\\y"};
  EXPECT_EQ(g_asked, expected);

  // Null brings back the built-in function.
  NiFile::SetFileCreateFunc(nullptr);
  NiFile::SetFileAccessFunc(nullptr);
  NiFile::SetFileExistsFunc(nullptr);
  NiFile::SetCreateDirectoryFunc(nullptr);
  NiFile::SetDirectoryExistsFunc(nullptr);
  g_asked.clear();
  EXPECT_EQ(NiFile::GetFile("pack\\a.nif", NiFile::READ_ONLY, 32768), nullptr);
  EXPECT_TRUE(NiFile::DirectoryExists(m_dir.Path().c_str()));
  // An empty record shows that the two calls above went past the hooks.
  EXPECT_TRUE(g_asked.empty());
}

// The switch must start off and is turned off again at the end, since it outlives the test.
TEST(NiFileSwitch, EndianSwapRefusal) {
  EXPECT_FALSE(NiFile::GetEndianSwapRefused());
  NiFile::SetEndianSwapRefused(true);
  EXPECT_TRUE(NiFile::GetEndianSwapRefused());
  NiFile::SetEndianSwapRefused(false);
}

}  // namespace
