/*
 * Presents the shader descriptions of the factory's libraries as one flat, indexed list and makes
 * a material for a shader name on request. Counting, naming and enumerating walk the libraries
 * through GetFirstLibrary and GetNextLibrary, whose cursor belongs to the factory, so these walks
 * must not be nested. The enumeration keeps its own place in m_pkCurrentLibrary and m_uiNextIndex
 * and has to be started with GetFirstDescription.
 */
#include "engine/scene/NiSingleShaderMaterialLibrary.h"

#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiShaderLibrary.h"
#include "engine/scene/NiShaderLibraryDescription.h"
#include "engine/scene/NiSingleShaderMaterial.h"

NiSingleShaderMaterialLibrary* NiSingleShaderMaterialLibrary::ms_pkInstance = nullptr;

namespace {

// A null library or one without a description counts as empty, so the walks below step over it
// without checks of their own.
uint32_t DescriptionCountOf(NiShaderLibrary* pkLibrary) {
  NiShaderLibraryDescription* pkDesc = pkLibrary ? pkLibrary->GetShaderLibraryDesc() : nullptr;
  return pkDesc ? pkDesc->GetShaderCount() : 0;
}

NiShaderDescription* DescriptionAt(NiShaderLibrary* pkLibrary, uint32_t uiIndex) {
  NiShaderLibraryDescription* pkDesc = pkLibrary ? pkLibrary->GetShaderLibraryDesc() : nullptr;
  return pkDesc && uiIndex < pkDesc->GetShaderCount() ? pkDesc->GetShaderDescription(uiIndex) : nullptr;
}

}  // namespace

NiSingleShaderMaterialLibrary::NiSingleShaderMaterialLibrary()
    : NiMaterialLibraryBase(NiFixedString("NiSingleShaderMaterialLibrary")) {}

void NiSingleShaderMaterialLibrary::Create() {
  if (ms_pkInstance) return;
  ms_pkInstance = new NiSingleShaderMaterialLibrary;
  // The static pointer is a plain one, so its reference is counted by hand; Destroy gives it back.
  ms_pkInstance->IncRefCount();
}

void NiSingleShaderMaterialLibrary::Destroy() {
  NiSingleShaderMaterialLibrary* pkInstance = ms_pkInstance;
  // Cleared before the release, so code that runs during the destruction already finds no
  // instance.
  ms_pkInstance = nullptr;
  if (pkInstance) pkInstance->DecRefCount();
}

NiMaterial* NiSingleShaderMaterialLibrary::GetMaterial(const NiFixedString& kName) {
  NiMaterial* pkMaterial = NiSingleShaderMaterial::Create(kName, false);
  auto* pkSingle = NiDynamicCast<NiSingleShaderMaterial>(pkMaterial);
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  // A material that is not a single-shader one is returned as it is. Without a factory the
  // material comes back with no shader looked up.
  if (pkSingle && !pkSingle->GetCachedShader() && pkFactory) {
    pkSingle->SetCachedShader(pkFactory->RetrieveShader(kName, NiShaderFactory::DEFAULT_IMPLEMENTATION, false));
  }
  return pkMaterial;
}

NiFixedString NiSingleShaderMaterialLibrary::GetMaterialName(uint32_t uiIndex) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  if (!pkFactory) return NiFixedString();
  for (NiShaderLibrary* pkLibrary = pkFactory->GetFirstLibrary(); pkLibrary; pkLibrary = pkFactory->GetNextLibrary()) {
    const uint32_t uiCount = DescriptionCountOf(pkLibrary);
    if (uiIndex < uiCount) {
      NiShaderDescription* pkDesc = DescriptionAt(pkLibrary, uiIndex);
      return pkDesc ? NiFixedString(pkDesc->GetName()) : NiFixedString();
    }
    // With libraries of 3 and 5 shaders, index 4 becomes index 1 of the second. The subtraction
    // cannot wrap, since uiIndex is at least uiCount here.
    uiIndex -= uiCount;
  }
  return NiFixedString();
}

uint32_t NiSingleShaderMaterialLibrary::GetMaterialCount() const {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  uint32_t uiCount = 0;
  if (!pkFactory) return 0;
  for (NiShaderLibrary* pkLibrary = pkFactory->GetFirstLibrary(); pkLibrary; pkLibrary = pkFactory->GetNextLibrary()) {
    uiCount += DescriptionCountOf(pkLibrary);
  }
  return uiCount;
}

NiShaderDescription* NiSingleShaderMaterialLibrary::GetFirstDescription() {
  // Reset before any return, so GetNextDescription gives null after a start that found nothing.
  m_pkCurrentLibrary = nullptr;
  m_uiNextIndex = 0;
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  if (!pkFactory) return nullptr;
  for (NiShaderLibrary* pkLibrary = pkFactory->GetFirstLibrary(); pkLibrary; pkLibrary = pkFactory->GetNextLibrary()) {
    if (DescriptionCountOf(pkLibrary) == 0) continue;
    m_pkCurrentLibrary = pkLibrary;
    m_uiNextIndex = 1;
    return DescriptionAt(pkLibrary, 0);
  }
  return nullptr;
}

NiShaderDescription* NiSingleShaderMaterialLibrary::GetNextDescription() {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  if (!pkFactory || !m_pkCurrentLibrary) return nullptr;
  // Find the cursor's library again: the factory's own cursor may have moved.
  NiShaderLibrary* pkLibrary = pkFactory->GetFirstLibrary();
  while (pkLibrary && pkLibrary != m_pkCurrentLibrary) pkLibrary = pkFactory->GetNextLibrary();
  // If the cursor's library is no longer registered, the search above ended at null and so does
  // the enumeration.
  uint32_t uiIndex = m_uiNextIndex;
  while (pkLibrary) {
    if (uiIndex < DescriptionCountOf(pkLibrary)) {
      m_pkCurrentLibrary = pkLibrary;
      m_uiNextIndex = uiIndex + 1;
      return DescriptionAt(pkLibrary, uiIndex);
    }
    pkLibrary = pkFactory->GetNextLibrary();
    // The saved index counts within the cursor's library; later ones start at 0. Libraries of 2, 0
    // and 1 shaders give two descriptions, then one, then null.
    uiIndex = 0;
  }
  m_pkCurrentLibrary = nullptr;
  return nullptr;
}
