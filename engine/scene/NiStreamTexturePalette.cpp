#include "engine/scene/NiStreamTexturePalette.h"

#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiStricmp.h"

namespace {

constexpr size_t BUCKETS = 37;

}  // namespace

NiStreamTexturePalette::NiStreamTexturePalette() : m_kTextures(BUCKETS) {}

NiStreamTexturePalette::~NiStreamTexturePalette() = default;

NiTexture* NiStreamTexturePalette::GetTexture(const char* pcName, const NiTexture* pkLoading) const {
  if (!pcName) return nullptr;
  auto kFound = m_kTextures.find(pcName);
  if (kFound != m_kTextures.end()) return kFound->second;
  return m_bSearchGlobalTextureList ? FindLoadedTexture(pcName, pkLoading) : nullptr;
}

void NiStreamTexturePalette::SetTexture(const char* pcName, NiTexture* pkTexture) {
  if (pcName) m_kTextures[pcName] = pkTexture;
}

NiTexture* NiStreamTexturePalette::FindLoadedTexture(const char* pcName, const NiTexture* pkLoading) const {
  NiTexture::LockTextureList();
  NiTexture* pkMatch = nullptr;
  for (NiTexture* pkTexture = NiTexture::GetListHead(); pkTexture && !pkMatch; pkTexture = pkTexture->GetListNext()) {
    auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexture);
    if (!pkSource || pkSource == pkLoading) continue;
    const char* pcFile = pkSource->GetFilename();
    if (pcFile && NiStricmp(pcFile, pcName) == 0) pkMatch = pkSource;
  }
  NiTexture::UnlockTextureList();
  return pkMatch;
}
