// A character's intro: its play record in the documents folder (three
// bytes written out by hand), the region's and the class's movie, the
// subtitles made out for the character, and the end callback when no intro
// shows.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/tests/MovieManagerReset.h"
#include "client/features/sound/tests/MovieStage.h"
#include "rules/player/QdPlayer.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

std::vector<std::wstring> g_kIntroEnded;
void RecordIntroEnd(std::wstring kMovie) { g_kIntroEnded.push_back(kMovie); }

// The stage, the four class intros and "2DIntro" as rows of the movie table
// (3 s each, their subtitle templates beside them), and the character as a
// player pilot.
class IntroMovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spStage = std::make_unique<MovieStage>(m_kDir.Path());
    std::string kRows;
    for (const char* pcID : {"fighter", "magician", "archer", "thief", "2DIntro"}) {
      m_spStage->AddMovie(std::string(pcID) + ".avi", 3.0);
      kRows += "<ITEM ID='" + std::string(pcID) + "' TYPE='3' TIME='60'>../" + pcID + ".avi</ITEM>";
    }
    kRows += "<ITEM ID='nodot' TYPE='3'>../nodot</ITEM>";
    vtest::WriteFile(m_kDir / "XML/movie.xml", "<MOVIE>" + kRows + "</MOVIE>");
    MovieManagerReset::Run();
    ASSERT_TRUE(Movies().ParseXml("movie.xml"));
    Movies().SetEndCallback(&RecordIntroEnd);
    g_kIntroEnded.clear();
    SetRegion("CHINA");
    ASSERT_NE(m_spStage->AddPlayer(m_kGuid, L"Mira"), nullptr);
    SetClass(1);
  }
  void TearDown() override {
    MovieManagerReset::Run();
    SetRegion("");
    m_spStage.reset();
  }
  static QdMovieMgr& Movies() { return QdMovieMgr::Instance(); }
  void SetRegion(const std::string& kRegion) {
    vtest::WriteFile(m_kDir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=" + kRegion + "\n");
    Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(m_kDir / "region.ini"), L"C.UTF-8");
  }
  QdPlayer& Player() { return *dynamic_cast<QdPlayer*>(QdPilotMan::Get().FindPilot(m_kGuid)->GetUnit()); }
  void SetClass(int32_t iClass) { Player().SetClassOrLevelRaw(2, iClass); }
  // The record of the character under the title's folder.
  std::string Record(const std::string& kTitle) const {
    return m_kDir / ("docs/" + kTitle + "/Users/" + MB(m_kGuid.str()) + "/MoviePlayInfo.Dat");
  }

  vtest::TempDir m_kDir;
  std::unique_ptr<MovieStage> m_spStage;
  const Kt::GUID m_kGuid = Kt::GUID::Create();
};

}  // namespace

// The first entry plays the class's intro and writes the record 00 00 01;
// the next finds it and runs the callback at once.
TEST_F(IntroMovieTest, TheIntroShowsOnceAndItsRecordSaysSo) {
  Movies().PlayIntro(m_kGuid);
  EXPECT_TRUE(Movies().IsPlay());
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"FIGHTER");
  EXPECT_EQ(vtest::ReadFile(Record("Vaelorn")), std::string("\x00\x00\x01", 3));
  EXPECT_TRUE(g_kIntroEnded.empty()) << "the callback waits for the movie's end";
  Movies().Finish();
  EXPECT_EQ(g_kIntroEnded, std::vector<std::wstring>{L"FIGHTER"});

  Movies().SetEndCallback(&RecordIntroEnd);
  Movies().PlayIntro(m_kGuid);
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(g_kIntroEnded, (std::vector<std::wstring>{L"FIGHTER", L""})) << "at once, with the name cleared";
}

