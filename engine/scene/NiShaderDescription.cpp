/*
 * Keeps the implementation records in an array that deletes them by hand, and the attributes in a
 * list of counted pointers. Iteration runs through one cursor stored in the object, which the
 * lookups by name also move, so a search made inside an attribute loop changes where that loop
 * goes on.
 */
#include "engine/scene/NiShaderDescription.h"

#include <cstring>

NiShaderDescription::~NiShaderDescription() {
  for (uint32_t i = 0; i < m_kImplementations.GetSize(); ++i) delete m_kImplementations.GetAt(i);
}

void NiShaderDescription::SetImplementation(uint32_t uiIndex, NiShaderRequirementDesc* pkDesc) {
  if (uiIndex < m_kImplementations.GetSize()) {
    NiShaderRequirementDesc* pkOld = m_kImplementations.GetAt(uiIndex);
    // Storing the same pointer again must not delete it, since it goes straight back into the
    // slot.
    if (pkOld != pkDesc) delete pkOld;
  }
  // Ownership passes even on failure: a record that can't be stored is deleted here, so the caller
  // must not touch it afterwards.
  if (m_kImplementations.SetAtGrow(uiIndex, pkDesc) < 0) delete pkDesc;  // an index that never fits
}

NiShaderRequirementDesc* NiShaderDescription::GetImplementation(uint32_t uiIndex) const {
  // The bound is the array's size; the number given to SetImplementationCount plays no part.
  return uiIndex < m_kImplementations.GetSize() ? m_kImplementations.GetAt(uiIndex) : nullptr;
}

void NiShaderDescription::AddAttribute(NiDescribedObject* pkAttribute) {
  if (pkAttribute) m_kAttributes.emplace_back(pkAttribute);
}

NiDescribedObject* NiShaderDescription::GetFirstAttribute() {
  m_kIterator = m_kAttributes.begin();
  return GetNextAttribute();
}

NiDescribedObject* NiShaderDescription::GetNextAttribute() {
  if (m_kIterator == m_kAttributes.end()) return nullptr;
  NiDescribedObject* pkAttribute = *m_kIterator;
  // The cursor moves on before the attribute is returned, so the caller may remove that attribute
  // and continue the loop.
  ++m_kIterator;
  return pkAttribute;
}

NiDescribedObject* NiShaderDescription::FindAttribute(const char* pcName) {
  if (!pcName) return nullptr;
  for (NiDescribedObject* pkAttribute = GetFirstAttribute(); pkAttribute; pkAttribute = GetNextAttribute()) {
    const char* pcOwn = pkAttribute->GetName();
    if (pcOwn && std::strcmp(pcOwn, pcName) == 0) return pkAttribute;
  }
  return nullptr;
}

// Removes the first matching entry only; an attribute added twice stays in the list once.
void NiShaderDescription::RemoveAttribute(NiDescribedObject* pkAttribute) {
  for (auto kWalk = m_kAttributes.begin(); kWalk != m_kAttributes.end(); ++kWalk) {
    if (*kWalk != pkAttribute) continue;
    if (m_kIterator == kWalk) ++m_kIterator;  // keep a running iteration valid
    m_kAttributes.erase(kWalk);
    return;
  }
}

void NiShaderDescription::RemoveAttributeByName(const char* pcName) {
  // A hit leaves the cursor just behind the found attribute, so erasing it does not disturb the
  // cursor.
  NiDescribedObject* pkAttribute = FindAttribute(pcName);
  if (pkAttribute) RemoveAttribute(pkAttribute);
}

void NiShaderDescription::RemoveAllAttributes() {
  m_kAttributes.clear();
  // clear() invalidates iterators to the erased nodes; at end(), GetNextAttribute answers null.
  m_kIterator = m_kAttributes.end();
}
