#pragma once
// True when the current renderer is the Direct3D 9 renderer and its back
// buffer has no multisampling; false otherwise, also without a renderer.
bool IsFSAA2Needed();
