#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/files/PackHeader.h"
#include "base/files/QdDataPackManager.h"
#include "base/files/Sha256Context.h"
#include "base/files/tests/PackFixture.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;
using Manager = Kt::QdDataPackManager;
using pack_fixture::Bytes;
using pack_fixture::Switches;


Bytes FileBytes(const std::string& path) {
  const std::string text = vtest::ReadFile(path);
  return Bytes(text.begin(), text.end());
}

class PackMaintainTest : public testing::Test {
 protected:
  ~PackMaintainTest() override { Manager::CloseAllPacks(); }

  std::wstring WritePack(const std::string& name, const Bytes& bytes) {
    vtest::WriteFile(m_dir / name, std::string(bytes.begin(), bytes.end()));
    return Wide(m_dir / name);
  }

  vtest::TempDir m_dir;
};

TEST_F(PackMaintainTest, UpgradeTurnsAnOlderPackIntoTheNewerForm) {
  const Switches switches(true, true);
  const Bytes data = pack_fixture::DataArea();
  const std::wstring path =
      WritePack("old.dat", pack_fixture::Pack(pack_fixture::ChecksumIndex(), data, pack_fixture::Layout{false, 7}));
  ASSERT_TRUE(Manager::UpgradePack(path));
  EXPECT_TRUE(Kt::g_bDataPackSHA256);

  const Bytes upgraded = FileBytes(m_dir / "old.dat");
  Kt::PackHeader header;
  ASSERT_EQ(header.Read(upgraded.data(), upgraded.size()), 120u);
  EXPECT_TRUE(header.newForm);
  EXPECT_EQ(header.packVersion, 7u);
  ASSERT_EQ(header.DataStart() + data.size(), upgraded.size());
  EXPECT_TRUE(std::equal(data.begin(), data.end(), upgraded.begin() + header.DataStart()));  // data area unchanged

  const std::shared_ptr<Kt::DataPack> pack = Manager::OpenPack(path, false);
  ASSERT_NE(pack, nullptr);
  const Kt::PackFileInfo& xml = pack->Folders().at(L".\\")->files.at(L"sub\\b.xml");
  uint8_t digest[32];
  Kt::SHA256Digest(vtest::TextBytes("hello, world").data(), 12, digest);
  EXPECT_TRUE(std::equal(digest, digest + 32, xml.sha256.begin()));
  for (const auto& [file, content] :
       {std::pair{L"a.txt", "hello"}, {L"sub/b.xml", "hello, world"}, {L"sub/c.lua", "secret"}}) {
    Bytes out;
    ASSERT_TRUE(Manager::LoadFile(path, file, out, true)) << file;
    EXPECT_EQ(out, vtest::TextBytes(content));
  }

  // The new pack was written beside the old one and took its name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path()), {}), 1);

  // Already of the newer form: nothing to do, nothing changed.
  EXPECT_FALSE(Manager::UpgradePack(path));
  EXPECT_EQ(FileBytes(m_dir / "old.dat"), upgraded);
}

TEST_F(PackMaintainTest, FailedUpgradeLeavesThePackAlone) {
  const Switches switches(true, true);
  Bytes damaged =
      pack_fixture::Pack(pack_fixture::ChecksumIndex(), pack_fixture::DataArea(), pack_fixture::Layout{false});
  damaged[20 + 59] ^= 0x01;  // the check of the index head
  const std::wstring path = WritePack("old.dat", damaged);
  EXPECT_FALSE(Manager::UpgradePack(path));
  EXPECT_FALSE(Manager::UpgradePack(Wide(m_dir / "missing.dat")));
  EXPECT_EQ(FileBytes(m_dir / "old.dat"), damaged);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path()), {}), 1);
}

TEST_F(PackMaintainTest, VersionsAreWrittenInPlace) {
  const Switches switches(true, true);
  for (const bool newForm : {true, false}) {
    SCOPED_TRACE(newForm);
    const std::wstring path = WritePack("v.dat", pack_fixture::Pack(pack_fixture::ShaIndex(), pack_fixture::DataArea(),
                                                                    pack_fixture::Layout{newForm, 3}));
    EXPECT_TRUE(Manager::CheckPackVersion(path, 3));
    ASSERT_TRUE(Manager::WritePackVersion(path, 7));
    uint64_t version = 0;
    ASSERT_TRUE(Manager::ReadPackVersion(path, version));
    EXPECT_EQ(version, 7u);
    EXPECT_TRUE(Manager::CheckPackVersion(path, 7));
    EXPECT_FALSE(Manager::CheckPackVersion(path, 3));
    Bytes out;
    EXPECT_TRUE(Manager::LoadFile(path, L".\\sub\\c.lua", out, true));
    EXPECT_EQ(out, vtest::TextBytes("secret"));
    Manager::CloseAllPacks();
  }
  uint64_t version = 5;
  EXPECT_FALSE(Manager::ReadPackVersion(Wide(m_dir / "missing.dat"), version));
  EXPECT_FALSE(Manager::WritePackVersion(Wide(m_dir / "missing.dat"), 1));
  EXPECT_FALSE(Manager::CheckPackVersion(Wide(m_dir / "missing.dat"), 5));
  EXPECT_EQ(version, 5u);
}

