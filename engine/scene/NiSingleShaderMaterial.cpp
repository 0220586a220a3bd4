/*
 * Ties a material to one shader, known by its name, whatever the geometry, skin, properties and
 * effects are. GetCurrentShader tries the cached shader first and otherwise asks the factory by
 * name. Create shares materials by giving each the name of its shader and looking that name up
 * first.
 */
#include "engine/scene/NiSingleShaderMaterial.h"

#include "engine/scene/NiShaderFactory.h"

const NiTypeRecord NiSingleShaderMaterial::ms_kTypeRecord("NiSingleShaderMaterial", &NiMaterial::ms_kTypeRecord);

NiSingleShaderMaterial::NiSingleShaderMaterial(const NiFixedString& kName) : NiMaterial(kName) {}

NiSingleShaderMaterial::NiSingleShaderMaterial(const NiFixedString& kName, NiShader* pkShader, bool bKeepLoaded)
    : NiMaterial(kName),
      m_kShaderName(pkShader ? pkShader->GetName() : NiFixedString()),
      m_spCachedShader(pkShader),
      m_bKeepLoaded(bKeepLoaded) {
  // Done here because GetCurrentShader hands out the cached shader without checking that it is
  // initialized.
  if (pkShader && !pkShader->IsInitialized()) pkShader->Initialize();
}

NiSingleShaderMaterial::NiSingleShaderMaterial(const NiFixedString& kName, const NiFixedString& kShaderName,
                                               bool bKeepLoaded)
    : NiMaterial(kName), m_kShaderName(kShaderName), m_bKeepLoaded(bKeepLoaded) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  if (bKeepLoaded && pkFactory) {
    // False asks for no report when the shader is not found; GetCurrentShader passes true. The
    // pointer lasts for this block only, and m_spCachedShader stays empty.
    NiPointer<NiShader> spLoaded = pkFactory->RetrieveShader(kShaderName, NiShaderFactory::DEFAULT_IMPLEMENTATION, false);
  }
}

NiMaterial* NiSingleShaderMaterial::Create(NiShader* pkShader, bool bKeepLoaded) {
  if (!pkShader) return nullptr;
  // An existing material is returned as it is; pkShader and bKeepLoaded then have no effect on it.
  if (NiMaterial* pkMaterial = NiMaterial::GetMaterial(pkShader->GetName())) return pkMaterial;
  return new NiSingleShaderMaterial(pkShader->GetName(), pkShader, bKeepLoaded);
}

NiMaterial* NiSingleShaderMaterial::Create(const NiFixedString& kShaderName, bool bKeepLoaded) {
  if (NiMaterial* pkMaterial = NiMaterial::GetMaterial(kShaderName)) return pkMaterial;
  return new NiSingleShaderMaterial(kShaderName, kShaderName, bKeepLoaded);
}

bool NiSingleShaderMaterial::IsShaderCurrent(NiShader* pkShader, const NiGeometry*, const NiSkinInstance*,
                                             const NiPropertyState*, const NiEffectState*, uint32_t) {
  // Only the name counts, so any implementation of the shader is taken as current.
  return pkShader && pkShader->GetName() == m_kShaderName;
}

NiShader* NiSingleShaderMaterial::GetCurrentShader(const NiGeometry*, const NiSkinInstance*, const NiPropertyState*,
                                                   const NiEffectState*, uint32_t uiImplementation) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  if (m_spCachedShader) {
    if (uiImplementation == m_spCachedShader->GetImplementation()) return m_spCachedShader;
    // When the caller leaves the choice open, the cached shader serves only if the factory accepts
    // it as a default implementation.
    if (uiImplementation == NiShaderFactory::DEFAULT_IMPLEMENTATION && pkFactory &&
        pkFactory->IsDefaultImplementation(m_spCachedShader)) {
      return m_spCachedShader;
    }
  }
  if (!pkFactory) return nullptr;
  // The result is not put in the cache, so each call that gets here asks the factory again.
  NiShader* pkShader = pkFactory->RetrieveShader(m_kShaderName, uiImplementation, true);
  // Initialize runs only on a shader that is not yet initialized; if it fails, the caller gets
  // null.
  if (pkShader && (pkShader->IsInitialized() || pkShader->Initialize())) return pkShader;
  return nullptr;
}

void NiSingleShaderMaterial::UnloadShaders() {
  // Once the cache is dropped, later lookups go to the factory by name, which the material keeps.
  if (!m_bKeepLoaded) m_spCachedShader = nullptr;
}
