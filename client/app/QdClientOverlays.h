#pragma once
// Puts the overlays over actors and the achievement notifier into the
// program's start-up, frame and shut-down, and their packets into the
// dispatcher.
void InstallClientOverlays();
