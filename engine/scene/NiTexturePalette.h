#pragma once
// Textures by file name, so that a scene load can reuse a texture that is
// loaded already instead of reading its file again.
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiTexture;

class NiTexturePalette : public NiRefObject {
 public:
  // The texture known under the name, other than the one being loaded; null
  // when there is none. The reference keeps it alive while the caller uses it.
  virtual NiPointer<NiTexture> GetTexture(const char* pcName, const NiTexture* pkLoading) const = 0;
  // Registers the texture under the name, replacing an earlier one.
  virtual void SetTexture(const char* pcName, NiTexture* pkTexture) = 0;
};
