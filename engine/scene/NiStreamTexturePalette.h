#pragma once
// The texture palette of a scene stream: the textures registered during its
// loads and, when asked, every source texture the process has loaded.
#include <string>
#include <unordered_map>

#include "engine/scene/NiTexturePalette.h"
#include "engine/system/NiPointer.h"

class NiStreamTexturePalette : public NiTexturePalette {
 public:
  NiStreamTexturePalette();
  ~NiStreamTexturePalette() override;

  // The texture registered under the name (case-sensitive); otherwise, when
  // the global list is searched, the first other source texture whose file
  // name matches ignoring case.
  NiPointer<NiTexture> GetTexture(const char* pcName, const NiTexture* pkLoading) const override;
  void SetTexture(const char* pcName, NiTexture* pkTexture) override;

  // On at construction.
  void SetSearchGlobalTextureList(bool bSearch) { m_bSearchGlobalTextureList = bSearch; }
  bool GetSearchGlobalTextureList() const { return m_bSearchGlobalTextureList; }

 private:
  NiPointer<NiTexture> FindLoadedTexture(const char* pcName, const NiTexture* pkLoading) const;

  std::unordered_map<std::string, NiPointer<NiTexture>> m_kTextures;
  bool m_bSearchGlobalTextureList = true;
};
