#pragma once
// Puts the movie manager back as a test program finds it, so that tests
// sharing the one manager see none of each other's movies: an active movie
// ended at once (the music, the effects and the input given back), the
// players released, the tables, the state of the last play, the intro flag,
// the subtitles' backup ID and the quest dialog's hook forgotten.
#include "client/features/sound/QdMovieMgr.h"

class MovieManagerReset {
 public:
  static void Run();
};
