#pragma once
// Where the VMR-9 movie player's pictures appear: over the main window,
// drawn with the renderer's device while a movie plays and the game draws
// nothing. The picture's part is stretched over the back buffer's share of
// the window's part, the rest is black, and the frame is presented. The
// program's movie graphs follow the steady clock. The browser control's
// pages appear the same way, over their host window.
#include "platform/browser/HtmlCanvas.h"
#include "platform/dshow/DShowMovieFile.h"
#include "platform/win32/Rect.h"
#include "platform/win32/WindowHandle.h"

class NiDX9Renderer;

class QdMovieScreen {
 public:
  // At start-up: the movie layer's video output and clock, the browser
  // control and its page output.
  static void Install();
  // One picture; nothing without a device, while it is lost, or when a
  // part is empty.
  static void Draw(NiDX9Renderer* pkRenderer, HWND hWindow, const DShowMovieFile::Picture& kPicture,
                   const win32::RECT& kSource, const win32::RECT& kDestination);

 private:
  static void DrawPixels(NiDX9Renderer* pkRenderer, HWND hWindow, int32_t iWidth, int32_t iHeight,
                         const std::vector<uint32_t>& kPixels, const win32::RECT& kSource,
                         const win32::RECT& kDestination);
};
