/*
 * Builds packs from real folder trees in a temporary folder and loads them back. The path runs
 * from the configuration, which says what to ignore, encipher and merge, through scanning, merging
 * and layout to writing the pack; some tests call a single stage and others the whole build.
 * Configure has to come before a build, because it installs the settings in the manager and makes
 * the temporary folder current, which the relative paths rely on. The manager's state is shared by
 * all tests, so the fixture puts it back after each one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/CPackInfo.h"
#include "base/files/QdDataPackManager.h"
#include "base/files/Sha256Context.h"
#include "base/files/tests/PackFixture.h"
#include "base/text/TextConvert.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;
using Manager = Kt::QdDataPackManager;
using pack_fixture::Bytes;
using pack_fixture::Switches;

// Bytes zlib cannot shrink.
std::string Noise(size_t size) {
  std::string bytes(size, '\0');
  // The fixed start value gives the same bytes on every run. The low bits of such a generator
  // repeat after few steps, so each byte is taken from bits 23 to 30.
  uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245 + 12345;
    c = static_cast<char>(state >> 23);
  }
  return bytes;
}


// Builders make their folders current; each test gets its working folder back.
class PackBuildTest : public testing::Test {
 protected:
  PackBuildTest() {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr) m_cwd = cwd;
  }
  ~PackBuildTest() override {
    // The working folder goes back first: m_dir is destroyed after this body, and its folder
    // should no longer be the current one by then.
    if (chdir(m_cwd.c_str()) != 0) ADD_FAILURE() << "cannot return to " << m_cwd;
    Manager::CloseAllPacks();
    Manager::SetPackInfo(Kt::CPackInfo());
    Manager::SetRunning(false);
    // A progress callback can hold references to locals of the finished test, so it must not
    // outlive it.
    Manager::SetProgress(nullptr);
  }

  // Installs the configuration read from text (none: defaults only).
  bool Configure(const std::string& ini = "") {
    // With an empty text no file is written, but one from an earlier call in the same test stays
    // and is read again.
    if (!ini.empty()) vtest::WriteFile(m_dir / "DataPackConfig.ini", "[PACK_OPTION]\r\n" + ini);
    // ReadConfig takes no path and finds DataPackConfig.ini through the current folder, so this
    // must come before it.
    if (chdir(m_dir.Path().c_str()) != 0) return false;
    Kt::CPackInfo info;
    const bool read = info.ReadConfig();
    // The settings are installed even when reading failed; the result only tells the test about
    // it.
    Manager::SetPackInfo(info);
    return read;
  }

  void Write(const std::string& relative, const std::string& bytes) { vtest::WriteFile(m_dir / relative, bytes); }

  std::string m_cwd;
  vtest::TempDir m_dir;
};

TEST_F(PackBuildTest, ConfigurationSetsAndChecks) {
  ASSERT_TRUE(
      Configure("IGNORE_VERSION_FOLDER=.\\Tools\\;\r\n"
                "IGNORE_VERSION_ALLFOLDER=.svn;CVS;\r\n"
                "IGNORE_VERSION_EXTENTION=.bak;\r\n"
                "IGNORE_VERSION_FILENAME=Thumbs.db;\r\n"
                "NONE_PACK_FOLDER=xml/raw/;\r\n"));
  Kt::CPackInfo info;
  ASSERT_TRUE(info.ReadConfig());
  // Names are kept in lower case, with backslashes and without the closing separator: "xml/raw/"
  // becomes "xml\\raw". Sets whose key is not in the file get their defaults.
  EXPECT_EQ(info.ignoredFolders, Kt::CPackInfo::NameSet{L".\\tools"});
  EXPECT_EQ(info.ignoredFolderNames, (Kt::CPackInfo::NameSet{L".svn", L"cvs"}));
  EXPECT_EQ(info.encipheredExtensions, (Kt::CPackInfo::NameSet{L".lua", L".xml"}));  // default
  EXPECT_EQ(info.mergeFolders, (Kt::CPackInfo::NameSet{L"xml", L"script"}));         // default
  EXPECT_EQ(info.nonMergeFolders, Kt::CPackInfo::NameSet{L"xml\\raw"});

  struct FileCase {
    const wchar_t* name;
    Kt::HRESULT result;
    uint8_t encoded;
  };
  const FileCase files[] = {
      {L"a.lua", 0, 1},
      {L"A.XML", 0, 1},
      {L"a.txt", 0, 0},
      {L"noextension", 0, 0},
      {L"a.lua.bak", Kt::E_FAIL, 9},
      {L"THUMBS.DB", Kt::E_FAIL, 9},
      {L"sub\\thumbs.db", 0, 0},
  };
  for (const FileCase& c : files) {
    Kt::PackFileInfo file;
    // 9 is a value CheckFile does not set, so finding it again shows that an ignored file leaves
    // the field untouched. Only the last extension counts, as a.lua.bak shows, and ignored file
    // names are compared whole, so sub\\thumbs.db does not match thumbs.db.
    file.encoded = 9;
    EXPECT_EQ(info.CheckFile(c.name, file), c.result) << c.name;
    EXPECT_EQ(file.encoded, c.encoded) << c.name;
  }
  struct FolderCase {
    const wchar_t* path;
    Kt::HRESULT result;
    uint8_t merge;
  };
  const FolderCase folders[] = {
      {L".\\tools\\", Kt::E_FAIL, 7},
      {L".\\data\\.svn\\", Kt::E_FAIL, 7},
      {L".\\data\\CVS", Kt::E_FAIL, 7},
      {L"XML/", 0, 1},
      {L"xml\\raw\\", 0, 0},
      {L".\\xml\\", 0, 7},
      {L"cvs\\", 0, 7},  // a name without a separator before it is no folder name
  };
  for (const FolderCase& c : folders) {
    Kt::PackFolder folder;
    folder.merge = 7;
    EXPECT_EQ(info.CheckFolder(c.path, folder), c.result) << c.path;
    EXPECT_EQ(folder.merge, c.merge) << c.path;
  }
}

// Names are compared in lower case, so .bak and .BAK are the same name twice. Reading stops there:
// the set keeps its first name, and the enciphered extensions do not even get their defaults.
TEST_F(PackBuildTest, NameTwiceInAListStopsTheConfiguration) {
  EXPECT_FALSE(Configure("IGNORE_VERSION_EXTENTION=.bak;.BAK;\r\nENCRYPT_EXTENTION=.txt;\r\n"));
  Kt::CPackInfo info;
  EXPECT_FALSE(info.ReadConfig());
  EXPECT_EQ(info.ignoredExtensions, Kt::CPackInfo::NameSet{L".bak"});
  EXPECT_TRUE(info.encipheredExtensions.empty());  // later sets untouched
}

TEST_F(PackBuildTest, ScanKeepsDiskNamesBesideLowerCaseKeys) {
  const Switches switches(true, true);
  Write("Tree/Sub/Main.LUA", "print('hi')");
  Write("Tree/Sub/Empty.txt", "");
  Write("Tree/ReadMe.TXT", "read me");
  Write("Tree/CVS/entries", "x");
  ASSERT_TRUE(Configure("IGNORE_VERSION_ALLFOLDER=CVS;\r\n"));
  Kt::PackFolderMap map;
  ASSERT_TRUE(
      Manager::ScanFolder(L"Tree", map, Manager::kScanFolders | Manager::kScanFiles | Manager::kScanSubFolders, L""));
  // Only Tree and Tree/Sub remain, since CVS is ignored. Keys are in lower case for lookup, while
  // sourcePath keeps the spelling on disk, which is needed to open the file where case matters.
  ASSERT_EQ(map.size(), 2u);
  const Kt::PackFolder& root = *map.at(L"tree\\");
  const Kt::PackFolder& sub = *map.at(L"tree\\sub\\");
  EXPECT_EQ(sub.sourcePath, L"Tree\\Sub\\");
  ASSERT_EQ(sub.files.size(), 1u);  // the empty file is never packed
  const Kt::PackFileInfo& lua = sub.files.at(L"main.lua");
  EXPECT_EQ(lua.sourcePath, L"Tree\\Sub\\Main.LUA");
  EXPECT_EQ(lua.contentSize, 11u);
  EXPECT_EQ(lua.encoded, 1);
  uint8_t digest[32];
  Kt::SHA256Digest(reinterpret_cast<const uint8_t*>("print('hi')"), 11, digest);
  EXPECT_TRUE(std::equal(digest, digest + 32, lua.sha256.begin()));
  EXPECT_EQ(root.files.at(L"readme.txt").encoded, 0);

  uint32_t count = 0;
  Kt::PackFolderMap counted;
  ASSERT_TRUE(Manager::CountFolderFiles(L"Tree", counted, count, Manager::kScanFiles | Manager::kScanSubFolders, L""));
  // Main.LUA and ReadMe.TXT; the count leaves out the empty file and the ignored folder just as
  // the scan does.
  EXPECT_EQ(count, 2u);

  // Switching running off makes a scan give up and return false.
  Manager::SetRunning(false);
  Kt::PackFolderMap stopped;
  EXPECT_FALSE(Manager::ScanFolder(L"Tree", stopped, Manager::kScanFiles, L""));
}

TEST_F(PackBuildTest, NamesThatDifferOnlyInCaseFailTheScan) {
  // The clash is placed once in the scanned folder itself and once a level deeper, so a failure
  // inside a subfolder has to reach the caller.
  for (const std::string folder : {"Top/", "Top/Sub/"}) {
    SCOPED_TRACE(folder);
    // The files of the first round would otherwise still clash in Top and hide the result for
    // Top/Sub.
    std::filesystem::remove_all(m_dir / "Top");
    Write("Top/first.txt", "0");
    Write(folder + "a.txt", "1");
    Write(folder + "A.TXT", "2");
    ASSERT_TRUE(Configure());
    Kt::PackFolderMap map;
    EXPECT_FALSE(
        Manager::ScanFolder(L"Top", map, Manager::kScanFolders | Manager::kScanFiles | Manager::kScanSubFolders, L""));
    uint32_t count = 0;
    EXPECT_FALSE(Manager::CountFolderFiles(L"Top", map, count, Manager::kScanFiles | Manager::kScanSubFolders, L""));
  }
}

// The outermost folder with the merge flag takes in everything below it, even deep, whose own flag
// is 0. Moved files are keyed by their path from that folder, so quest\\a.xml and a.xml do not
// collide. The model folder lies outside and stays as it is.
TEST_F(PackBuildTest, MergeFoldersMovesFilesIntoTheOutermostMergeFolder) {
  auto folder = [](uint8_t merge, std::vector<std::wstring> files) {
    auto made = std::make_shared<Kt::PackFolder>();
    made->merge = merge;
    for (const std::wstring& file : files) made->files[file].contentSize = 1;
    return made;
  };
  Kt::PackFolderMap map = {
      {L".\\xml\\", folder(1, {L"a.xml"})},
      {L".\\xml\\quest\\", folder(1, {L"q1.xml", L"a.xml"})},
      {L".\\xml\\quest\\deep\\", folder(0, {L"d.xml"})},
      {L".\\model\\", folder(0, {L"m.nif"})},
  };
  ASSERT_TRUE(Manager::MergeFolders(map));
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(L".\\model\\")->files.size(), 1u);
  std::vector<std::wstring> keys;
  for (const auto& [key, info] : map.at(L".\\xml\\")->files) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"a.xml", L"quest\\a.xml", L"quest\\deep\\d.xml", L"quest\\q1.xml"}));
}

TEST_F(PackBuildTest, LayoutCountsHeadsOfEncodedEntries) {
  ASSERT_TRUE(Configure());
  Kt::PackFolderMap map = {{L".\\", std::make_shared<Kt::PackFolder>()}};
  Kt::PackFileTable& files = map.at(L".\\")->files;
  files[L"a.lua"].storedSize = 100;  // encoded by the configuration
  files[L"b.txt"].storedSize = 10;
  files[L"c.txt"].storedSize = 0;
  files[L"d.txt"].storedSize = 5;
  // An encoded entry takes 63 bytes more for its head: a.lua fills 0 to 162, b.txt 163 to 172, the
  // empty c.txt adds nothing, and d.txt ends at 173 + 5 = 178.
  EXPECT_EQ(Manager::LayoutEntries(map), 178u);
  EXPECT_EQ(files.at(L"a.lua").dataOffset, 0u);
  EXPECT_EQ(files.at(L"b.txt").dataOffset, 163u);
  EXPECT_EQ(files.at(L"c.txt").dataOffset, 173u);
  EXPECT_EQ(files.at(L"d.txt").dataOffset, 173u);
  EXPECT_EQ(Manager::StoredDataSize(map), 178u);
}

// A tree of mixed-case names packed into one merged pack, with both digest
// widths and header forms, loads back byte for byte.
TEST_F(PackBuildTest, PackedFolderLoadsEveryFileBack) {
  // Each file has its part: .lua is enciphered, 3000 equal letters compress, the noise does not,
  // and the last name needs lower case outside ASCII.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"Script/Main.LUA", "function main() return 1 end\n"},
      {"XML/Quest/Q001.Xml", std::string(3000, 'q')},
      {"ReadMe.TXT", "read me"},
      {"Models/Noise.BIN", Noise(4096)},
      {"Models/Ünïcödé Näme.dds", "texture"},
  };
  for (const auto& [name, bytes] : files) Write("Data/" + name, bytes);
  Write("Data/Empty.txt", "");
  for (const bool sha256 : {true, false}) {
    SCOPED_TRACE(sha256);
    const Switches switches(sha256, sha256);
    // The build of the round before left another folder current, so this call is also what makes
    // the relative paths of the next build work again.
    ASSERT_TRUE(Configure());
    std::vector<std::wstring> progress;
    Manager::SetProgress([&](Manager::EProgress stage, const std::wstring& file) {
      if (stage == Manager::EProgress::Write) progress.push_back(file);
    });
    ASSERT_TRUE(Manager::PackFolder(L"DATA", L"Data.dat"));
    // One Write report for each packed file; Empty.txt is not packed and gets none.
    EXPECT_EQ(progress.size(), files.size());

    const std::wstring pack = Wide(m_dir / "data.DAT");
    const std::shared_ptr<Kt::DataPack> opened = Manager::OpenPack(pack, false);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->Folders().size(), 1u);
    const Kt::PackFileTable& table = opened->Folders().at(L".\\")->files;
    EXPECT_EQ(table.at(L"script\\main.lua").encoded, 1);
    EXPECT_EQ(table.at(L"xml\\quest\\q001.xml").compressed, 1);
    EXPECT_EQ(table.at(L"models\\noise.bin").compressed, 0);
    EXPECT_EQ(table.count(L"models\\\u00fcn\u00efc\u00f6d\u00e9 n\u00e4me.dds"), 1u);  // lower case beyond ASCII
    for (const auto& [name, bytes] : files) {
      Bytes out;
      EXPECT_TRUE(Manager::LoadFile(pack, UTF8ToUNI(name), out, true)) << name;
      EXPECT_EQ(out, vtest::TextBytes(bytes)) << name;
    }
    EXPECT_FALSE(Manager::IsInPack(pack, L"empty.txt"));
    // Closes the pack so that the next round opens the newly written file and not the one already
    // open.
    Manager::CloseAllPacks();
  }
}

TEST_F(PackBuildTest, EntriesLeftOutAtLayoutLeaveNoBytesBehind) {
  Write("Data/a.txt", "first");
  Write("Data/Sub/Skip.txt", "left out under its merged key");
  Write("Data/Sub/z.txt", "last");
  // The scan sees only the bare name skip.txt, which does not match. After merging the key is
  // sub\\skip.txt, which does, so the entry drops out late.
  ASSERT_TRUE(Configure("IGNORE_VERSION_FILENAME=sub\\skip.txt;\r\n"));
  ASSERT_TRUE(Manager::PackFolder(L"Data", L"data.dat"));
  const std::wstring pack = Wide(m_dir / "data.dat");
  Bytes out;
  EXPECT_FALSE(Manager::IsInPack(pack, L"sub\\skip.txt"));
  // z.txt sorts after the dropped entry, so its offset would be wrong if the bytes of skip.txt had
  // still been stored.
  ASSERT_TRUE(Manager::LoadFile(pack, L"sub\\z.txt", out, true));
  EXPECT_EQ(out, vtest::TextBytes("last"));
}

// The stored data goes through a data file beside the pack, which a
// successful build deletes; a build that fails while storing leaves it and
// keeps the old pack.
TEST_F(PackBuildTest, FailedBuildKeepsTheOldPack) {
  Write("Data/a.txt", "first");
  ASSERT_TRUE(Configure());
  ASSERT_TRUE(Manager::PackFolder(L"Data", L"data.dat"));
  const std::string old = vtest::ReadFile(m_dir / "data.dat");
  EXPECT_FALSE(std::filesystem::exists(m_dir / "data.datx"));

  // A file that changes between scan and write fails the build.
  Kt::PackFolderMap map;
  ASSERT_TRUE(Manager::ScanFolder(L".\\", map, Manager::kScanFiles, L""));
  // The map still holds the size and digest of the 5-byte "first", which the new text no longer
  // matches.
  Write("Data/a.txt", "changed since the scan");
  EXPECT_FALSE(Manager::WritePack(map, L"..\\data.dat"));
  // So does one that went away, and a tree with nothing to pack.
  std::filesystem::remove(m_dir / "Data/a.txt");
  EXPECT_FALSE(Manager::WritePack(map, L"..\\data.dat"));
  EXPECT_FALSE(Manager::PackFolder(L".", L"data.dat"));

  EXPECT_EQ(vtest::ReadFile(m_dir / "data.dat"), old);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) left.push_back(entry.path().filename());
  // A directory iterator gives its entries in no fixed order, so they are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Data", "data.dat", "data.datx"}));
}

// A data file a failed build left behind, longer than the new data, puts
// none of its bytes into the next pack.
TEST_F(PackBuildTest, ADataFileLeftByAFailedBuildIsWrittenAnew) {
  Write("Data/a.txt", "first");
  ASSERT_TRUE(Configure());
  ASSERT_TRUE(Manager::PackFolder(L"Data", L"data.dat"));
  // A build with no old data file around gives the size that the second build has to match.
  const std::string clean = vtest::ReadFile(m_dir / "data.dat");
  Manager::CloseAllPacks();
  std::filesystem::remove(m_dir / "data.dat");
  // 4096 bytes are far more than the 5 bytes of content, so a data file that was overwritten but
  // not cut to length would show in the pack's size.
  vtest::WriteFile(m_dir / "data.datx", std::string(4096, 'S'));
  // The first build made Data current; without this call the relative name Data would be looked up
  // inside it.
  ASSERT_TRUE(Configure());
  ASSERT_TRUE(Manager::PackFolder(L"Data", L"data.dat"));
  EXPECT_EQ(vtest::ReadFile(m_dir / "data.dat").size(), clean.size());
  Bytes out;
  ASSERT_TRUE(Manager::LoadFile(Wide(m_dir / "data.dat"), L"a.txt", out, true));
  EXPECT_EQ(out, vtest::TextBytes("first"));
  EXPECT_FALSE(std::filesystem::exists(m_dir / "data.datx"));
  Manager::CloseAllPacks();
}

// Every folder directly under Root gets its own pack beside it, named in lower case. The keys keep
// the folder's name, as in .\\xml\\sub\\b.xml, and an ignored folder gives no pack.
TEST_F(PackBuildTest, PackAllFoldersPacksEachTopLevelFolderBesideIt) {
  const Switches switches(true, true);
  Write("Root/XML/a.xml", "<a/>");
  Write("Root/XML/Sub/b.xml", "<b/>");
  Write("Root/Sound/s.wav", "wave");
  Write("Root/Tools/t.exe", "tool");
  ASSERT_TRUE(Configure("IGNORE_VERSION_FOLDER=tools;\r\n"));
  ASSERT_TRUE(Manager::PackAllFolders(L"Root"));
  const std::wstring xml = Wide(m_dir / "Root/xml.dat");
  Bytes out;
  ASSERT_TRUE(Manager::LoadFile(xml, L".\\xml\\sub\\b.xml", out, true));  // not merged
  EXPECT_EQ(out, vtest::TextBytes("<b/>"));
  EXPECT_TRUE(Manager::IsInPack(Wide(m_dir / "Root/sound.dat"), L".\\sound\\s.wav"));
  EXPECT_FALSE(std::filesystem::exists(m_dir / "Root/tools.dat"));
}

}  // namespace
