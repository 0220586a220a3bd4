/*
 * Feeds the manager small XML tables and checks what it made of them from outside, by playing an
 * ID. The play leaves a request with the volume and distances and counts the file with the
 * resource monitor, so the tests need no access to the table itself and no wave files. Each test
 * runs from a "bin" folder of its own, with the region set to JAPAN.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/app/QdResourceMonitor.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// What a play of an ID with the table's values shows a caller: the volume
// and distances it was asked with, and the file counted with the resource
// monitor; nothing for an ID not in the table.
struct PlayedEntry {
  // The defaults describe an ID that was not found; -1 is no volume or distance the table gives.
  bool played = false;
  float volume = -1.0f;
  float minDistance = -1.0f;
  float maxDistance = -1.0f;
};

// The loose XML folder is "../XML" from the working folder.
class SoundTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    // The region decides which branch of a LOCAL element is read, so the cases below depend on
    // JAPAN here.
    vtest::WriteFile(dir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=JAPAN\n");
    Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(dir / "region.ini"), L"C.UTF-8");
    sound.emplace();
    vtest::WriteFile(dir / "bin/keep", "");
    // Entered after the stage is made, because the stage reads its own table from another folder
    // and then goes back to the previous one.
    ASSERT_EQ(::chdir((dir / "bin").c_str()), 0);
  }
  void TearDown() override {
    sound.reset();
    EXPECT_EQ(::chdir(previous), 0);
  }

  // The manager started anew with the items as its table file.
  PlayedEntry Read(const std::string& kItems, const std::string& kID) {
    vtest::WriteFile(dir / "XML/sound.xml", "<SOUND>" + kItems + "</SOUND>");
    // The manager is restarted before each parse, so that the entries of one case do not reach the
    // next. Several cases use the same ID, and the first entry of an ID is the one kept.
    QdSoundMan::Instance().Release();
    EXPECT_TRUE(QdSoundMan::Instance().Initialize());
    EXPECT_TRUE(QdSoundMan::Instance().ParseXml("sound.xml"));
    return Played(kID);
  }
  static PlayedEntry Played(const std::string& kID) {
    // Both records are emptied first, so what is found afterwards comes from this play alone.
    QdResourceMonitor::Instance().Clear();
    SoundRequestRecorder::Take();
    // The zeros and null pointers leave the volume and distances to the table.
    QdSoundMan::Instance().PlayAudioSourceByID(QdSoundMan::KIND_3D, kID, 0, 0, 0, nullptr, nullptr, 1);
    const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
    // A known ID is recorded even when its file cannot be loaded, so an empty record means that
    // the table has no such ID.
    if (kRequests.empty()) return PlayedEntry();
    return {true, kRequests[0].volume, kRequests[0].minDistance, kRequests[0].maxDistance};
  }
  // Tells about the last Played only, as each one clears the monitor.
  static bool Counted(const std::string& kPath) {
    QdResourceMonitor::Counter kCounter;
    return QdResourceMonitor::Instance().GetCounter(kPath, kCounter) && kCounter.uiCount > 0;
  }

  vtest::TempDir dir;
  char previous[4096] = {};
  std::optional<SoundTableStage> sound;
};

// The numbers of VOLUME must be separated by commas: "0.5 100 400" gives only the volume, and the
// distances stay at 250 and 300. Volumes are held between 0 and 1, so 1.5 becomes 1 and -2 becomes
// 0. In "1.5, 400, 100" the minimum is lowered to the maximum, giving 100 and 100, not swapped as
// in a play's own distances. An item without a path or an ID adds nothing, and other elements and
// attributes are passed over.
TEST_F(SoundTableTest, ItemsAreReadUpperCasedWithTheirVolumeAndDistances) {
  // In a LOCAL element the child named after the region is read, whatever its tag, or else the one
  // named DEFAULT; with neither, nothing is. LOCAL elements can be nested, and an entry found
  // there wins over a later one outside with the same ID.
  const struct {
    const char* pcItems;
    const char* pcID;
    PlayedEntry kWanted;
    // The file is looked up in upper case, as the manager counts it.
    const char* pcPath;
  } akCases[] = {
      {"<ITEM ID='hit_01'>..\\Sound\\hit.wav</ITEM>", "HIT_01", {true, 1, 250, 300}, "..\\SOUND\\HIT.WAV"},
      {"<ITEM ID='v' VOLUME='0.5'>v.wav</ITEM>", "V", {true, 0.5f, 250, 300}, "V.WAV"},
      {"<ITEM ID='v' VOLUME='0.5,100,400'>v.wav</ITEM>", "V", {true, 0.5f, 100, 400}, "V.WAV"},
      {"<ITEM ID='v' VOLUME='0.5 100 400'>v.wav</ITEM>", "V", {true, 0.5f, 250, 300}, "V.WAV"},
      {"<ITEM ID='v' VOLUME='1.5, 400, 100'>v.wav</ITEM>", "V", {true, 1, 100, 100}, "V.WAV"},
      {"<ITEM ID='v' VOLUME='-2'>v.wav</ITEM>", "V", {true, 0, 250, 300}, "V.WAV"},
      {"<ITEM ID='a'>first.wav</ITEM><ITEM ID='A'>second.wav</ITEM>", "A", {true, 1, 250, 300}, "FIRST.WAV"},
      {"<ITEM ID='empty'></ITEM>", "EMPTY", {}, nullptr},
      {"<ITEM>noid.wav</ITEM><BELL ID='b'>b.wav</BELL><ITEM ID='c' PITCH='2'>c.wav</ITEM>", "C",
       {true, 1, 250, 300}, "C.WAV"},
      {"<LOCAL><X N='KOREA'><ITEM ID='l'>korea.wav</ITEM></X><Y N='JAPAN'><ITEM ID='l'>japan.wav</ITEM></Y></LOCAL>",
       "L", {true, 1, 250, 300}, "JAPAN.WAV"},
      {"<LOCAL><X N='KOREA'><ITEM ID='l'>korea.wav</ITEM></X><Y N='DEFAULT'><ITEM ID='l'>d.wav</ITEM></Y></LOCAL>",
       "L", {true, 1, 250, 300}, "D.WAV"},
      {"<LOCAL><X N='KOREA'><ITEM ID='l'>korea.wav</ITEM></X></LOCAL>", "L", {}, nullptr},
      {"<LOCAL><Y N='JAPAN'><LOCAL><Z N='DEFAULT'><ITEM ID='n'>n.wav</ITEM></Z></LOCAL></Y></LOCAL>"
       "<ITEM ID='n'>later.wav</ITEM>",
       "N", {true, 1, 250, 300}, "N.WAV"},
  };
  for (const auto& kCase : akCases) {
    const PlayedEntry kGot = Read(kCase.pcItems, kCase.pcID);
    ASSERT_EQ(kGot.played, kCase.kWanted.played) << kCase.pcItems;
    // An ID that is rightly absent has no values to compare.
    if (!kGot.played) continue;
    EXPECT_TRUE(Counted(kCase.pcPath)) << kCase.pcItems << ": its file " << kCase.pcPath;
    EXPECT_FLOAT_EQ(kGot.volume, kCase.kWanted.volume) << kCase.pcItems;
    EXPECT_FLOAT_EQ(kGot.minDistance, kCase.kWanted.minDistance) << kCase.pcItems;
    EXPECT_FLOAT_EQ(kGot.maxDistance, kCase.kWanted.maxDistance) << kCase.pcItems;
  }
}

// The numbers are read the same under a locale with a decimal comma.
TEST_F(SoundTableTest, VolumesDoNotFollowTheProgramsLocale) {
  // Copied into a string, because a later setlocale may overwrite the text it returned.
  const std::string kPrevious = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  // A parse that followed this locale would stop at the dot of "0.5" and give 0.
  const PlayedEntry kGot = Read("<ITEM ID='v' VOLUME='0.5, 100, 400'>v.wav</ITEM>", "V");
  // Put back before the checks, so the rest of the program does not run with the decimal comma.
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
  // The failed parse must not have emptied the table, so the old ID still plays.
  EXPECT_TRUE(Played("X").played);
  vtest::WriteFile(dir / "XML/sound.xml", "<SOUND><ITEM ID='y'>new.wav</ITEM></SOUND>");
  QdSoundMan::Instance().ReloadSoundTable();
  // The reload replaces the table and does not add to it: the ID missing from the new file is
  // gone.
  EXPECT_FALSE(Played("X").played);
  EXPECT_TRUE(Played("Y").played);
  EXPECT_TRUE(Counted("NEW.WAV"));
}

// IDs match whatever their case, as the file gives them and as a caller
// names them.
TEST_F(SoundTableTest, IDsMatchWhateverTheirCase) {
  ASSERT_TRUE(SoundTableFile::Read(dir.Path(), {{"hit_01", 0.5f, 250.0f, 300.0f, "a.wav"},
                                                 {"snd_Bell", 0.25f, 10.0f, 100.0f, "b.wav"}}));
  // Reading a table sets the volumes, which are requests too; they are taken so that the count
  // below holds only the three calls of this test.
  SoundRequestRecorder::Take();
  QdSoundMan& kSound = QdSoundMan::Instance();
  kSound.PlayAudioSourceByID(0, "Hit_01", 0, 0, 0, nullptr, nullptr, 1);
  // Stopped in lower case after a play as "Hit_01". The request is recorded between the two plays,
  // which is why it is expected at index 1.
  kSound.StopAudioSourceByID("hit_01");
  kSound.PlayAudioSourceByID(0, "SND_bell", 0, 0, 0, nullptr, nullptr, 1);
  const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 3u);
  EXPECT_FLOAT_EQ(kRequests[0].volume, 0.5f);
  EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::STOP_ID);
  EXPECT_FLOAT_EQ(kRequests[2].volume, 0.25f);
  EXPECT_FLOAT_EQ(kRequests[2].maxDistance, 100.0f);
}

}  // namespace
