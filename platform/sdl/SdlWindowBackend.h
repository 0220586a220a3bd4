#pragma once
// The window core's backend on a display: each top-level window is a real
// SDL window, and the display's events become the messages a Windows
// window would get. Keys come as WM_(SYS)KEYDOWN/UP with the virtual key in
// the first parameter and the set-1 scan code, extended bit and repeat
// count in the second; typed text as WM_CHAR in UTF-16 units; the mouse as
// messages 0x200-0x20A in client coordinates (the wheel in steps of 120, no
// double-click messages); closing, focus, minimizing and moving as
// WM_CLOSE, WM_ACTIVATE with WM_NCACTIVATE, WM_SIZE and WM_MOVE. Every
// event is also handed to the input devices (SdlInputFeeder). Main thread,
// except Wake.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "platform/win32/WindowBackend.h"

struct SDL_Window;
union SDL_Event;
class SdlInputFeeder;

class SdlWindowBackend : public win32::WindowBackend {
 public:
  explicit SdlWindowBackend(SdlInputFeeder* pkFeeder);
  ~SdlWindowBackend() override;

  void OnCreate(HWND hWindow, const win32::RECT& kClient, uint32_t uiStyle, const std::wstring& kText,
                bool bVisible) override;
  void OnDestroy(HWND hWindow) override;
  void OnShow(HWND hWindow, bool bVisible, bool bMinimized) override;
  void OnText(HWND hWindow, const std::wstring& kText) override;
  void OnPlace(HWND hWindow, const win32::RECT& kClient, uint32_t uiStyle) override;
  void OnCursorShown(bool bShown) override;
  void Pump() override;
  void Wait(uint32_t uiTimeoutMs) override;
  void Wake() override;
  win32::ScreenSetup Screen() override;

  // The SDL window of a window, or null.
  SDL_Window* WindowOf(HWND hWindow) const;

 private:
  void Handle(const SDL_Event& kEvent);
  void HandleWindowEvent(const SDL_Event& kEvent);
  void HandleKey(const SDL_Event& kEvent, bool bDown);
  void HandleText(const SDL_Event& kEvent);
  void HandleMouse(const SDL_Event& kEvent);
  HWND HandleOfId(uint32_t uiWindowId) const;
  uint32_t MouseKeyFlags() const;

  SdlInputFeeder* m_pkFeeder;
  mutable std::mutex m_kLock;
  std::map<HWND, SDL_Window*> m_kWindows;
  std::map<uint32_t, HWND> m_kIds;
  uint32_t m_uiWakeEvent;
};
