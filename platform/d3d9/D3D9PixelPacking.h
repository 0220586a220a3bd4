#pragma once
// A colour (A8R8G8B8) written to or read from one pixel of the colour
// formats the stand-in clears, copies and saves. The float formats take a
// colour's channels over 255 and give theirs back held between 0 and 1.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

bool D3D9CanPackColour(D3DFORMAT eFormat);
// False for a format the stand-in does not pack.
bool D3D9PackColour(D3DFORMAT eFormat, D3DCOLOR uiColour, uint8_t* pucPixel);
bool D3D9UnpackColour(D3DFORMAT eFormat, const uint8_t* pucPixel, D3DCOLOR& uiColour);
// Depth and stencil values into one pixel of a depth format; the stencil
// part is kept when bStencil is false and the depth part when bDepth is.
bool D3D9PackDepth(D3DFORMAT eFormat, bool bDepth, float fZ, bool bStencil, uint32_t uiStencil, uint8_t* pucPixel);
