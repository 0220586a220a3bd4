#pragma once
// What the application's display changes ask of the drawing and the
// windows: the scene changes a packet caused take effect before the next
// packet; after a size or mode change the glow rebuilds its targets and the
// low-health warning covers the new screen; around a device reset the glow
// gives up its multisampled surface and takes it back after the dynamic
// textures and the UI scene's targets.
void InstallClientDisplayHooks();
