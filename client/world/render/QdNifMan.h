#pragma once
// The client's cache of textures by path: each path is loaded once and the
// same texture answered afterwards.
#include <map>
#include <string>

#include "engine/system/NiPointer.h"

class NiSourceTexture;

class QdNifMan {
 public:
  static QdNifMan& Instance();

  // Null for an empty path or one that cannot be loaded (tried again on the
  // next request).
  NiSourceTexture* GetTexture(const std::string& kPath);
  void Clear();

 private:
  std::map<std::string, NiPointer<NiSourceTexture>> m_kTextures;
};
