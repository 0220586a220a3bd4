/*
 * Finds fragment nodes in a library by position or by name.
 */
#include "engine/material/NiFragmentLibrary.h"

NiMaterialFragmentNode* NiFragmentLibrary::GetNodeAt(uint32_t uiIndex) const {
  return uiIndex < m_kNodes.GetSize() ? static_cast<NiMaterialFragmentNode*>(m_kNodes.GetAt(uiIndex)) : nullptr;
}

// Scans in the order of adding. Without bClone the caller gets the library's own node, and changes
// to it show up in later lookups.
NiMaterialFragmentNode* NiFragmentLibrary::GetFragmentNode(const NiFixedString& kName, bool bClone) const {
  for (uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    NiMaterialFragmentNode* pkNode = m_kNodes.GetAt(i);
    if (!pkNode || pkNode->GetName() != kName) continue;
    return bClone ? static_cast<NiMaterialFragmentNode*>(pkNode->Clone()) : pkNode;
  }
  return nullptr;
}
