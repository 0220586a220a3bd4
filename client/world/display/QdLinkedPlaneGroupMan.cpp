/*
 * Owns the groups behind one global manager, numbers them from 0 and passes updates and drawing on
 * in creation order. Callers get plain pointers that stay valid while other groups are added,
 * since the list holds each group by its own allocation.
 */
#include "client/world/display/QdLinkedPlaneGroupMan.h"

#include <algorithm>

#include "client/world/display/QdLinkedPlaneGroup.h"

QdLinkedPlaneGroupMan g_kLinkedPlaneGroupMan;

QdLinkedPlaneGroupMan::QdLinkedPlaneGroupMan() = default;

// Defined here, where QdLinkedPlaneGroup is complete, because destroying the owning pointers needs
// the full type.
QdLinkedPlaneGroupMan::~QdLinkedPlaneGroupMan() = default;

QdLinkedPlaneGroup* QdLinkedPlaneGroupMan::CreateNewLinkedPlaneGroup() {
  m_kGroups.push_back(std::make_unique<QdLinkedPlaneGroup>(m_iNextGroupId++));
  return m_kGroups.back().get();
}

QdLinkedPlaneGroup* QdLinkedPlaneGroupMan::GetLinkedPlaneGroup(int32_t iId) const {
  for (const auto& spGroup : m_kGroups)
    if (spGroup->GetInstanceID() == iId) return spGroup.get();
  return nullptr;
}

// Destroys the group's planes along with it; an unknown id does nothing.
void QdLinkedPlaneGroupMan::ReleaseLinkedPlaneGroup(int32_t iId) {
  const auto kFound = std::find_if(m_kGroups.begin(), m_kGroups.end(),
                                   [iId](const auto& spGroup) { return spGroup->GetInstanceID() == iId; });
  if (kFound != m_kGroups.end()) m_kGroups.erase(kFound);
}

void QdLinkedPlaneGroupMan::ReleaseAll() {
  m_kGroups.clear();
  m_iNextGroupId = 0;
}

void QdLinkedPlaneGroupMan::Update(float fTime, float fFrameTime) {
  for (const auto& spGroup : m_kGroups) spGroup->Update(fTime, fFrameTime);
}

void QdLinkedPlaneGroupMan::Draw(QdRenderer* pkRenderer) {
  for (const auto& spGroup : m_kGroups) spGroup->Draw(pkRenderer);
}
