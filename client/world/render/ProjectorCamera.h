#pragma once
// The camera and texture projection that the spot light and the projected
// actor shadow share: a camera far back along the light direction looking
// at a scene, and a projection that maps the square it sees onto a texture.
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTextureEffect.h"

class NiBound;
class NiCamera;
class NiDX9Renderer;
class NiPoint3;

// At (0, 0, 5000), near 100, far 10000, sides kept.
void InitProjectorCamera(NiCamera& kCamera);
// 16-bit texels when the back buffer has them, else 32-bit.
NiTexture::FormatPrefs ProjectorTexturePrefs(NiDX9Renderer& kRenderer);
// Bilinear, clamped, world-parallel coordinates, carrying the texture.
void SetupProjectorEffect(NiTextureEffect& kEffect, NiTexture* pkTexture, NiTextureEffect::TextureType eType);

// The camera 5000 units back from the bound's centre, looking at it with
// the up vector given, its frustum sides fitted to the bound (1.05 times).
void PlaceProjectorCamera(NiCamera& kCamera, const NiBound& kBound, const NiPoint3& kDirection, const NiPoint3& kUp,
                          float fTime);
// The square of side 2.1 radius seen by the camera covers the texture once;
// false, nothing changed, for a radius of 0 or less.
bool SetProjectorProjection(NiTextureEffect& kEffect, const NiCamera& kCamera, float fRadius);
