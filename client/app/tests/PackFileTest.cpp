/*
 * Checks how file names are resolved to pack entries or loose files, and how the resulting NiFile
 * objects read, seek and report missing data. The fixture builds a small pack and registers its
 * folder in QdNiFile's static table; the tests then go through NiFile::GetFile, so they get
 * whichever file class is installed for the name and mode. The last test loads scenes over the
 * same pack under the two client switches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/files/QdDataPackManager.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdNiEntityStreamingAscii.h"
#include "client/app/QdNiFile.h"
#include "client/app/tests/AppTestSupport.h"
#include "testing/TempDir.h"

namespace {

// A run folder with "../Data/3_World.dat" holding "Map/a.nif" (ten bytes)
// and a loose "../Loose/b.bin".
class PackFileTest : public ::testing::Test {
 protected:
  // Packs and registrations are static and survive a test, so both are emptied before new ones are
  // made. The empty .keep file gives the pack a Data folder to be written to.
  void SetUp() override {
    Kt::QdDataPackManager::CloseAllPacks();
    QdNiFile::Reset();
    vtest::WriteFile(m_kFolder.Above("src/Map/a.nif"), "0123456789");
    vtest::WriteFile(m_kFolder.Above("Loose/b.bin"), "loose file");
    vtest::WriteFile(m_kFolder.Above("Data/.keep"), "");
    ASSERT_TRUE(apptest::MakePack(m_kFolder.Above(""), "src", "Data/3_World.dat"));
    QdNiFile::SetFileReadMode(0, 0, true);
    QdNiFile::RegisterPackFile("/Data/3_World/", "../Data/3_World.dat");
  }
  void TearDown() override {
    QdNiFile::Reset();
    Kt::QdDataPackManager::CloseAllPacks();
  }
  // GetFile hands over a raw pointer; wrapping it here gives the caller the ownership. The result
  // may be null.
  std::unique_ptr<NiFile> Open(const char* pcName) {
    return std::unique_ptr<NiFile>(NiFile::GetFile(pcName, NiFile::READ_ONLY, 1024));
  }

  apptest::WorkingFolder m_kFolder;
};

TEST_F(PackFileTest, ANameInARegisteredFolderIsFoundInItsPack) {
  std::wstring kPack;
  std::wstring kPath;
  ASSERT_TRUE(QdNiFile::FindPackFile("../Data/3_World/Map/a.nif", kPack, kPath));
  // The pack keeps the case it was registered with and gets backslashes. The entry is what follows
  // the folder key, in upper case behind "./": "Map/a.nif" becomes "./MAP\A.NIF".
  EXPECT_EQ(kPack, L"..\\Data\\3_World.dat");
  EXPECT_EQ(kPath, L"./MAP\\A.NIF");
  std::unique_ptr<NiFile> spFile = Open("../Data/3_World/Map/a.nif");
  ASSERT_TRUE(spFile);
  auto* pkFile = dynamic_cast<QdNiFile*>(spFile.get());
  ASSERT_NE(pkFile, nullptr);
  EXPECT_TRUE(pkFile->IsPacked());
  EXPECT_EQ(pkFile->GetFileSize(), 10u);
  char acBytes[10] = {};
  EXPECT_EQ(spFile->ReadArray(acBytes, 10), 10u);
  EXPECT_EQ(std::string(acBytes, 10), "0123456789");
  kPack.clear();
  EXPECT_FALSE(QdNiFile::FindPackFile("../Loose/b.bin", kPack, kPath));
  EXPECT_TRUE(kPack.empty()) << "outputs unchanged";
}

TEST_F(PackFileTest, TheFirstKeyInOrderWinsAndASecondRegistrationKeepsTheFirstPack) {
  // The same key in other letters counts as already registered, so other.dat is ignored. "/Map/"
  // also occurs in the name looked up and would lead to Map.dat if it were tried first.
  QdNiFile::RegisterPackFile("/data/3_world/", "../other.dat");
  QdNiFile::RegisterPackFile("/Map/", "../Map.dat");
  std::wstring kPack;
  std::wstring kPath;
  ASSERT_TRUE(QdNiFile::FindPackFile("../Data/3_World/Map/a.nif", kPack, kPath));
  // "/DATA/3_WORLD/" sorts before "/MAP/".
  EXPECT_EQ(kPack, L"..\\Data\\3_World.dat");
  EXPECT_EQ(kPath, L"./MAP\\A.NIF");
}

TEST_F(PackFileTest, AMemoryFileNeverReadsAcrossItsEndOrBeforeItsStart) {
  std::unique_ptr<NiFile> spFile = Open("../Data/3_World/Map/a.nif");
  ASSERT_TRUE(spFile);
  char acBytes[16] = {'x', 'x', 'x'};
  spFile->Seek(8, SEEK_SET);
  // 8 + 3 is past the size of 10. The refused read also leaves the position at 8, as the next read
  // gets "89".
  EXPECT_EQ(spFile->ReadArray(acBytes, 3), 0u) << "a read crossing the end reads nothing";
  EXPECT_EQ(acBytes[0], 'x');
  EXPECT_EQ(spFile->ReadArray(acBytes, 2), 2u) << "exactly the remaining bytes";
  EXPECT_EQ(std::string(acBytes, 2), "89");
  spFile->Seek(0, SEEK_SET);
  // From 0 this would land on -4; the position stays where it was.
  spFile->Seek(-4, SEEK_CUR);
  EXPECT_EQ(spFile->GetPosition(), 0u) << "a seek before the start is refused";
  EXPECT_EQ(spFile->ReadArray(acBytes, 1), 1u);
  EXPECT_EQ(acBytes[0], '0');
  spFile->Seek(0, SEEK_END);
  EXPECT_EQ(spFile->GetPosition(), 10u);
}

TEST_F(PackFileTest, AnEntryThePackLacksIsAGoodFileWithoutBytes) {
  std::unique_ptr<NiFile> spFile = Open("../Data/3_World/Map/missing.nif");
  // Opening succeeds even without an entry, so a valid pointer is no proof of presence. FileExists
  // is the call that tells, for packed and loose files alike.
  ASSERT_TRUE(spFile);
  char c = 0;
  EXPECT_EQ(spFile->ReadArray(&c, 1), 0u);
  EXPECT_FALSE(NiFile::FileExists("../Data/3_World/Map/missing.nif"));
  EXPECT_TRUE(NiFile::FileExists("../Data/3_World/Map/a.nif"));
  EXPECT_TRUE(NiFile::FileExists("../Loose/b.bin"));
}

TEST_F(PackFileTest, AFolderIsNoFile) {
  std::unique_ptr<NiFile> spFolder = Open("../Loose");
  // Either outcome will do: no object, or one that tests false.
  EXPECT_TRUE(!spFolder || !*spFolder) << "a folder opened as a file";
}

TEST_F(PackFileTest, LooseFilesAreReadThroughTheBufferAndWritingGetsAPlainFile) {
  std::unique_ptr<NiFile> spFile = Open("../Loose/b.bin");
  ASSERT_TRUE(spFile);
  // Reading gives a QdNiFile for a loose file as well, merely not packed; writing, below, gives
  // another class.
  EXPECT_FALSE(dynamic_cast<QdNiFile*>(spFile.get())->IsPacked());
  char acBytes[10] = {};
  EXPECT_EQ(spFile->ReadArray(acBytes, 10), 10u);
  EXPECT_EQ(std::string(acBytes, 10), "loose file");
  std::unique_ptr<NiFile> spWrite(NiFile::GetFile("../Loose/c.bin", NiFile::WRITE_ONLY, 64));
  ASSERT_TRUE(spWrite);
  EXPECT_EQ(dynamic_cast<QdNiFile*>(spWrite.get()), nullptr);
}

TEST_F(PackFileTest, ScenesComeFromThePackOnlyWithBothPackSwitches) {
  ClientSwitches().bUsePack = true;
  ClientSwitches().bUseExtraPack = true;
  QdNiEntityStreamingAscii kStreaming;
  apptest::ChannelCapture kErrors(8);
  EXPECT_FALSE(kStreaming.Load("../Unregistered/scene.gsa"));
  EXPECT_TRUE(kErrors.Contains("LoadFromPack failed, ../Unregistered/scene.gsa xml parse failed\n")) << kErrors.Text();
  apptest::ChannelCapture kChecks(16);
  // The entry is found in the pack, but its ten digits are no scene.
  EXPECT_FALSE(kStreaming.Load("../Data/3_World/Map/a.nif")) << "not a scene";
  EXPECT_TRUE(kChecks.Contains("failed to loading path.xml"));
  ClientSwitches().bUseExtraPack = false;
  EXPECT_FALSE(kStreaming.Load("../Data/3_World/Map/a.nif")) << "the disk has no such file";
  const std::string kLines = kChecks.Text();
  // First and last occurrence are the same, so the one line comes from the load through the pack,
  // and the load from disk added none.
  EXPECT_EQ(kLines.find("path.xml"), kLines.rfind("path.xml")) << "the disk reader does not read the pack";
  // The switches are global; the other one is already off.
  ClientSwitches().bUsePack = false;
}

}  // namespace