// An intro whose file is gone does not play: the entry goes on at once, and
// its record was written before the play was asked, so the next entry does
// not offer it again.
TEST_F(IntroMovieTest, AnIntroThatCannotPlayIsRecordedAsShownAllTheSame) {
  std::filesystem::remove(m_kDir / "fighter.avi");
  Movies().PlayIntro(m_kGuid);
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(g_kIntroEnded.size(), 1u);
  EXPECT_EQ(vtest::ReadFile(Record("Vaelorn")), std::string("\x00\x00\x01", 3));

  vtest::WriteFile(m_kDir / "fighter.avi", "movie");
  Movies().SetEndCallback(&RecordIntroEnd);
  Movies().PlayIntro(m_kGuid);
  EXPECT_FALSE(Movies().IsPlay()) << "recorded as shown";
  EXPECT_EQ(g_kIntroEnded.size(), 2u);
}

// A record read as not shown: missing, two bytes, a flag of 0; shown for
// any flag byte that is not 0.
TEST_F(IntroMovieTest, ARecordShorterThanThreeBytesOrWithFlagZeroSaysNotShown) {
  const struct {
    std::string kBytes;
    bool bShown;
  } kCases[] = {{std::string("\x00\x00", 2), false},
                {std::string(""), false},
                {std::string("\x00\x00\x00", 3), false},
                {std::string("\x07\x00\x02", 3), true},
                {std::string("\x00\x00\x01\x09", 4), true}};
  EXPECT_FALSE(Movies().IsIntroPlayed(m_kGuid)) << "no record";
  for (const auto& kCase : kCases) {
    vtest::WriteFile(Record("Vaelorn"), kCase.kBytes);
    EXPECT_EQ(Movies().IsIntroPlayed(m_kGuid), kCase.bShown) << kCase.kBytes.size();
  }
}

// Per class its own movie; another class, or ability 114 (the map the
// character was last on) other than none or one of the four intro maps,
// shows none and the callback runs at once.
TEST_F(IntroMovieTest, TheClassChoosesTheMovieAndAbility114CanSkipIt) {
  const struct {
    int32_t iClass, iAbil114;
    const wchar_t* pcMovie;
  } kCases[] = {{2, 0, L"MAGICIAN"}, {3, 9910200, L"ARCHER"}, {4, 9910400, L"THIEF"}, {5, 0, nullptr},
                {1, 1, nullptr},     {1, 9910500, nullptr}};
  for (const auto& kCase : kCases) {
    MovieManagerReset::Run();
    ASSERT_TRUE(Movies().ParseXml("movie.xml"));
    Movies().SetEndCallback(&RecordIntroEnd);
    g_kIntroEnded.clear();
    std::remove(Record("Vaelorn").c_str());
    SetClass(kCase.iClass);
    Player().SetRecentPos(kCase.iAbil114, POINT3{});
    Movies().PlayIntro(m_kGuid);
    SCOPED_TRACE(kCase.iClass);
    if (kCase.pcMovie == nullptr) {
      EXPECT_FALSE(Movies().IsPlay());
      EXPECT_EQ(g_kIntroEnded.size(), 1u);
      EXPECT_FALSE(std::filesystem::exists(Record("Vaelorn"))) << "nothing written";
    } else {
      EXPECT_EQ(MovieManagerReset::CurrentName(), kCase.pcMovie);
      EXPECT_TRUE(g_kIntroEnded.empty());
    }
  }
}

// In region 6 every class gets "2DIntro", and in the regions without a
// record nothing is written, so it shows at every entry; region 9 keeps
// its record under its own title.
TEST_F(IntroMovieTest, RegionsChooseTheMovieTheTitleAndWhetherARecordIsKept) {
  SetRegion("AMERICA");
  SetClass(3);
  Movies().PlayIntro(m_kGuid);
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"2DINTRO");
  Movies().Finish();
  EXPECT_FALSE(std::filesystem::exists(Record("Thessarik")));
  Movies().PlayIntro(m_kGuid);
  EXPECT_TRUE(Movies().IsPlay()) << "again: no record";
  Movies().Finish();

  SetRegion("RUSSIA");
  Movies().PlayIntro(m_kGuid);
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"ARCHER");
  Movies().Finish();
  EXPECT_FALSE(std::filesystem::exists(Record("Vaelorn")));

  SetRegion("SINGAPORE");
  Movies().PlayIntro(m_kGuid);
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"ARCHER");
  EXPECT_EQ(vtest::ReadFile(Record("Thessarik")), std::string("\x00\x00\x01", 3));
}

