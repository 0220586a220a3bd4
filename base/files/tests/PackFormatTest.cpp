#include <gtest/gtest.h>

#include <string>

#include "base/files/CipherHead.h"
#include "base/files/DataPackSwitches.h"
#include "base/files/PackFolder.h"
#include "base/files/PackHeader.h"
#include "base/files/PackScramble.h"
#include "base/files/tests/PackFixture.h"
#include "base/text/Stream.h"

namespace {

using pack_fixture::Bytes;

using pack_fixture::Switches;

Kt::Stream PackStreamOf(const Bytes& bytes) {
  Kt::Stream stream;
  stream.Data() = bytes;
  stream.PosAdjust();
  return stream;
}

TEST(PackScramble, UsesTheFixedTablesAndUndoesItself) {
  const Bytes zeros(12, 0);
  Bytes scrambled;
  ASSERT_TRUE(Kt::ScrambleBytes(zeros, scrambled));
  EXPECT_EQ(scrambled, vtest::HexBytes("7D 42 72 77 82 E8 EB BB 7D 42 72 77"));

  Bytes piece = {1, 2, 3};
  ASSERT_TRUE(Kt::ScrambleBytes(piece, piece));  // in place
  EXPECT_EQ(piece, pack_fixture::Scrambled({1, 2, 3}));
  ASSERT_TRUE(Kt::UnscrambleBytes(piece, piece));
  EXPECT_EQ(piece, (Bytes{1, 2, 3}));

  Bytes out = {9};
  EXPECT_FALSE(Kt::ScrambleBytes({}, out));
  EXPECT_FALSE(Kt::UnscrambleBytes({}, out));
  EXPECT_EQ(out, Bytes{9});
}

TEST(PackHeader, ReadsBothFormsOfTheFixture) {
  const Bytes index = pack_fixture::ShaIndex();
  struct Case {
    pack_fixture::Layout layout;
    uint32_t headerSize;
  };
  const Case cases[] = {
      {{true, 7, false, 63}, 120},
      {{false, 0x0102030405060708, false, 63}, 92},
      {{true, 1, true, 63}, 120},
      {{true, 2, false, 247}, 57 + 247},  // the longest head there is room for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headerSize);
    const Bytes pack = pack_fixture::Pack(index, {}, c.layout);
    Kt::PackHeader header;
    ASSERT_EQ(header.Read(pack.data(), pack.size()), c.headerSize);
    EXPECT_EQ(header.newForm, c.layout.newForm);
    EXPECT_EQ(header.currentVersion, c.layout.newForm);
    EXPECT_EQ(header.packVersion, c.layout.version);
    EXPECT_EQ(header.indexHead.size(), c.layout.headLength);
    EXPECT_EQ(header.indexCompressed, c.layout.compressIndex);
    EXPECT_EQ(header.indexContentSize, index.size());
    EXPECT_EQ(header.DataStart(), pack.size());

    Bytes stored(pack.begin() + c.headerSize, pack.end());
    ASSERT_TRUE(Kt::DecodeWithHead(stored, header.indexHead));
    if (!c.layout.compressIndex) {
      EXPECT_EQ(stored, index);
    }
  }
}

TEST(PackHeader, RefusesDamagedHeaders) {
  const Bytes pack = pack_fixture::Pack(pack_fixture::ShaIndex(), {});
  pack_fixture::Layout longHead;
  longHead.headLength = 248;
  const Bytes tooLong = pack_fixture::Pack(pack_fixture::ShaIndex(), {}, longHead);
  Kt::PackHeader header;
  EXPECT_EQ(header.Read(tooLong.data(), tooLong.size()), 0u);
  // Cut anywhere in the scrambled blocks. (The zero block is skipped, not read.)
  for (size_t size = 0; size < 12 + 20 + 72; ++size) {
    EXPECT_EQ(header.Read(pack.data(), size), 0u) << size;
  }
  // A length field of 0xFFFFFFFF does not wrap into a short read.
  Bytes huge = pack;
  for (size_t i = 28; i < 32; ++i) huge[i] ^= 0xFF;
  EXPECT_EQ(header.Read(huge.data(), huge.size()), 0u);
}

TEST(PackHeader, WritesTheFormatAndFreshFiller) {
  const Switches switches(true, true);
  Kt::PackHeader header;
  EXPECT_TRUE(header.newForm);
  header.packVersion = 7;
  header.indexHead = fixture_cipher::State();
  header.indexHead.resize(63, 0xEE);
  header.indexCompressed = 1;
  header.indexContentSize = 0x1234;
  header.indexStoredSize = 0x567;
  Bytes written = {0xFF};  // appended after what is there
  ASSERT_EQ(header.Write(written), 120u);
  ASSERT_EQ(written.size(), 121u);
  written.erase(written.begin());

  Bytes expected;
  Bytes version;
  vtest::PutU32(version, 0xFDF2FCF3);
  vtest::PutU32(version, 0xFFF0FEF1);
  vtest::PutU32(version, 0x01000000);
  pack_fixture::Append(expected, pack_fixture::Scrambled(version));
  Bytes identity(written.begin() + 12, written.begin() + 20);  // filler, taken as written
  identity = pack_fixture::Scrambled(identity);
  vtest::PutU64(identity, 7);
  vtest::PutU32(identity, 63);
  pack_fixture::Append(expected, pack_fixture::Scrambled(identity));
  Bytes index = header.indexHead;
  index.push_back(1);
  vtest::PutU32(index, 0x1234);
  vtest::PutU32(index, 0x567);
  pack_fixture::Append(expected, pack_fixture::Scrambled(index));
  expected.resize(120, 0);
  EXPECT_EQ(written, expected);

  // The older form, when neither the header nor the switch asks for the newer.
  const Switches old(true, false);
  Kt::PackHeader older;
  older.indexHead = header.indexHead;
  Bytes olderBytes;
  ASSERT_EQ(older.Write(olderBytes), 92u);
  Kt::PackHeader reread;
  ASSERT_EQ(reread.Read(olderBytes.data(), olderBytes.size()), 92u);
  EXPECT_FALSE(reread.newForm);
  EXPECT_EQ(reread.packVersion, 1u);
  EXPECT_EQ(reread.indexHead, header.indexHead);

  older.indexHead.resize(248);
  Bytes none;
  EXPECT_EQ(older.Write(none), 0u);
  EXPECT_TRUE(none.empty());
}

TEST(PackHeader, NewVersionBytesKeepTheHeadLength) {
  const Bytes pack = pack_fixture::Pack(pack_fixture::ShaIndex(), {});
  Bytes patched = pack;
  const Bytes version = Kt::PackHeader::ScrambledVersion(0xABCDEF);
  ASSERT_EQ(version.size(), 16u);
  std::copy(version.begin(), version.end(), patched.begin() + 12);
  Kt::PackHeader header;
  ASSERT_EQ(header.Read(patched.data(), patched.size()), 120u);
  EXPECT_EQ(header.packVersion, 0xABCDEFu);
}

TEST(PackFolderMap, ReadsBothRecordWidths) {
  {
    const Switches switches(true, true);
    Kt::Stream stream = PackStreamOf(pack_fixture::ShaIndex());
    Kt::PackFolderMap map;
    ASSERT_TRUE(Kt::PopFolderMap(stream, map, 2, true));
    EXPECT_EQ(stream.RemainSize(), 0u);
    ASSERT_EQ(map.size(), 2u);
    const Kt::PackFolder& sub = *map.at(L".\\sub\\");
    EXPECT_EQ(sub.merge, 0);
    const Kt::PackFileInfo& lua = sub.files.at(L"c.lua");
    EXPECT_EQ(lua.contentSize, 6u);
    EXPECT_EQ(lua.dataOffset, 28u);
    EXPECT_EQ(lua.storedSize, 6u);
    EXPECT_EQ(lua.AreaSize(), 69u);
    EXPECT_TRUE(lua.encoded);
    EXPECT_FALSE(lua.compressed);
    EXPECT_EQ(lua.sha256[0], 0x2b);
    EXPECT_EQ(lua.sha256[31], 0x5b);

    // Written back: the same bytes.
    Kt::Stream written;
    Kt::PushFolderMap(written, map, true);
    EXPECT_EQ(written.Data(), pack_fixture::ShaIndex());
  }
  Kt::Stream stream = PackStreamOf(pack_fixture::ChecksumIndex());
  Kt::PackFolderMap map;
  ASSERT_TRUE(Kt::PopFolderMap(stream, map, Kt::Stream::kMaxCount, false));
  const Kt::PackFolder& root = *map.at(L".\\");
  EXPECT_EQ(root.merge, 1);
  ASSERT_EQ(root.files.size(), 3u);
  EXPECT_EQ(root.files.at(L"a.txt").checksum, 0x62u);
  EXPECT_EQ(root.files.at(L"sub\\b.xml").checksum, 0x77202c6f6c6c657du);
  EXPECT_TRUE(root.files.at(L"sub\\b.xml").compressed);
}

TEST(PackFolderMap, RefusesDamagedIndexes) {
  const Bytes sha = pack_fixture::ShaIndex();
  Kt::PackFolderMap map;
  // The other width does not fit.
  Kt::Stream wrongWidth = PackStreamOf(sha);
  EXPECT_FALSE(Kt::PopFolderMap(wrongWidth, map, Kt::Stream::kMaxCount, false));
  Kt::Stream overMax = PackStreamOf(sha);
  EXPECT_FALSE(Kt::PopFolderMap(overMax, map, 1, true));
  // Cut anywhere.
  for (size_t size = 0; size < sha.size(); ++size) {
    Kt::PackFolderMap partial;
    Kt::Stream cut = PackStreamOf(Bytes(sha.begin(), sha.begin() + size));
    EXPECT_FALSE(Kt::PopFolderMap(cut, partial, Kt::Stream::kMaxCount, true)) << size;
  }
  // Counts that cannot fit are refused before anything is read.
  struct Case {
    const char* what;
    size_t at;
  };
  const Case counts[] = {{"folder count", 0}, {"file count", 13}, {"key length", 17}};
  for (const Case& c : counts) {
    SCOPED_TRACE(c.what);
    Bytes bad = sha;
    bad[c.at + 3] = 0x40;  // about a billion
    Kt::Stream stream = PackStreamOf(bad);
    Kt::PackFolderMap partial;
    EXPECT_FALSE(Kt::PopFolderMap(stream, partial, Kt::Stream::kMaxCount, true));
  }
}

TEST(PackFileInfo, EqualityFollowsTheDigestInUse) {
  Kt::PackFileInfo a;
  a.contentSize = 5;
  a.checksum = 1;
  a.sha256[0] = 1;
  a.dataOffset = 100;  // where it lies does not count
  Kt::PackFileInfo b = a;
  b.dataOffset = 0;
  b.storedSize = 3;
  b.compressed = 1;
  const Switches xorDigests(false, false);
  EXPECT_EQ(a, b);
  b.sha256[0] = 2;
  EXPECT_EQ(a, b);
  b.checksum = 2;
  EXPECT_NE(a, b);
  const Switches sha(true, false);
  EXPECT_NE(a, b);
  b.sha256[0] = 1;
  EXPECT_EQ(a, b);
  b.encoded = 1;
  EXPECT_NE(a, b);
}

TEST(PackKeyLess, OrdersByUtf16Units) {
  const Kt::PackKeyLess less;
  EXPECT_TRUE(less(L".\\", L".\\sub\\"));
  EXPECT_TRUE(less(L"a", L"b"));
  EXPECT_FALSE(less(L"b", L"b"));
  // U+10000 is D800 DC00 in UTF-16, below U+E000.
  EXPECT_TRUE(less(std::wstring(1, wchar_t(0x10000)), std::wstring(1, wchar_t(0xE000))));
  EXPECT_TRUE(less(std::wstring(1, wchar_t(0xD7FF)), std::wstring(1, wchar_t(0x10000))));
}

}  // namespace
