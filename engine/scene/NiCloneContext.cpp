/*
 * Records clones and processed objects in maps keyed by source address and derives the names of
 * copies; lookups go through find, so asking about an unknown object adds no entry.
 */
#include "engine/scene/NiCloneContext.h"

#include <string>

#include "engine/scene/NiObject.h"

// Takes the defaults as they stand at construction; a later change to them does not reach this
// context.
NiCloneContext::NiCloneContext()
    : NiCloneContext(NiObject::GetCloneCopyMode(), NiObject::GetCloneNameSuffix()) {}

NiCloneContext::NiCloneContext(uint32_t uiCopyMode, char cNameSuffix)
    : m_uiCopyMode(uiCopyMode), m_cNameSuffix(cNameSuffix) {}

NiObject* NiCloneContext::GetClone(const NiObject* pkSource) const {
  auto kFound = m_kCloneMap.find(pkSource);
  return kFound == m_kCloneMap.end() ? nullptr : kFound->second;
}

void NiCloneContext::SetClone(const NiObject* pkSource, NiObject* pkClone) { m_kCloneMap[pkSource] = pkClone; }

bool NiCloneContext::IsProcessed(const NiObject* pkObject) const {
  auto kFound = m_kProcessMap.find(pkObject);
  return kFound != m_kProcessMap.end() && kFound->second;
}

void NiCloneContext::MarkProcessed(const NiObject* pkObject) { m_kProcessMap[pkObject] = true; }

NiFixedString NiCloneContext::CopyName(const NiFixedString& kName) const {
  if (m_uiCopyMode == COPY_EXACT) return kName;
  // An unnamed source stays unnamed instead of being called by the suffix alone. With the suffix
  // '$', "Lamp" becomes "Lamp$".
  if (m_uiCopyMode != COPY_UNIQUE || !kName.Exists()) return NiFixedString();
  std::string kUnique = static_cast<const char*>(kName);
  kUnique += m_cNameSuffix;
  return kUnique.c_str();
}
