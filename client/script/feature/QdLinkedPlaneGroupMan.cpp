#include "client/script/feature/QdLinkedPlaneGroupMan.h"

#include "client/script/ScriptBorrowRegistry.h"

QdLinkedPlaneGroupMan& QdLinkedPlaneGroupMan::Instance() {
  // The borrow registry is made first so that it outlives the groups, which
  // leave it when they go at exit.
  ScriptBorrowRegistry::Generation(nullptr);
  static QdLinkedPlaneGroupMan s_kInstance;
  return s_kInstance;
}

QdLinkedPlaneGroup* QdLinkedPlaneGroupMan::CreateNewLinkedPlaneGroup() {
  m_kGroups.push_back(std::make_unique<QdLinkedPlaneGroup>(m_iNextGroupID++));
  return m_kGroups.back().get();
}

QdLinkedPlaneGroup* QdLinkedPlaneGroupMan::GetLinkedPlaneGroup(int32_t iID) const {
  for (const auto& pkGroup : m_kGroups)
    if (pkGroup->GetInstanceID() == iID) return pkGroup.get();
  return nullptr;
}

void QdLinkedPlaneGroupMan::ReleaseLinkedPlaneGroup(int32_t iID) {
  for (auto kIt = m_kGroups.begin(); kIt != m_kGroups.end(); ++kIt) {
    if ((*kIt)->GetInstanceID() != iID) continue;
    m_kGroups.erase(kIt);
    return;
  }
}

void QdLinkedPlaneGroupMan::Clear() {
  m_kGroups.clear();
  m_iNextGroupID = 0;
}
