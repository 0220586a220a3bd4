/*
 * Keeps shader descriptions in an array of counted pointers where removal empties a slot instead
 * of closing the gap, so the other indices stay valid. Walks must therefore run to the array's
 * size and expect null slots.
 */
#include "engine/scene/NiShaderLibraryDescription.h"

#include <cstring>

bool NiShaderLibraryDescription::AddShaderDescription(NiShaderDescription* pkDesc) {
  // Add answers the index used, or a negative value on failure.
  return pkDesc && m_kShaders.Add(pkDesc) >= 0;
}

void NiShaderLibraryDescription::RemoveShaderDescription(uint32_t uiIndex) {
  if (uiIndex < m_kShaders.GetSize()) m_kShaders.SetAt(uiIndex, nullptr);
}

NiShaderDescription* NiShaderLibraryDescription::GetShaderDescription(uint32_t uiIndex) const {
  return uiIndex < m_kShaders.GetSize() ? static_cast<NiShaderDescription*>(m_kShaders.GetAt(uiIndex)) : nullptr;
}

const char* NiShaderLibraryDescription::GetShaderName(uint32_t uiIndex) const {
  NiShaderDescription* pkDesc = GetShaderDescription(uiIndex);
  return pkDesc ? pkDesc->GetName() : nullptr;
}

NiShaderDescription* NiShaderLibraryDescription::FindShaderDescription(const char* pcName) const {
  if (!pcName) return nullptr;
  for (uint32_t i = 0; i < m_kShaders.GetSize(); ++i) {
    NiShaderDescription* pkDesc = m_kShaders.GetAt(i);
    // The slot and the name may each be null, so both are tested before strcmp. With duplicate
    // names the lowest index wins.
    if (pkDesc && pkDesc->GetName() && std::strcmp(pkDesc->GetName(), pcName) == 0) return pkDesc;
  }
  return nullptr;
}
