#pragma once
// What projectiles and skill areas ask of the program: copies of the scene
// files of the model cache, trails of the trail manager, circle shadows,
// sounds of the sound manager, particle emitters switched off, the pilot's
// action of a key, the clock and the renderer's cull-and-draw.
void InstallClientEffectSeams();
