#pragma once
// Memory layout of the formats the stand-in holds in surfaces: bits per
// pixel, or bytes per 4x4 block for the block-compressed formats.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

// 0 for a number that is no surface format.
uint32_t D3D9FormatBits(D3DFORMAT eFormat);
bool D3D9IsBlockFormat(D3DFORMAT eFormat);
bool D3D9IsDepthFormat(D3DFORMAT eFormat);
// Bytes of one row (of blocks for block formats) and of the whole image; false
// for an unknown format or a side of 0 or above 8192.
bool D3D9SurfaceLayout(D3DFORMAT eFormat, uint32_t uiWidth, uint32_t uiHeight, uint32_t& uiPitch, uint32_t& uiBytes);
