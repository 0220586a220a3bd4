/*
 * Exercises the encoded file form, from the cipher head up to reading and writing whole files. An
 * encoded file is a 63-byte head, a 9-byte size block, a second 63-byte head and the stored bytes;
 * each head carries the cipher state and the check for the piece after it. SizeBlock and
 * EncodedFile build such files through the fixture cipher, so a case can hold wrong sizes under
 * checks that still match. Other cases start from hex fixtures or from what the writer itself puts
 * on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/files/CipherHead.h"
#include "base/files/EncodedFile.h"
#include "base/files/ZlibCompression.h"
#include "base/files/tests/FixtureCipher.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using vtest::Bytes;

using vtest::Wide;


// Nine bytes: two 32-bit sizes, low byte first, then the compression flag. SizeBlock(5, 5, 0)
// gives 05 00 00 00 05 00 00 00 00.
Bytes SizeBlock(uint32_t contentSize, uint32_t storedSize, uint8_t compressed) {
  Bytes block;
  vtest::PutU32(block, contentSize);
  vtest::PutU32(block, storedSize);
  block.push_back(compressed);
  return block;
}

// An encoded file of the given pieces, enciphered with the fixture state.
Bytes EncodedFile(const Bytes& sizeBlock, const Bytes& stored) {
  // The pieces are enciphered apart, so the key starts again at word 0 for the stored bytes and
  // each piece has its own check.
  Bytes file = fixture_cipher::Enciphered(sizeBlock);
  const Bytes entry = fixture_cipher::Enciphered(stored);
  file.insert(file.end(), entry.begin(), entry.end());
  return file;
}

TEST(CipherHead, FixtureHeadDecodesAndChecks) {
  const Bytes head = vtest::Fixture("base/files/tests/data/head.hex");
  ASSERT_EQ(head.size(), Kt::kHeadSize);
  // Words 0 to 2 all take K0 = 0x44332211: 0x44332214 ^ K0 = 5 for both sizes, and the last byte
  // 0x11 ^ 0x11 = 0 is the flag.
  Bytes data = vtest::HexBytes("14 22 33 44 14 22 33 44 11");
  ASSERT_TRUE(Kt::DecodeWithHead(data, head));
  EXPECT_EQ(data, SizeBlock(5, 5, 0));

  struct Case {
    const char* what;
    size_t at;  // byte of the head to change
  };
  // Bytes 0 to 58 of the head are the cipher state and 59 to 62 the check, so index 62 damages the
  // check and the other two the state.
  const Case damaged[] = {{"check", 62}, {"state seal", 2}, {"mode word", 4}};
  for (const Case& c : damaged) {
    SCOPED_TRACE(c.what);
    Bytes bad = head;
    bad[c.at] ^= 0x01;
    // Decoding works in place, so each case needs its own enciphered copy.
    Bytes again = vtest::HexBytes("14 22 33 44 14 22 33 44 11");
    EXPECT_FALSE(Kt::DecodeWithHead(again, bad));
  }
  Bytes cut = head;
  cut.pop_back();
  EXPECT_FALSE(Kt::DecodeWithHead(data, cut));
}

// With no data there is nothing to encipher or compare: both calls succeed, the one-byte head
// stays as it was, and a head whose check is altered at byte 60 is not refused.
TEST(CipherHead, EmptyDataLeavesHeadAndCheckAlone) {
  Bytes empty;
  Bytes head = {7};
  ASSERT_TRUE(Kt::EncodeWithHead(empty, head));
  EXPECT_EQ(head, Bytes{7});

  Bytes badCheck = vtest::Fixture("base/files/tests/data/head.hex");
  badCheck[60] ^= 0xFF;
  EXPECT_TRUE(Kt::DecodeWithHead(empty, badCheck));
}

TEST(CipherHead, FreshHeadsRoundTrip) {
  const Bytes plain = vtest::TextBytes("the same data twice, under two fresh heads");
  Bytes first = plain;
  Bytes second = plain;
  Bytes firstHead;
  Bytes secondHead;
  ASSERT_TRUE(Kt::EncodeWithHead(first, firstHead));
  ASSERT_TRUE(Kt::EncodeWithHead(second, secondHead));
  ASSERT_EQ(firstHead.size(), Kt::kHeadSize);
  EXPECT_NE(first, plain);
  EXPECT_NE(firstHead, secondHead);
  ASSERT_TRUE(Kt::DecodeWithHead(first, firstHead));
  EXPECT_EQ(first, plain);
  // second was enciphered under its own head, so the head of first must not open it.
  EXPECT_FALSE(Kt::DecodeWithHead(second, firstHead));
}

TEST(EncodedFile, ReadsTheFixtureFile) {
  vtest::TempDir dir;
  const Bytes file = vtest::Fixture("base/files/tests/data/encoded_hello.hex");
  // 63 + 9 + 63 = 135, which leaves 5 bytes for "hello".
  ASSERT_EQ(file.size(), 140u);
  Bytes out;
  ASSERT_TRUE(Kt::ReadEncodedBuffer(file, out));
  EXPECT_EQ(out, vtest::TextBytes("hello"));

  vtest::WriteFile(dir / "TB.BIN", std::string(file.begin(), file.end()));
  out.clear();
  // The file was written as TB.BIN, so this read also needs a path lookup that ignores case.
  ASSERT_TRUE(Kt::ReadEncodedFile(Wide(dir / "tb.bin"), out));
  EXPECT_EQ(out, vtest::TextBytes("hello"));
}

TEST(EncodedFile, ReadsACompressedFixture) {
  // "hello, world" as a zlib stream of one stored block.
  const Bytes zlib = vtest::Fixture("base/files/tests/data/zlib_stored.hex");
  Bytes out;
  ASSERT_TRUE(Kt::ReadEncodedBuffer(EncodedFile(SizeBlock(12, uint32_t(zlib.size()), 1), zlib), out));
  EXPECT_EQ(out, vtest::TextBytes("hello, world"));
}

TEST(EncodedFile, WritesTheEncodedForm) {
  vtest::TempDir dir;
  const std::wstring path = Wide(dir / "rank.dat");
  struct Case {
    Bytes content;
    bool compressed;
  };
  const Case cases[] = {
      {vtest::TextBytes("0123456789"), false},  // 63 + 9 + 63 + 10 bytes
      {Bytes(5000, 'a'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.size());
    ASSERT_TRUE(Kt::WriteEncodedFile(path, c.content));
    const std::string written = vtest::ReadFile(dir / "rank.dat");
    // Bytes 63 to 71 are the size block, still enciphered; the head in front of it opens it.
    Bytes sizes(written.begin() + 63, written.begin() + 72);
    ASSERT_TRUE(Kt::DecodeWithHead(sizes, Bytes(written.begin(), written.begin() + 63)));
    const uint32_t storedSize = sizes[4] | sizes[5] << 8 | sizes[6] << 16 | sizes[7] << 24;
    // storedSize was taken from this same block, so the comparison proves only the content size
    // and the flag. The file length on the next line proves storedSize, with 135 = 63 + 9 + 63.
    EXPECT_EQ(sizes, SizeBlock(uint32_t(c.content.size()), storedSize, c.compressed));
    EXPECT_EQ(written.size(), 135 + storedSize);
    if (!c.compressed) {
      EXPECT_EQ(written.size(), 145u);
    }

    Bytes out;
    ASSERT_TRUE(Kt::ReadEncodedFile(path, out));
    EXPECT_EQ(out, c.content);
  }
}

// Empty content, a null pointer with a nonzero size and a folder that does not exist each make the
// write return false. The first two calls name the existing file, which must keep its bytes.
TEST(EncodedFile, RefusedWritesKeepTheOldFile) {
  vtest::TempDir dir;
  const std::wstring path = Wide(dir / "rank.dat");
  ASSERT_TRUE(Kt::WriteEncodedFile(path, vtest::TextBytes("old")));
  const std::string old = vtest::ReadFile(dir / "rank.dat");
  EXPECT_FALSE(Kt::WriteEncodedFile(path, Bytes{}));
  EXPECT_FALSE(Kt::WriteEncodedFile(path, nullptr, 3));
  EXPECT_FALSE(Kt::WriteEncodedFile(Wide(dir / "missing/rank.dat"), vtest::TextBytes("new")));
  EXPECT_EQ(vtest::ReadFile(dir / "rank.dat"), old);
}

// A content size of 0 is a successful read of nothing: the stored size 0x7FFFFFFF lies far past
// the end of the file, yet it is not refused, and out is not even cleared.
TEST(EncodedFile, ContentSizeZeroLeavesOutAlone) {
  Bytes out = vtest::TextBytes("kept");
  ASSERT_TRUE(Kt::ReadEncodedBuffer(EncodedFile(SizeBlock(0, 0x7FFFFFFF, 0), {}), out));
  EXPECT_EQ(out, vtest::TextBytes("kept"));
}

TEST(EncodedFile, DamagedFilesAreRefused) {
  const Bytes zlib = vtest::Fixture("base/files/tests/data/zlib_stored.hex");
  const uint32_t zlibSize = uint32_t(zlib.size());
  const Bytes good = EncodedFile(SizeBlock(12, zlibSize, 1), zlib);
  Bytes badStoredCheck = good;
  // The head is not made again after this flip, so its check no longer matches the stored bytes.
  badStoredCheck.back() ^= 0x01;
  // This stream is enciphered after the change, so its check matches and the failure has to come
  // from inflate.
  Bytes raw = zlib;
  raw[0] = 0x00;  // no zlib header
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"shorter than head and size block", Bytes(good.begin(), good.begin() + 71)},
      {"stored bytes cut short", Bytes(good.begin(), good.end() - 1)},
      {"stored size beyond the file", EncodedFile(SizeBlock(12, 0xFFFFFFFF, 1), zlib)},
      {"no room for head 2", EncodedFile(SizeBlock(12, 0, 1), {})},
      {"check of stored bytes", badStoredCheck},
      {"inflate fails", EncodedFile(SizeBlock(12, zlibSize, 1), raw)},
      {"inflate gives fewer bytes", EncodedFile(SizeBlock(13, zlibSize, 1), zlib)},
      {"inflate gives more bytes", EncodedFile(SizeBlock(11, zlibSize, 1), zlib)},
      {"content size beyond any inflate", EncodedFile(SizeBlock(0xFFFFFFFF, zlibSize, 1), zlib)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes out;
    EXPECT_FALSE(Kt::ReadEncodedBuffer(c.file, out));
    // A refused read need not leave out empty; the test asks only that it does not hold the
    // content.
    EXPECT_NE(out, vtest::TextBytes("hello, world"));
  }
}

TEST(EncodedFile, DecodesStoredEntries) {
  const Bytes zlib = vtest::Fixture("base/files/tests/data/zlib_stored.hex");
  const uint32_t zlibSize = uint32_t(zlib.size());
  // The stored size of an encoded entry leaves out the head: this source is 63 + zlibSize bytes
  // long and is passed with zlibSize. One byte less, or 62 bytes that cannot even hold a head, is
  // refused.
  const Bytes encoded = fixture_cipher::Enciphered(zlib);
  struct Case {
    bool compressed;
    bool encoded;
    Bytes source;
    uint32_t contentSize;
    uint32_t storedSize;
    bool ok;
  };
  const Case cases[] = {
      {false, false, vtest::TextBytes("hello, world!"), 12, 12, true},  // bytes after the entry are not its own
      {true, false, zlib, 12, zlibSize, true},
      {true, true, encoded, 12, zlibSize, true},
      {true, true, Bytes(encoded.begin(), encoded.end() - 1), 12, zlibSize, false},
      {true, true, Bytes(encoded.begin(), encoded.begin() + 62), 12, 0, false},
      {true, false, zlib, 12, zlibSize + 1, false},
      {false, false, vtest::TextBytes("hello, world!"), 12, 13, false},  // raw bytes are the content
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.compressed << c.encoded << c.source.size());
    Bytes out;
    EXPECT_EQ(Kt::DecodeStoredEntry(c.contentSize, c.storedSize, c.compressed, c.encoded, c.source, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(out, vtest::TextBytes("hello, world"));
    }
  }
}

}  // namespace
