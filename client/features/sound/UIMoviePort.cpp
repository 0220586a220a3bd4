#include "client/features/sound/UIMoviePort.h"

#include <string>

#include "client/features/sound/QdMovieMgr.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

// The manager hands the ended movie's name; the window layer's callback
// takes none.
void (*g_pfnEnded)() = nullptr;

void MovieEnded(std::wstring) {
  if (g_pfnEnded != nullptr) g_pfnEnded();
}

}  // namespace

void UIMoviePort::Install() {
  static UIMoviePort s_kPort;
  FeaturePorts().movies = &s_kPort;
}

void UIMoviePort::SetMovieEndCallback(void (*callback)()) {
  g_pfnEnded = callback;
  QdMovieMgr::Instance().SetEndCallback(callback != nullptr ? &MovieEnded : nullptr);
}

void UIMoviePort::PlayIntroMovie(const Kt::GUID& character) { QdMovieMgr::Instance().PlayIntro(character); }
