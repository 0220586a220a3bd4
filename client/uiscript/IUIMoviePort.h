#pragma once
// What the box answers ask of the movie manager.
#include "base/text/GUID.h"

class IUIMoviePort {
 public:
  virtual ~IUIMoviePort() = default;

  // The intro movie of the character; the callback runs once it ends.
  virtual void SetMovieEndCallback(void (*callback)()) = 0;
  virtual void PlayIntroMovie(const Kt::GUID& character) = 0;
};
