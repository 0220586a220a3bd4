/*
 * Checks reading, writing, removing, renaming and digesting whole files in a temporary folder.
 * Each test sets files up on disk, calls the functions with wide paths and then looks at the disk
 * or the returned bytes. Paths often differ from the real names in case and separators, since
 * existing names are to be found all the same. Failures matter as much as successes: a failed read
 * leaves no bytes behind, and a failed write leaves the old file as it was.
 */
#include "base/files/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/files/FileDigest.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using vtest::Bytes;

using vtest::Wide;


TEST(WholeFileTest, ReadsWholeFiles) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "Data/file.bin", std::string("\x01\x00\x02", 3));
  vtest::WriteFile(dir / "empty.bin", "");
  // The stale byte shows that the buffer is replaced and not appended to.
  Bytes out = {9};
  ASSERT_TRUE(Kt::ReadWholeFile(Wide(dir / "data\\FILE.bin"), out));
  EXPECT_EQ(out, (Bytes{1, 0, 2}));
  EXPECT_EQ(Kt::GetFileLength(Wide(dir / "Data/file.bin")), 3u);

  ASSERT_TRUE(Kt::ReadWholeFile(Wide(dir / "empty.bin"), out));
  EXPECT_TRUE(out.empty());

  out = {9};
  EXPECT_FALSE(Kt::ReadWholeFile(Wide(dir / "missing.bin"), out));
  EXPECT_TRUE(out.empty());
  // A missing file has length 0, just as an empty one has, so the length cannot tell the two
  // apart; ReadWholeFile can.
  EXPECT_EQ(Kt::GetFileLength(Wide(dir / "missing.bin")), 0u);
  EXPECT_FALSE(Kt::ReadWholeFile(Wide(dir / "Data"), out));
}

// A file whose size is reported as 0 but which holds bytes cannot be read
// whole: taking nothing would be a short read.
TEST(WholeFileTest, SizeThatDoesNotMatchTheBytesIsAnError) {
  Bytes out;
  // The proc file system reports size 0 for this file although reading it yields text.
  ASSERT_EQ(Kt::GetFileLength(L"/proc/self/status"), 0u);
  EXPECT_FALSE(Kt::ReadWholeFile(L"/proc/self/status", out));
  EXPECT_TRUE(out.empty());
}

TEST(WholeFileTest, WritesReplaceTheWholeFile) {
  vtest::TempDir dir;
  const std::wstring path = Wide(dir / "Cache\\sub\\rank.dat");
  // The last argument says whether missing folders are made. With false the write fails; with
  // true, on the next line, Cache and sub are created.
  EXPECT_FALSE(Kt::WriteWholeFile(path, vtest::TextBytes("abc"), false));  // no folder
  ASSERT_TRUE(Kt::WriteWholeFile(path, vtest::TextBytes("a longer first text"), true));
  // The path in other case reaches the same file, and the shorter text leaves no tail of the
  // longer one.
  ASSERT_TRUE(Kt::WriteWholeFile(Wide(dir / "CACHE/Sub/RANK.DAT"), vtest::TextBytes("short"), false));
  EXPECT_EQ(vtest::ReadFile(dir / "Cache/sub/rank.dat"), "short");

  // Writing nothing is refused, be it an empty buffer, a null pointer or a length of 0, so a file
  // cannot be emptied this way.
  EXPECT_FALSE(Kt::WriteWholeFile(path, Bytes{}, false));
  EXPECT_FALSE(Kt::WriteWholeFile(path, nullptr, 3, false));
  EXPECT_FALSE(Kt::WriteWholeFile(path, vtest::TextBytes("x").data(), 0, false));
  EXPECT_EQ(vtest::ReadFile(dir / "Cache/sub/rank.dat"), "short");
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Cache/sub"), {}), 1);
}

