#include "engine/scene/NiStreamTexturePalette.h"

#include <vector>

#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiStricmp.h"

namespace {

constexpr size_t BUCKETS = 37;

}  // namespace

NiStreamTexturePalette::NiStreamTexturePalette() : m_kTextures(BUCKETS) {}

NiStreamTexturePalette::~NiStreamTexturePalette() = default;

NiPointer<NiTexture> NiStreamTexturePalette::GetTexture(const char* pcName, const NiTexture* pkLoading) const {
  if (!pcName) return nullptr;
  auto kFound = m_kTextures.find(pcName);
  if (kFound != m_kTextures.end()) return kFound->second;
  return m_bSearchGlobalTextureList ? FindLoadedTexture(pcName, pkLoading) : nullptr;
}

void NiStreamTexturePalette::SetTexture(const char* pcName, NiTexture* pkTexture) {
  if (pcName) m_kTextures[pcName] = pkTexture;
}

// Another thread may drop the last reference to a listed texture at any time:
// each one is looked at only under a reference of our own, and the references
// that find no match are released after the list lock, where a deletion may
// take other locks.
NiPointer<NiTexture> NiStreamTexturePalette::FindLoadedTexture(const char* pcName,
                                                               const NiTexture* pkLoading) const {
  std::vector<NiPointer<NiTexture>> kLookedAt;
  NiPointer<NiTexture> spMatch;
  NiTexture::LockTextureList();
  for (NiTexture* pkTexture = NiTexture::GetListHead(); pkTexture && !spMatch; pkTexture = pkTexture->GetListNext()) {
    if (pkTexture == pkLoading || !pkTexture->TryIncRefCount()) continue;
    kLookedAt.emplace_back(pkTexture);
    pkTexture->DecRefCount();  // the array holds it now
    auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexture);
    const char* pcFile = pkSource ? pkSource->GetFilename() : nullptr;
    if (pcFile && NiStricmp(pcFile, pcName) == 0) spMatch = pkSource;
  }
  NiTexture::UnlockTextureList();
  return spMatch;
}
