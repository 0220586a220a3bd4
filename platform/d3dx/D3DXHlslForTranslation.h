#pragma once
// The one place where HLSL is changed before translation, for forms the
// translator refuses that have no meaning inside a program: technique
// blocks, texture and shader-object variables, and sampler_state
// initializers of samplers (the effect runtime applies their states through
// the device, not the program). Each is blanked out with spaces, line breaks
// kept, so that the translator's messages name the lines of the original.
#include <string>

std::string D3DXHlslForTranslation(const std::string& text);
