#pragma once
// One level of DXT1, DXT3 or DXT5 blocks decoded by the engine's own block
// decoder, in the form the drawing backend asks for where the driver has no
// S3TC (D3D9GLBlockTextures): four bytes a pixel, red, green, blue, alpha.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

// False for another format, an empty level or fewer bytes than its blocks.
bool NiDX9DecodeDxtLevel(D3DFORMAT eFormat, const uint8_t* pucBlocks, uint32_t uiBytes, uint32_t uiWidth,
                         uint32_t uiHeight, uint8_t* pucPixels);
