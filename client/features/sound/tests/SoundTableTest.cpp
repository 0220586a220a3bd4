#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <string>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/features/sound/QdSoundMan.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// The loose XML folder is "../XML" from the working folder.
class SoundTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    vtest::WriteFile(dir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=JAPAN\n");
    Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(dir / "region.ini"), L"C.UTF-8");
    vtest::WriteFile(dir / "bin/keep", "");
    ASSERT_EQ(::chdir((dir / "bin").c_str()), 0);
  }
  void TearDown() override {
    QdSoundMan::Instance().Release();
    EXPECT_EQ(::chdir(previous), 0);
  }

  QdSoundMan::TableEntry Read(const std::string& kItems, const std::string& kID) {
    vtest::WriteFile(dir / "XML/sound.xml", "<SOUND>" + kItems + "</SOUND>");
    QdSoundMan::Instance().Release();
    EXPECT_TRUE(QdSoundMan::Instance().ParseXml("sound.xml"));
    const auto kTable = QdSoundMan::Instance().GetSoundTable();
    const auto kFound = kTable.find(kID);
    return kFound != kTable.end() ? kFound->second : QdSoundMan::TableEntry{-1, -1, -1, "(none)"};
  }

  vtest::TempDir dir;
  char previous[4096] = {};
};

TEST_F(SoundTableTest, ItemsAreReadUpperCasedWithTheirVolumeAndDistances) {
  const struct {
    const char* pcItems;
    const char* pcID;
    QdSoundMan::TableEntry kWanted;
  } akCases[] = {
      {"<ITEM ID='hit_01'>..\\Sound\\hit.wav</ITEM>", "HIT_01", {1, 250, 300, "..\\SOUND\\HIT.WAV"}},
      {"<ITEM ID='v' VOLUME='0.5'>v.wav</ITEM>", "V", {0.5f, 250, 300, "V.WAV"}},
      {"<ITEM ID='v' VOLUME='0.5,100,400'>v.wav</ITEM>", "V", {0.5f, 100, 400, "V.WAV"}},
      {"<ITEM ID='v' VOLUME='0.5 100 400'>v.wav</ITEM>", "V", {0.5f, 250, 300, "V.WAV"}},
      {"<ITEM ID='v' VOLUME='1.5, 400, 100'>v.wav</ITEM>", "V", {1, 100, 100, "V.WAV"}},
      {"<ITEM ID='v' VOLUME='-2'>v.wav</ITEM>", "V", {0, 250, 300, "V.WAV"}},
      {"<ITEM ID='a'>first.wav</ITEM><ITEM ID='A'>second.wav</ITEM>", "A", {1, 250, 300, "FIRST.WAV"}},
      {"<ITEM ID='empty'></ITEM>", "EMPTY", {-1, -1, -1, "(none)"}},
      {"<ITEM>noid.wav</ITEM><BELL ID='b'>b.wav</BELL><ITEM ID='c' PITCH='2'>c.wav</ITEM>", "C",
       {1, 250, 300, "C.WAV"}},
      {"<LOCAL><X N='KOREA'><ITEM ID='l'>korea.wav</ITEM></X><Y N='JAPAN'><ITEM ID='l'>japan.wav</ITEM></Y></LOCAL>",
       "L", {1, 250, 300, "JAPAN.WAV"}},
      {"<LOCAL><X N='KOREA'><ITEM ID='l'>korea.wav</ITEM></X><Y N='DEFAULT'><ITEM ID='l'>d.wav</ITEM></Y></LOCAL>",
       "L", {1, 250, 300, "D.WAV"}},
      {"<LOCAL><X N='KOREA'><ITEM ID='l'>korea.wav</ITEM></X></LOCAL>", "L", {-1, -1, -1, "(none)"}},
      {"<LOCAL><Y N='JAPAN'><LOCAL><Z N='DEFAULT'><ITEM ID='n'>n.wav</ITEM></Z></LOCAL></Y></LOCAL>"
       "<ITEM ID='n'>later.wav</ITEM>",
       "N", {1, 250, 300, "N.WAV"}},
  };
  for (const auto& kCase : akCases) {
    const QdSoundMan::TableEntry kGot = Read(kCase.pcItems, kCase.pcID);
    EXPECT_EQ(kGot.path, kCase.kWanted.path) << kCase.pcItems;
    EXPECT_FLOAT_EQ(kGot.volume, kCase.kWanted.volume) << kCase.pcItems;
    EXPECT_FLOAT_EQ(kGot.minDistance, kCase.kWanted.minDistance) << kCase.pcItems;
    EXPECT_FLOAT_EQ(kGot.maxDistance, kCase.kWanted.maxDistance) << kCase.pcItems;
  }
}

