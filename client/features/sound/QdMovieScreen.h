#pragma once
// Where the VMR-9 movie player's pictures appear: over the main window,
// drawn with the renderer's device while a movie plays and the game draws
// nothing. The picture's part is stretched over the back buffer's share of
// the window's part, the rest is black, and the frame is presented. The
// program's movie graphs follow the steady clock.
#include "platform/dshow/DShowMovieFile.h"
#include "platform/win32/Rect.h"
#include "platform/win32/WindowHandle.h"

class NiDX9Renderer;

class QdMovieScreen {
 public:
  // At start-up: the movie layer's video output and clock.
  static void Install();
  // One picture; nothing without a device, while it is lost, or when a
  // part is empty.
  static void Draw(NiDX9Renderer* pkRenderer, HWND hWindow, const DShowMovieFile::Picture& kPicture,
                   const win32::RECT& kSource, const win32::RECT& kDestination);
};
