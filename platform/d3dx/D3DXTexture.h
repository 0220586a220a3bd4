#pragma once
// Textures made from image files. No image is decoded: an existing file
// gives a 1x1 managed texture; a missing one fails with D3DERR_NOTFOUND.
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class IDirect3DTexture9;

HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* device, const char* path, IDirect3DTexture9** texture);