// The template's sTitle values two levels below its first node take the
// name for each mark (a name holding the mark stays as it is); other
// attributes and levels keep theirs. A missing template changes nothing
// and the movie still plays.
TEST_F(IntroMovieTest, TheSubtitlesTakeTheCharactersNameFromTheirTemplate) {
  vtest::WriteFile(m_kDir / "fighter.bak",
                   "<SUB><LINE><TEXT sTitle='*** and *** again' sOther='***'/><!-- c --></LINE>"
                   "<LINE><TEXT sTitle='none'/><TEXT sTitle='***'><DEEP sTitle='***'/></TEXT></LINE></SUB>");
  Movies().PersonaliseSubtitle("FIGHTER", L"Mi***ra");
  const std::string kMade = vtest::ReadFile(m_kDir / "fighter.xml");
  EXPECT_NE(kMade.find("sTitle=\"Mi***ra and Mi***ra again\""), std::string::npos) << kMade;
  EXPECT_NE(kMade.find("sOther=\"***\""), std::string::npos) << kMade;
  EXPECT_NE(kMade.find("<TEXT sTitle=\"Mi***ra\">"), std::string::npos) << kMade;
  EXPECT_NE(kMade.find("<DEEP sTitle=\"***\""), std::string::npos) << "three levels down: " << kMade;

  Movies().PersonaliseSubtitle("nodot", L"Mira");
  Movies().PersonaliseSubtitle("archer", L"Mira");
  EXPECT_FALSE(std::filesystem::exists(m_kDir / "archer.xml")) << "no template";
  SetClass(3);
  Movies().PlayIntro(m_kGuid);
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"ARCHER");

  vtest::WriteFile(m_kDir / "thief.bak", "Hello ***\nBye *** ***\n");
  Movies().PersonaliseSubtitleText("thief", L"Mira");
  EXPECT_EQ(vtest::ReadFile(m_kDir / "thief.xml"), "Hello Mira\nBye Mira Mira\n");
}

// The text form is Korean text of code page 949, in and out: the marks take
// the name in that page (a character it lacks as "?"), the text around them
// stays byte for byte, and the process's locale is left as it was.
TEST_F(IntroMovieTest, TheTextSubtitlesTakeTheNameInCodePage949) {
  const std::string kLocale = std::setlocale(LC_ALL, nullptr);
  // Two Hangul syllables (U+C548 U+B155) before the marks; the name is two
  // more (U+BBF8 U+B77C).
  vtest::WriteFile(m_kDir / "thief.bak", "\xbe\xc8\xb3\xe7 ***\n***!\n");
  Movies().PersonaliseSubtitleText("thief", L"\ubbf8\ub77c");
  EXPECT_EQ(vtest::ReadFile(m_kDir / "thief.xml"), "\xbe\xc8\xb3\xe7 \xb9\xcc\xb6\xf3\n\xb9\xcc\xb6\xf3!\n");
  Movies().PersonaliseSubtitleText("thief", L"A\U0001F600");
  EXPECT_EQ(vtest::ReadFile(m_kDir / "thief.xml"), "\xbe\xc8\xb3\xe7 A?\nA?!\n");
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), kLocale);
}

// The backup renames the file in use to the template's name; the restore
// puts it back in place of whatever the file in use was.
TEST_F(IntroMovieTest, BackupAndRestoreSwapTheSubtitleFiles) {
  vtest::WriteFile(m_kDir / "thief.xml", "original");
  Movies().BackupSubtitle("thief");
  EXPECT_FALSE(std::filesystem::exists(m_kDir / "thief.xml"));
  EXPECT_EQ(vtest::ReadFile(m_kDir / "thief.bak"), "original");
  vtest::WriteFile(m_kDir / "thief.xml", "made out");
  Movies().RestoreSubtitle("thief");
  EXPECT_EQ(vtest::ReadFile(m_kDir / "thief.xml"), "original");
  EXPECT_FALSE(std::filesystem::exists(m_kDir / "thief.bak"));
}