// The numbers are read the same under a locale with a decimal comma.
TEST_F(SoundTableTest, VolumesDoNotFollowTheProgramsLocale) {
  const std::string kPrevious = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  const QdSoundMan::TableEntry kGot = Read("<ITEM ID='v' VOLUME='0.5, 100, 400'>v.wav</ITEM>", "V");
  std::setlocale(LC_NUMERIC, kPrevious.c_str());
  EXPECT_FLOAT_EQ(kGot.volume, 0.5f);
  EXPECT_FLOAT_EQ(kGot.minDistance, 100);
  EXPECT_FLOAT_EQ(kGot.maxDistance, 400);
}

// A file that cannot be read fails and leaves the table as it was; a reload
// reads the file anew.
TEST_F(SoundTableTest, AMissingFileFailsAndAReloadReadsAnew) {
  EXPECT_FLOAT_EQ(Read("<ITEM ID='x'>old.wav</ITEM>", "X").volume, 1.0f);
  EXPECT_FALSE(QdSoundMan::Instance().ParseXml("missing.xml"));
  EXPECT_EQ(QdSoundMan::Instance().GetSoundTable().count("X"), 1u);
  vtest::WriteFile(dir / "XML/sound.xml", "<SOUND><ITEM ID='y'>new.wav</ITEM></SOUND>");
  QdSoundMan::Instance().ReloadSoundTable();
  const auto kTable = QdSoundMan::Instance().GetSoundTable();
  EXPECT_EQ(kTable.count("X"), 0u);
  ASSERT_EQ(kTable.count("Y"), 1u);
  EXPECT_EQ(kTable.at("Y").path, "NEW.WAV");
}

// IDs match whatever their case, from the file or from Init.
TEST_F(SoundTableTest, IDsMatchWhateverTheirCase) {
  QdSoundMan& kSound = QdSoundMan::Instance();
  Read("<ITEM ID='hit_01' VOLUME='0.5'>a.wav</ITEM>", "HIT_01");
  kSound.Init(kSound.GetSoundTable());
  kSound.PlayAudioSourceByID(0, "Hit_01", 0, 0, 0, nullptr, nullptr, 1);
  kSound.StopAudioSourceByID("hit_01");
  const std::vector<QdSoundMan::Request> kFromFile = kSound.TakeRequests();
  ASSERT_EQ(kFromFile.size(), 2u);
  EXPECT_FLOAT_EQ(kFromFile[0].volume, 0.5f);
  EXPECT_EQ(kFromFile[1].kind, QdSoundMan::Request::STOP_ID);
  kSound.Release();
  kSound.Init({{"snd_Bell", {0.25f, 10, 100}}});
  kSound.PlayAudioSourceByID(0, "SND_bell", 0, 0, 0, nullptr, nullptr, 1);
  const std::vector<QdSoundMan::Request> kRequests = kSound.TakeRequests();
  ASSERT_EQ(kRequests.size(), 1u);
  EXPECT_FLOAT_EQ(kRequests[0].volume, 0.25f);
}

}  // namespace
