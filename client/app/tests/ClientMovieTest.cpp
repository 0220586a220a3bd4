// The scripts' movie functions reach the movie manager: a movie of the table
// plays, an unknown one does not, and the playing flag answers. A movie's
// player starting on a full-screen display sets the display up again first.
#include <gtest/gtest.h>

#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/ClientRunTest.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/tests/MovieManagerReset.h"
#include "engine/render/NiDX9Renderer.h"
#include "platform/dshow/DShowMachine.h"
#include "testing/TempDir.h"

namespace {

TEST(ClientMovieTest, TheScriptsPlayAMovieOfTheTableAndAskWhetherOnePlays) {
  apptest::WorkingFolder kFolder;
  // The table names the film as ../movie.avi, so the file lies one level above the working folder.
  vtest::WriteFile(kFolder.Above("movie.avi"), "movie");
  vtest::WriteFile(kFolder.Above("XML/movie.xml"),
                   "<MOVIE><ITEM ID='faded' TYPE='3' TIME='60' FADE_IN_TIME='60'>../movie.avi</ITEM></MOVIE>");
  QdMovieMgr& kMovies = QdMovieMgr::Instance();
  MovieManagerReset::Run();
  ASSERT_TRUE(kMovies.ParseXml("movie.xml"));
  QdClientUIScriptServices kServices;
  EXPECT_FALSE(kServices.PlayMovie("unknown"));
  EXPECT_FALSE(kServices.IsPlayingMovie());
  // The table spells the ID in lower case; the lookup ignores case.
  EXPECT_TRUE(kServices.PlayMovie("Faded"));
  EXPECT_TRUE(kServices.IsPlayingMovie());
  kMovies.Finish();
  EXPECT_FALSE(kServices.IsPlayingMovie());
  // The movie manager is a singleton, so its state is reset before the next test can see it.
  MovieManagerReset::Run();
}

class ClientMovieRunTest : public apptest::ClientRunTest {
 protected:
  // The manager is reset before the DirectShow machine its players run on, and the base class
  // takes the application down last.
  void TearDown() override {
    MovieManagerReset::Run();
    DShowMachine::Get().Reset();
    apptest::ClientRunTest::TearDown();
  }
};

TEST_F(ClientMovieRunTest, APlayerStartingFullScreenSetsTheDisplayUpAgainFirst) {
  WriteAbove("movie.avi", "movie");
  WriteAbove("XML/movie.xml", "<MOVIE><ITEM ID='m' TYPE='3' TIME='60'>../movie.avi</ITEM></MOVIE>");
  DShowMachine::Get().AddMovie(L"../movie.avi", 60.0);
  // Device resets before and after a windowed play, before and after a
  // full-screen one.
  uint32_t auiResets[4] = {};
  bool bFullScreen = false;
  bool abPlayed[2] = {};
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    // The whole sequence runs inside frame 1, while the renderer exists. The results go into
    // locals that outlive the run and are checked after it.
    if (uiFrame != 1) return;
    QdMovieMgr& kMovies = QdMovieMgr::Instance();
    MovieManagerReset::Run();
    kMovies.ParseXml("movie.xml");
    NiDX9Renderer* pkRenderer = kApp.GetRenderer();
    auiResets[0] = pkRenderer->GetResetCount();
    abPlayed[0] = kMovies.Play("m");
    auiResets[1] = pkRenderer->GetResetCount();
    // The first film is ended so that the second Play has to start a player of its own.
    kMovies.Finish();
    // Changing the mode may reset the device by itself, so the count is read again after it. Only
    // the resets between auiResets[2] and auiResets[3] belong to Play: a count of 5 after the
    // change must be 6 after the film starts.
    kApp.ChangeDisplayMode(true, false, 1024, 768, 0, kApp.IsVerticalSync());
    auiResets[2] = pkRenderer->GetResetCount();
    abPlayed[1] = kMovies.Play("m");
    auiResets[3] = pkRenderer->GetResetCount();
    bFullScreen = kApp.GetFullscreen();
    MovieManagerReset::Run();
  });
  EXPECT_TRUE(abPlayed[0]);
  EXPECT_TRUE(abPlayed[1]);
  EXPECT_EQ(auiResets[1], auiResets[0]) << "windowed: the display stays";
  EXPECT_EQ(auiResets[3], auiResets[2] + 1) << "full screen: one reset before the player";
  EXPECT_TRUE(bFullScreen);
}

}  // namespace
