#pragma once
// Puts the movie manager back as a test program finds it, so that tests
// sharing the one manager see none of each other's movies: an active movie
// ended at once (the music, the effects and the input given back), the
// players released, the tables, the state of the last play, the intro flag,
// the subtitles' backup ID and the quest dialog's hook forgotten. It also
// shows the tests the state of the last play: its phase, TYPE and name.
#include <cstdint>
#include <string>

#include "client/features/sound/QdMovieMgr.h"

class MovieManagerReset {
 public:
  static void Run();
  static int32_t Phase();
  static int32_t CurrentType();
  // The upper-cased ID of the last movie played.
  static const std::wstring& CurrentName();
};