// A folder map from "folder|file=digest" lines.
Kt::PackFolderMap MapOf(
    std::initializer_list<std::pair<const wchar_t*, std::vector<std::pair<const wchar_t*, int>>>> folders) {
  Kt::PackFolderMap map;
  for (const auto& [folderKey, files] : folders) {
    auto folder = std::make_shared<Kt::PackFolder>();
    for (const auto& [fileKey, digest] : files) {
      Kt::PackFileInfo& info = folder->files[fileKey];
      info.contentSize = 1;
      info.sha256[0] = static_cast<uint8_t>(digest);
    }
    map.emplace(folderKey, folder);
  }
  return map;
}

std::set<std::wstring> Entries(const Kt::PackFolderMap& map) {
  std::set<std::wstring> entries;
  for (const auto& [folderKey, folder] : map) {
    for (const auto& [fileKey, info] : folder->files) {
      entries.insert(folderKey + L"|" + fileKey + L"=" + std::to_wstring(info.sha256[0]));
    }
  }
  return entries;
}

TEST_F(PackMaintainTest, DiffSelectsByFlags) {
  const Switches switches(true, true);
  const Kt::PackFolderMap a = MapOf({{L"f\\", {{L"same", 1}, {L"changed", 1}, {L"onlya", 1}}}, {L"fa\\", {{L"x", 1}}}});
  const Kt::PackFolderMap b = MapOf({{L"f\\", {{L"same", 1}, {L"changed", 2}, {L"onlyb", 2}}}, {L"fb\\", {{L"y", 2}}}});
  struct Case {
    uint32_t flags;
    std::set<std::wstring> entries;
  };
  const Case cases[] = {
      {Manager::kDiffOnlyInSecond, {L"f\\|onlyb=2", L"fb\\|y=2"}},
      {Manager::kDiffChanged, {L"f\\|changed=2"}},
      {Manager::kDiffSame, {L"f\\|same=1"}},
      {Manager::kDiffChanged | Manager::kDiffSame, {L"f\\|changed=2", L"f\\|same=1"}},
      {Manager::kDiffOnlyInFirst | Manager::kDiffChanged, {L"f\\|changed=2", L"f\\|onlya=1", L"fa\\|x=1"}},
  };
  for (const Case& c : cases) {
    Kt::PackFolderMap out;
    ASSERT_TRUE(Manager::DiffFolderMaps(a, b, out, c.flags));
    EXPECT_EQ(Entries(out), c.entries) << c.flags;
  }
  // A folder only the second map has is shared whole.
  Kt::PackFolderMap out;
  Manager::DiffFolderMaps(Kt::PackFolderMap{}, b, out, Manager::kDiffOnlyInSecond);
  EXPECT_EQ(out.at(L"fb\\"), b.at(L"fb\\"));
  // Without a first map, everything of the second.
  Kt::PackFolderMap all;
  Manager::DiffFolderMaps(Kt::PackFolderMap{}, b, all, Manager::kDiffChanged);
  EXPECT_EQ(Entries(all), Entries(b));
}

TEST_F(PackMaintainTest, ReadsTheIndexOfAnImageInMemory) {
  const Switches switches(true, true);
  const Bytes image = pack_fixture::Pack(pack_fixture::ShaIndex(), pack_fixture::DataArea());
  const uint8_t* cursor = image.data();
  Kt::PackFolderMap map;
  const uint32_t dataStart = Manager::ReadIndexFromMemory(cursor, image.data() + image.size(), map);
  EXPECT_EQ(dataStart, image.size() - pack_fixture::DataArea().size());
  EXPECT_EQ(cursor, image.data() + dataStart);
  EXPECT_EQ(map.at(L".\\sub\\")->files.size(), 2u);

  for (size_t size : {size_t{0}, size_t{119}, size_t{dataStart - 1}}) {
    const uint8_t* at = image.data();
    Kt::PackFolderMap partial;
    EXPECT_EQ(Manager::ReadIndexFromMemory(at, image.data() + size, partial), 0u) << size;
  }
}

TEST_F(PackMaintainTest, DigestsComeFromTheContent) {
  const Switches switches(false, false);
  Bytes index = pack_fixture::ChecksumIndex();
  index[index.size() - 2 - 4 - 4 - 8] ^= 0xFF;  // wrong checksum stored for c.lua
  const Bytes data = pack_fixture::DataArea();
  Kt::DataPack pack;
  ASSERT_TRUE(pack.Open(WritePack("p.dat", pack_fixture::Pack(index, Bytes(data.begin(), data.end() - 1)))));
  ASSERT_NE(pack.ReadIndex(false), 0u);
  Kt::PackFileTable& files = pack.Folders().at(L".\\")->files;
  files.at(L"a.txt").checksum = 0x1234;
  ASSERT_TRUE(Manager::ComputeDigests(pack, false));
  EXPECT_EQ(files.at(L"a.txt").checksum, 0x62u);
  EXPECT_EQ(files.at(L"sub\\b.xml").checksum, 0x77202c6f6c6c657du);
  EXPECT_EQ(files.at(L"sub\\c.lua").checksum, 0u);  // cut short: cannot be read

  Kt::DataPack empty;
  EXPECT_FALSE(Manager::ComputeDigests(empty, true));
}

}  // namespace
