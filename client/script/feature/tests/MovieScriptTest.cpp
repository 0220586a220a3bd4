// The script class of the movie manager: a scenario's movie by number, a
// play by ID, the playing flag, and a method called without its object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/tests/MovieManagerReset.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/feature/lwMovieMgr.h"
#include "client/script/tests/ScriptFixture.h"
#include "testing/TempDir.h"

namespace {

// Each test gets its own folder with two movies named in the playlist, a scenario table (1, 2) and
// a quest table (7, 8). The movie manager and the working directory are both shared by the whole
// process, so SetUp and TearDown each reset the one and change the other.
class MovieScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    ASSERT_NE(::getcwd(m_acPrevious, sizeof m_acPrevious), nullptr);
    vtest::WriteFile(m_kDir / "faded.avi", "movie");
    // The playlist names two movies, but just this one gets a file. That lets a test tell a number
    // that names a movie from a movie that really plays.
    vtest::WriteFile(m_kDir / "XML/movie.xml",
                     "<MOVIE><ITEM ID='faded' TYPE='3' TIME='60' FADE_IN_TIME='60'>../faded.avi</ITEM>"
                     "<ITEM ID='gone' TYPE='3'>../gone.avi</ITEM></MOVIE>");
    vtest::WriteFile(m_kDir / "XML/scenario.xml", "<S><ITEM ID='1'>faded</ITEM><ITEM ID='2'>gone</ITEM></S>");
    vtest::WriteFile(m_kDir / "XML/quest.xml", "<Q><ITEM ID='7'>faded</ITEM><ITEM ID='8'>gone</ITEM></Q>");
    // The file itself is not read here; it is written so that the folder bin exists for the chdir
    // below.
    vtest::WriteFile(m_kDir / "bin/keep", "");
    // The parse calls below pass bare file names, so the working directory must be set before
    // them.
    ASSERT_EQ(::chdir((m_kDir / "bin").c_str()), 0);
    MovieManagerReset::Run();
    ASSERT_TRUE(QdMovieMgr::Instance().ParseXml("movie.xml"));
    ASSERT_TRUE(QdMovieMgr::Instance().ParseScenarioXml("scenario.xml"));
    ASSERT_TRUE(QdMovieMgr::Instance().ParseQuestXml("quest.xml"));
  }
  void TearDown() override {
    MovieManagerReset::Run();
    // An EXPECT, not an ASSERT, so that the base TearDown still runs when the change back fails.
    EXPECT_EQ(::chdir(m_acPrevious), 0);
    ScriptFixture::TearDown();
  }

  vtest::TempDir m_kDir;
  char m_acPrevious[4096] = {};
};

TEST_F(MovieScriptTest, AScenarioNumberPlaysItsMovieAndAnswersWhetherItNamedOne) {
  EXPECT_TRUE(Is("GetMovieMgr():ScenarioMovie(2) == true")) << "its file is missing: named, not played";
  EXPECT_TRUE(Is("GetMovieMgr():IsPlay() == false"));
  // Number 3 is in no table, so the answer is false, while number 2 above is true without playing.
  EXPECT_TRUE(Is("GetMovieMgr():ScenarioMovie(3) == false"));
  EXPECT_TRUE(Is("GetMovieMgr():Play('nothing') == nil"));
  EXPECT_TRUE(Is("GetMovieMgr():IsPlay() == false"));
  EXPECT_TRUE(Is("GetMovieMgr():ScenarioMovie(1) == true"));
  EXPECT_TRUE(Is("GetMovieMgr():IsPlay() == true"));
  // pcall returns false and the message; select(2, ...) keeps the message. The last argument true
  // makes find search plain text, since the parentheses, '.' and '?' would otherwise be pattern
  // signs.
  EXPECT_TRUE(Is("select(2, pcall(function() return GetMovieMgr().IsPlay() end))"
                 ":find(\"no class at first argument. (forgot ':' expression ?)\", 1, true) ~= nil"));
}

// The quest form is the class's own, not the scripts'.
TEST_F(MovieScriptTest, AQuestNumberPlaysItsMovieButIsNoScriptMethod) {
  lwMovieMgr kMovies = lwMovieMgr::GetMovieMgr();
  EXPECT_FALSE(kMovies.QuestMovie(1)) << "a scenario number is no quest number";
  EXPECT_TRUE(kMovies.QuestMovie(8)) << "its file is missing: named, not played";
  EXPECT_FALSE(kMovies.IsPlay());
  EXPECT_TRUE(kMovies.QuestMovie(7));
  EXPECT_TRUE(kMovies.IsPlay());
  // The same number 8 answered true in C++ above, so the error here comes from the call, not from
  // the number.
  EXPECT_TRUE(Is("not pcall(function() return GetMovieMgr():QuestMovie(8) end)"));
}

}  // namespace
