// The script class of the movie manager: a scenario's movie by number, a
// play by ID, the playing flag, and a method called without its object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "client/features/sound/QdMovieMgr.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "testing/TempDir.h"

namespace {

class MovieScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    ASSERT_NE(::getcwd(m_acPrevious, sizeof m_acPrevious), nullptr);
    vtest::WriteFile(m_kDir / "faded.avi", "movie");
    vtest::WriteFile(m_kDir / "XML/movie.xml",
                     "<MOVIE><ITEM ID='faded' TYPE='3' TIME='60' FADE_IN_TIME='60'>../faded.avi</ITEM>"
                     "<ITEM ID='gone' TYPE='3'>../gone.avi</ITEM></MOVIE>");
    vtest::WriteFile(m_kDir / "XML/scenario.xml", "<S><ITEM ID='1'>faded</ITEM><ITEM ID='2'>gone</ITEM></S>");
    vtest::WriteFile(m_kDir / "bin/keep", "");
    ASSERT_EQ(::chdir((m_kDir / "bin").c_str()), 0);
    QdMovieMgr::Instance().Reset();
    ASSERT_TRUE(QdMovieMgr::Instance().ParseXml("movie.xml"));
    ASSERT_TRUE(QdMovieMgr::Instance().ParseScenarioXml("scenario.xml"));
  }
  void TearDown() override {
    QdMovieMgr::Instance().Reset();
    EXPECT_EQ(::chdir(m_acPrevious), 0);
    ScriptFixture::TearDown();
  }

  vtest::TempDir m_kDir;
  char m_acPrevious[4096] = {};
};

TEST_F(MovieScriptTest, AScenarioNumberPlaysItsMovieAndAnswersWhetherItNamedOne) {
  EXPECT_TRUE(Is("GetMovieMgr():ScenarioMovie(2) == true")) << "its file is missing: named, not played";
  EXPECT_TRUE(Is("GetMovieMgr():IsPlay() == false"));
  EXPECT_TRUE(Is("GetMovieMgr():ScenarioMovie(3) == false"));
  EXPECT_TRUE(Is("GetMovieMgr():Play('nothing') == nil"));
  EXPECT_TRUE(Is("GetMovieMgr():IsPlay() == false"));
  EXPECT_TRUE(Is("GetMovieMgr():ScenarioMovie(1) == true"));
  EXPECT_TRUE(Is("GetMovieMgr():IsPlay() == true"));
  EXPECT_TRUE(Is("select(2, pcall(function() return GetMovieMgr().IsPlay() end))"
                 ":find(\"no class at first argument. (forgot ':' expression ?)\", 1, true) ~= nil"));
}

}  // namespace
