#pragma once
// Puts the program on a display when there is one: the window core gets the
// SDL window backend, the DirectInput stand-in the display's keyboard, mouse
// and game devices, and every new Direct3D 9 device the drawing backend
// with its frames shown in the device window. Without a display (or when
// headless is asked) only the drawing backend is set: OpenGL in software on
// a surfaceless EGL context, frames saved as PNG when a frame folder is set.
class SdlWindowBackend;

class SdlDisplay {
 public:
  // True when a display is in use.
  static bool Install(bool bHeadless);
  // Back to headless; closes SDL.
  static void Uninstall();
  static bool IsInstalled();
  // The window backend while installed, else null.
  static SdlWindowBackend* Windows();
};
