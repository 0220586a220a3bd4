#include "client/world/render/QdNifMan.h"

#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiSourceTexture.h"

QdNifMan& QdNifMan::Instance() {
  static QdNifMan kInstance;
  return kInstance;
}

NiSourceTexture* QdNifMan::GetTexture(const std::string& kPath) {
  if (kPath.empty()) return nullptr;
  const auto kFound = m_kTextures.find(kPath);
  if (kFound != m_kTextures.end()) return kFound->second;
  if (!NiBaseImageConverter::FileExists(kPath.c_str())) return nullptr;
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(NiFixedString(kPath.c_str()), NiTexture::FormatPrefs());
  if (!spTexture || spTexture->GetWidth() == 0 || spTexture->GetHeight() == 0) return nullptr;
  m_kTextures[kPath] = spTexture;
  return spTexture;
}

void QdNifMan::Clear() { m_kTextures.clear(); }
