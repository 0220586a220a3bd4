// The program's installation gives the window layer its movie port: a
// character's selection in a region of intros asks the movie manager for
// the intro, and a character with none is sent at once through the
// manager's end callback.
#include <gtest/gtest.h>

#include "base/text/GUID.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/join/ClientJoin.h"
#include "client/uiscript/IUIMoviePort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

int g_iEnded = 0;
void CountEnd() { ++g_iEnded; }

}  // namespace

TEST(IntroMoviePortTest, AnIntroTheCharacterDoesNotHaveEndsAtOnce) {
  JoinClientParts();
  IUIMoviePort* pkMovies = FeaturePorts().movies;
  ASSERT_NE(pkMovies, nullptr);
  g_iEnded = 0;
  pkMovies->SetMovieEndCallback(&CountEnd);
  // No pilot of the GUID: no intro, the callback runs once and is dropped.
  pkMovies->PlayIntroMovie(Kt::GUID::Create());
  EXPECT_EQ(g_iEnded, 1);
  EXPECT_FALSE(QdMovieMgr::Instance().IsPlay());
  pkMovies->PlayIntroMovie(Kt::GUID::Create());
  EXPECT_EQ(g_iEnded, 1);
  pkMovies->SetMovieEndCallback(nullptr);
}
