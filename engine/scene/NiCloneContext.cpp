#include "engine/scene/NiCloneContext.h"

#include "engine/scene/NiObject.h"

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