TEST(WholeFileTest, FailedWriteKeepsTheOldFile) {
  vtest::TempDir dir;
  const std::wstring path = Wide(dir / "options.dat");
  ASSERT_TRUE(Kt::WriteWholeFile(path, vtest::TextBytes("good"), false));
  // The temporary file cannot be made where a folder of its name stands.
  std::filesystem::create_directory(dir / "options.dat.tmp");
  // The new bytes go to the path with .tmp added first, so a failure there comes before the old
  // file is touched.
  EXPECT_FALSE(Kt::WriteWholeFile(path, vtest::TextBytes("new bytes"), false));
  EXPECT_EQ(vtest::ReadFile(dir / "options.dat"), "good");
  // Nor can a folder be replaced by a file.
  std::filesystem::create_directory(dir / "folder");
  EXPECT_FALSE(Kt::WriteWholeFile(Wide(dir / "folder"), vtest::TextBytes("x"), false));
}

TEST(WholeFileTest, FileDigests) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "abc.txt", "abc");
  vtest::WriteFile(dir / "empty.txt", "");
  // Nine bytes make one whole 8-byte word, with value 1 in little-endian order, and one byte left
  // over with its top bit set.
  vtest::WriteFile(dir / "words.bin", std::string("\x01\0\0\0\0\0\0\0\x80", 9));

  uint8_t digest[Kt::kSha256DigestLength];
  ASSERT_TRUE(Kt::FileSHA256(Wide(dir / "abc.txt"), digest));
  const uint8_t abc[] = {0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea, 0x41, 0x41, 0x40,
                         0xde, 0x5d, 0xae, 0x22, 0x23, 0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17,
                         0x7a, 0x9c, 0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad};
  EXPECT_EQ(Bytes(digest, digest + 32), Bytes(abc, abc + 32));
  // An empty file counts as a failure for SHA-256, whereas the checksum below accepts it and gives
  // 0.
  EXPECT_FALSE(Kt::FileSHA256(Wide(dir / "empty.txt"), digest));
  EXPECT_FALSE(Kt::FileSHA256(Wide(dir / "missing.txt"), digest));
  EXPECT_FALSE(Kt::FileSHA256(Wide(dir / "abc.txt"), nullptr));

  // The start value 7 shows that the sum is set afresh and not carried on from what the caller
  // had.
  uint64_t sum = 7;
  ASSERT_TRUE(Kt::FileChecksum64(Wide(dir / "empty.txt"), sum));
  EXPECT_EQ(sum, 0u);
  ASSERT_TRUE(Kt::FileChecksum64(Wide(dir / "words.bin"), sum));
  EXPECT_EQ(sum, 0xFFFFFFFFFFFFFF81ull);  // 1 ^ sign-extended 0x80
  EXPECT_FALSE(Kt::FileChecksum64(Wide(dir / "missing.txt"), sum));
}

// Paths are found case-blind, as for reading.
TEST(WholeFileTest, RemovesAndRenamesFiles) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "Data/old.dat", "old");
  vtest::WriteFile(dir / "Data/new.datx", "new");
  EXPECT_FALSE(Kt::RemoveFile(Wide(dir / "Data/missing.dat")));
  ASSERT_TRUE(Kt::RemoveFile(Wide(dir / "data\\OLD.dat")));
  EXPECT_FALSE(std::filesystem::exists(dir / "Data/old.dat"));
  EXPECT_FALSE(Kt::RenameFile(Wide(dir / "Data/missing.datx"), Wide(dir / "Data/old.dat")));
  // A missing target folder is not created, and the source stays where it was, as the next rename
  // needs it.
  EXPECT_FALSE(Kt::RenameFile(Wide(dir / "Data/new.datx"), Wide(dir / "Nowhere/old.dat")));
  // The target name is free because old.dat was removed above. Its folder is matched in any case,
  // and the file takes the name as written.
  ASSERT_TRUE(Kt::RenameFile(Wide(dir / "data/NEW.datx"), Wide(dir / "DATA\\old.dat")));
  EXPECT_EQ(vtest::ReadFile(dir / "Data/old.dat"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "Data/new.datx"));
}

}  // namespace
