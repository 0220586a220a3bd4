#pragma once
// The one place where HLSL is changed before translation, for forms that
// Direct3D's compiler takes and the translator refuses:
// - forms with no meaning inside a program: technique blocks, texture and
//   shader-object variables, and sampler_state initializers of samplers
//   (the effect runtime applies their states through the device, not the
//   program), each blanked out with spaces;
// - a vector variable passed to a scalar parameter of a function of the
//   text, which Direct3D truncates to its first component: ".x" is added.
// Line breaks are kept, so that the translator's messages name the lines
// of the original.
#include <string>

std::string D3DXHlslForTranslation(const std::string& text);
