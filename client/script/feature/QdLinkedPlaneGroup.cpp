/*
 * Owns its planes in a list searched by id, so a pointer from AddNewPlane or GetPlane is valid
 * only until that plane is released or the group goes.
 */
#include "client/script/feature/QdLinkedPlaneGroup.h"

#include "client/script/ScriptBorrowRegistry.h"

QdLinkedPlaneGroup::~QdLinkedPlaneGroup() { ScriptBorrowRegistry::Leave(this); }

void QdLinkedPlaneGroup::SetTexture(const char* pcPath) {
  if (pcPath != nullptr && pcPath[0] != '\0') m_kTexture = pcPath;
}

QdLinkedPlane* QdLinkedPlaneGroup::AddNewPlane(int32_t iAlphaRef) {
  // Zero keeps the group's reference; otherwise the low byte is taken, so 300 gives 44 and 256
  // gives 0.
  if (iAlphaRef != 0) m_byAlphaRef = static_cast<uint8_t>(iAlphaRef & 0xFF);
  m_kPlanes.push_back(std::make_unique<QdLinkedPlane>(m_iNextPlaneID++));
  return m_kPlanes.back().get();
}

QdLinkedPlane* QdLinkedPlaneGroup::GetPlane(int32_t iID) const {
  for (const auto& pkPlane : m_kPlanes)
    if (pkPlane->GetInstanceID() == iID) return pkPlane.get();
  return nullptr;
}

void QdLinkedPlaneGroup::ReleasePlane(int32_t iID) {
  for (auto kIt = m_kPlanes.begin(); kIt != m_kPlanes.end(); ++kIt) {
    if ((*kIt)->GetInstanceID() != iID) continue;
    m_kPlanes.erase(kIt);
    return;
  }
}

void QdLinkedPlaneGroup::ReleaseAllPlane() {
  m_kPlanes.clear();
  m_iNextPlaneID = 0;
}
