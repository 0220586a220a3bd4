#pragma once
// How the float colour formats travel to and from their GL textures: the
// memory as it is (red first, then green, blue and alpha as far as the
// format has them, in half or whole floats).
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9gl/D3D9GLApi.h"

struct D3D9GLFloatLayout {
  GLenum eInternal, eFormat, eType;
  uint32_t uiChannels;
  uint32_t uiPixelBytes;
};

// False for a format that is no float colour format.
bool D3D9GLFloatLayoutOf(D3DFORMAT eFormat, D3D9GLFloatLayout& kLayout);
