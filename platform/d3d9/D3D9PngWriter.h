#pragma once
// Saves a colour surface as an RGBA PNG file so a person can look at a
// frame.
#include <string>

class IDirect3DSurface9;

// False for a format the stand-in cannot unpack or a file that cannot be
// written.
bool D3D9SavePng(const IDirect3DSurface9& kSurface, const std::string& kPath);
