/*
 * Chooses between showing frames in an SDL window and drawing without one. Install joins an input
 * feeder, a window backend and a device factory, and Uninstall takes them apart again. Both share
 * one state, whose window pointer doubles as the installed flag.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>

#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"
#include "platform/sdl/SdlFramePresenter.h"
#include "platform/sdl/SdlInputFeeder.h"
#include "platform/sdl/SdlWindowBackend.h"
#include "platform/win32/WindowManager.h"

namespace {

struct DisplayState {
  std::unique_ptr<SdlInputFeeder> spFeeder;
  SdlWindowBackend* pkWindows = nullptr;
};

DisplayState& Display() {
  static DisplayState kState;
  return kState;
}

bool HasRealVideoDriver() {
  const char* pcDriver = SDL_GetCurrentVideoDriver();
  return pcDriver && std::strcmp(pcDriver, "dummy") != 0 && std::strcmp(pcDriver, "offscreen") != 0;
}

}  // namespace

bool SdlDisplay::Install(bool bHeadless) {
  Uninstall();
  // Set ahead of the early returns, so a false result still leaves the plain drawing backend in
  // place.
  D3D9Machine::Get().m_kBackendFactory = &D3D9MakeDrawingBackend;
  if (bHeadless) return false;
  // Frames are copied into the window surface; no GL context on the window,
  // so the drawing backend's own context is the only one in the process.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) return false;
  if (!HasRealVideoDriver()) {
    SDL_Quit();
    return false;
  }
  DisplayState& kState = Display();
  kState.spFeeder = std::make_unique<SdlInputFeeder>();
  auto spWindows = std::make_unique<SdlWindowBackend>(kState.spFeeder.get());
  kState.pkWindows = spWindows.get();
  win32::WindowManager::Get().SetBackend(std::move(spWindows));
  // The window backend is looked up when a device is made, so Uninstall replaces this factory
  // before it clears the pointer.
  D3D9Machine::Get().m_kBackendFactory = [] {
    return std::unique_ptr<D3D9Backend>(new SdlFramePresenter(D3D9MakeDrawingBackend(), *Display().pkWindows));
  };
  return true;
}

void SdlDisplay::Uninstall() {
  DisplayState& kState = Display();
  if (!kState.pkWindows) return;
  D3D9Machine::Get().m_kBackendFactory = &D3D9MakeDrawingBackend;
  win32::WindowManager::Get().SetBackend(nullptr);
  kState.pkWindows = nullptr;
  // The feeder's destructor closes SDL devices, so it must run before SDL_Quit, and after the
  // window backend holding its raw pointer is dropped.
  kState.spFeeder.reset();
  SDL_Quit();
}

bool SdlDisplay::IsInstalled() { return Display().pkWindows != nullptr; }

SdlWindowBackend* SdlDisplay::Windows() { return Display().pkWindows; }
