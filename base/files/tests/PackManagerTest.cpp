#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "base/files/tests/PackFixture.h"
#include "testing/TempDir.h"

namespace {

using pack_fixture::Bytes;
using pack_fixture::Switches;
using Manager = Kt::QdDataPackManager;

using vtest::Wide;


void WriteBytes(const std::string& path, const Bytes& bytes) {
  vtest::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// Byte offsets of fields in pack_index_sha256.hex.
constexpr size_t kTxtContentSize = 31;
constexpr size_t kTxtDataOffset = 67;
constexpr size_t kTxtStoredSize = 71;
constexpr size_t kTxtCompressed = 76;
constexpr size_t kXmlContentSize = 112;

Bytes Patched(Bytes bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

class PackManagerTest : public testing::Test {
 protected:
  ~PackManagerTest() override { Manager::CloseAllPacks(); }

  // Writes a pack under a fresh name and returns its path.
  std::wstring PackFile(const Bytes& bytes) {
    const std::string path = m_dir / ("Pack" + std::to_string(m_count++) + ".DAT");
    WriteBytes(path, bytes);
    return Wide(path);
  }

  const Switches m_switches{true, true};
  vtest::TempDir m_dir;
  int m_count = 0;
};

TEST_F(PackManagerTest, LoadsEveryEntryOfTheFixture) {
  pack_fixture::Layout compressed;
  compressed.compressIndex = true;
  for (const pack_fixture::Layout& layout : {pack_fixture::Layout{}, compressed}) {
    const std::wstring pack = PackFile(pack_fixture::Pack(pack_fixture::ShaIndex(), pack_fixture::DataArea(), layout));
    Bytes out;
    ASSERT_TRUE(Manager::LoadFile(pack, L".\\a.txt", out, true));
    EXPECT_EQ(out, vtest::TextBytes("hello"));
    ASSERT_TRUE(Manager::LoadFile(pack, L".\\sub\\b.xml", out, true));
    EXPECT_EQ(out, vtest::TextBytes("hello, world"));
    ASSERT_TRUE(Manager::LoadFile(pack, L".\\sub\\c.lua", out, true));
    EXPECT_EQ(out, vtest::TextBytes("secret"));
    // Forward slashes and any case find the same entries, in the pack path too.
    std::wstring upper = pack;
    for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));
    ASSERT_TRUE(Manager::LoadFile(upper, L"./SUB/c.Lua", out, true));
    EXPECT_EQ(out, vtest::TextBytes("secret"));

    out = vtest::TextBytes("old");
    EXPECT_FALSE(Manager::LoadFile(pack, L".\\sub\\missing.xml", out, true));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(Manager::LoadFile(pack, L"c.lua", out, true));  // not a merged pack
    EXPECT_TRUE(Manager::IsInPack(pack, L".\\sub\\b.xml"));
    EXPECT_FALSE(Manager::IsInPack(pack, L".\\b.xml"));
  }
}

TEST_F(PackManagerTest, MergedPackLooksFilesUpBySubPath) {
  const Switches xorDigests(false, false);
  const std::wstring pack = PackFile(
      pack_fixture::Pack(pack_fixture::ChecksumIndex(), pack_fixture::DataArea(), pack_fixture::Layout{false}));
  const struct {
    const wchar_t* path;
    const char* content;
  } cases[] = {
      {L"a.txt", "hello"},
      {L".\\A.TXT", "hello"},
      {L"sub/b.xml", "hello, world"},
      {L".\\sub\\b.xml", "hello, world"},
      {L"Sub\\C.lua", "secret"},
  };
  for (const auto& c : cases) {
    Bytes out;
    ASSERT_TRUE(Manager::LoadFile(pack, c.path, out, true)) << c.path;
    EXPECT_EQ(out, vtest::TextBytes(c.content));
  }
  EXPECT_FALSE(Manager::IsInPack(pack, L"b.xml"));
}

TEST_F(PackManagerTest, UnreadablePackStaysInTheTableUnusable) {
  const std::wstring missing = Wide(m_dir / "missing.dat");
  EXPECT_EQ(Manager::OpenPack(missing, true), nullptr);
  const std::shared_ptr<Kt::DataPack> unusable = Manager::OpenPack(missing, true);
  ASSERT_NE(unusable, nullptr);
  EXPECT_EQ(unusable->DataStart(), 0u);
  Bytes out = vtest::TextBytes("old");
  EXPECT_FALSE(Manager::LoadFile(missing, L"a.txt", out, true));
  EXPECT_TRUE(out.empty());
  // Closing forgets it: the next open tries again.
  EXPECT_TRUE(Manager::ClosePack(missing));
  EXPECT_EQ(Manager::OpenPack(missing, false), nullptr);
}

TEST_F(PackManagerTest, WholeFileLoadOnlyOnFirstOpen) {
  const Bytes bytes = pack_fixture::Pack(pack_fixture::ShaIndex(), pack_fixture::DataArea());
  const std::wstring cached = PackFile(bytes);
  const std::wstring uncached = PackFile(bytes);
  ASSERT_NE(Manager::OpenPack(cached, true), nullptr);
  ASSERT_TRUE(Manager::IsInPack(uncached, L".\\a.txt"));
  ASSERT_NE(Manager::OpenPack(uncached, true), nullptr);  // already open: stays uncached
  // Empty both files on disk: only the cached pack still has the bytes.
  for (const std::wstring& path : {cached, uncached}) vtest::WriteFile(std::string(path.begin(), path.end()), "");
  Bytes out;
  EXPECT_TRUE(Manager::LoadFile(cached, L".\\sub\\c.lua", out, true));
  EXPECT_FALSE(Manager::LoadFile(uncached, L".\\sub\\c.lua", out, true));
  // Without load nothing is read, so an entry is found all the same.
  EXPECT_TRUE(Manager::LoadFile(uncached, L".\\sub\\b.xml", out, false));
}

TEST_F(PackManagerTest, DamagedEntriesAreErrors) {
  const Bytes index = pack_fixture::ShaIndex();
  ASSERT_EQ(index.size(), 218u);
  Bytes data = pack_fixture::DataArea();
  Bytes badCheck = data;
  badCheck[28 + 59] ^= 0x01;  // the check in the head of c.lua
  Bytes notCompressed = index;
  notCompressed[kTxtCompressed] = 1;  // "hello" is no zlib stream
  struct Case {
    const char* what;
    Bytes index;
    Bytes data;
    const wchar_t* file;
  };
  const Case cases[] = {
      {"inflate fails", notCompressed, data, L".\\a.txt"},
      {"inflate gives fewer bytes", Patched(index, kXmlContentSize, 13), data, L".\\sub\\b.xml"},
      {"inflate gives more bytes", Patched(index, kXmlContentSize, 11), data, L".\\sub\\b.xml"},
      {"content size beyond any inflate", Patched(index, kXmlContentSize, 0xFFFFFFFF), data, L".\\sub\\b.xml"},
      {"raw entry shorter than its content", Patched(index, kTxtContentSize, 6), data, L".\\a.txt"},
      {"stored size beyond the file", Patched(index, kTxtStoredSize, 0xFFFFFFF0), data, L".\\a.txt"},
      {"offset beyond the file", Patched(index, kTxtDataOffset, 0xFFFFFFF0), data, L".\\a.txt"},
      {"entry cut short", index, Bytes(data.begin(), data.end() - 1), L".\\sub\\c.lua"},
      {"check mismatch", index, badCheck, L".\\sub\\c.lua"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring pack = PackFile(pack_fixture::Pack(c.index, c.data));
    Bytes out;
    EXPECT_FALSE(Manager::LoadFile(pack, c.file, out, true));
    EXPECT_NE(out, vtest::TextBytes("hello"));
    EXPECT_NE(out, vtest::TextBytes("hello, world"));
    EXPECT_TRUE(Manager::IsInPack(pack, c.file));
  }
}

TEST_F(PackManagerTest, DamagedPacksAreRefused) {
  const Bytes good = pack_fixture::Pack(pack_fixture::ShaIndex(), pack_fixture::DataArea());
  const size_t indexEnd = good.size() - pack_fixture::DataArea().size();
  std::vector<std::pair<std::string, Bytes>> cases;
  for (size_t size = 0; size < indexEnd; size += 7)
    cases.emplace_back("cut at " + std::to_string(size), Bytes(good.begin(), good.begin() + size));
  Bytes badIndex = good;
  badIndex[12 + 20 + 59] ^= 0x01;  // the check of the index head
  cases.emplace_back("index check", badIndex);
  pack_fixture::Layout longHead;
  longHead.headLength = 248;
  cases.emplace_back("head too long", pack_fixture::Pack(pack_fixture::ShaIndex(), {}, longHead));
  Bytes wrongWidth = pack_fixture::Pack(pack_fixture::ChecksumIndex(), pack_fixture::DataArea());
  cases.emplace_back("records of the other width", wrongWidth);
  Bytes hugeIndex = pack_fixture::Pack(Patched(pack_fixture::ShaIndex(), 0, 0x40000000), {});
  cases.emplace_back("folder count beyond the index", hugeIndex);
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Manager::OpenPack(PackFile(bytes), false), nullptr);
  }
  // An index stored size beyond the file is refused before anything is read.
  Bytes hugeStored = good;
  for (size_t i = 0; i < 4; ++i) hugeStored[12 + 20 + 63 + 5 + i] ^= 0xFF;  // every bit of the size flipped
  Kt::DataPack pack;
  ASSERT_TRUE(pack.Open(PackFile(hugeStored)));
  EXPECT_EQ(pack.ReadIndex(true), 0u);
}

// Loads go on while other threads close the pack under them: each load
// finishes with the pack it opened, and the next one opens it again.
TEST_F(PackManagerTest, ConcurrentLoadAndClose) {
  const std::wstring pack = PackFile(pack_fixture::Pack(pack_fixture::ShaIndex(), pack_fixture::DataArea()));
  std::atomic<int> failures{0};
  std::vector<std::thread> loaders;
  for (int t = 0; t < 4; ++t) {
    loaders.emplace_back([&] {
      Bytes out;
      for (int i = 0; i < 300; ++i) {
        if (!Manager::LoadFile(pack, L".\\sub\\c.lua", out, true) || out != vtest::TextBytes("secret")) ++failures;
      }
    });
  }
  std::thread closer([&] {
    for (int i = 0; i < 300; ++i) {
      if (i % 2 == 0) {
        Manager::ClosePack(pack);
      } else {
        Manager::CloseAllPacks();
      }
      if (i % 3 == 0) Manager::OpenPack(pack, true);
    }
  });
  for (std::thread& loader : loaders) loader.join();
  closer.join();
  EXPECT_EQ(failures, 0);
}

}  // namespace
