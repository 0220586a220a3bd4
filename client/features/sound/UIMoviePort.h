#pragma once
// The window layer's movie port over the movie manager: the character
// intro a character's selection plays before it is sent.
#include "client/uiscript/IUIMoviePort.h"

class UIMoviePort : public IUIMoviePort {
 public:
  // Installs the port as the window layer's movie port.
  static void Install();

  void SetMovieEndCallback(void (*callback)()) override;
  void PlayIntroMovie(const Kt::GUID& character) override;
};
