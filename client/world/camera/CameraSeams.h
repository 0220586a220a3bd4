#pragma once
// Where the camera reaches the application frame and its options: the
// hit-point-bar option a movie hides, the local input manager's mouse, the
// direct-input switch and the application clock. The application sets them at start-up; a hook left empty
// does nothing (no input manager, application time 0).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NiViewFrustum.h"


struct CameraSeams {
  // The option "ETC"/"BATTLEOP_DISPLAY_HPBAR" saved and switched off, with
  // the interface's switch, and put back.
  std::function<void()> hideHpBarForMovie;
  std::function<void()> restoreHpBar;
  // Whether a mouse button (0 to 7) is held; empty while there is no local
  // input manager.
  std::function<bool(int button)> mouseButtonDown;
  // The configuration's "GAME"/"UseDirectInput": axis values arrive as
  // deltas.
  bool useDirectInput = false;
  // The application's accumulated seconds.
  std::function<float()> applicationTime;

  static CameraSeams& Get();
  static float ApplicationTime();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

// The program-wide view frustum: filled by the application frame when it
// makes the camera, copied into the current camera every frame; some modes
// replace it while they run.
NiViewFrustum& CameraFrustum();
