#pragma once
// Saves a colour surface as an RGBA PNG file so a person can look at a
// frame.
#include <cstdint>
#include <string>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DSurface9;

// False for a format the stand-in cannot unpack or a file that cannot be
// written.
bool D3D9SavePng(const IDirect3DSurface9& kSurface, const std::string& kPath);
// The same for pixels of the described surface, rows the pitch apart.
bool D3D9SavePngPixels(const D3DSURFACE_DESC& kDesc, const uint8_t* pucBits, uint32_t uiPitch,
                       const std::string& kPath);
