#pragma once
// What the sound manager was asked to play, stop and set, in order. The
// recorder is the manager's request observer from the test program's
// start, so a test sees every request since they were last taken.
#include <vector>

#include "client/features/sound/QdSoundMan.h"

class SoundRequestRecorder {
 public:
  // The requests since the last call, oldest first; the record starts empty.
  static std::vector<QdSoundMan::Request> Take();
};
