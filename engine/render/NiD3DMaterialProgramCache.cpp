/*
 * Fills the target list from the profiles of a cache that must not be null.
 */
#include "engine/render/NiD3DMaterialProgramCache.h"

NiD3DMaterialProgramCache::NiD3DMaterialProgramCache(NiD3DGPUProgramCache* pkCache) : m_spCache(pkCache) {
  for (const NiFixedString& kProfile : pkCache->GetValidProfiles()) m_kTargets.SetAtGrow(m_kTargets.GetSize(), kProfile);
}
