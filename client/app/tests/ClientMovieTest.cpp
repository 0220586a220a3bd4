// The scripts' movie functions reach the movie manager: a movie of the table
// plays, an unknown one does not, and the playing flag answers.
#include <gtest/gtest.h>

#include "client/app/QdClientUIScriptServices.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/features/sound/QdMovieMgr.h"
#include "testing/TempDir.h"

namespace {

TEST(ClientMovieTest, TheScriptsPlayAMovieOfTheTableAndAskWhetherOnePlays) {
  apptest::WorkingFolder kFolder;
  vtest::WriteFile(kFolder.Above("movie.avi"), "movie");
  vtest::WriteFile(kFolder.Above("XML/movie.xml"),
                   "<MOVIE><ITEM ID='faded' TYPE='3' TIME='60' FADE_IN_TIME='60'>../movie.avi</ITEM></MOVIE>");
  QdMovieMgr& kMovies = QdMovieMgr::Instance();
  kMovies.Reset();
  ASSERT_TRUE(kMovies.ParseXml("movie.xml"));
  QdClientUIScriptServices kServices;
  EXPECT_FALSE(kServices.PlayMovie("unknown"));
  EXPECT_FALSE(kServices.IsPlayingMovie());
  EXPECT_TRUE(kServices.PlayMovie("Faded"));
  EXPECT_TRUE(kServices.IsPlayingMovie());
  kMovies.Finish();
  EXPECT_FALSE(kServices.IsPlayingMovie());
  kMovies.Reset();
}

}  // namespace
