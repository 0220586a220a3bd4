#pragma once
// A texture laid over a model's material as its base map, as the demo's
// scenes and imported models make theirs.
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace demodata {

// Plain texels, no mipmaps: the demo's textures are small and drawn near.
NiTexture::FormatPrefs DemoTexturePrefs();

// The texture as the base map laid over the material; replacing (unlit),
// its colour is drawn without lighting.
NiTexturingProperty* DemoBaseMap(NiTexture* texture, NiTexturingProperty::FilterMode filter, bool unlit);

}  // namespace demodata
