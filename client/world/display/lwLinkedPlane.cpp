/*
 * Forwards script calls to the borrowed plane and turns them into harmless no-ops once the pointer
 * is null. Getters then answer 0, false or -1; the last cannot match a real plane, whose ids count
 * up from 0.
 */
#include "client/world/display/lwLinkedPlane.h"

#include "client/world/display/QdLinkedPlane.h"

void lwLinkedPlane::SetStartPos(float x, float y, float z) {
  if (m_pkPlane) m_pkPlane->SetStartPos(x, y, z);
}

void lwLinkedPlane::SetEndPos(float x, float y, float z) {
  if (m_pkPlane) m_pkPlane->SetEndPos(x, y, z);
}

void lwLinkedPlane::SetWidth(float fWidth) {
  if (m_pkPlane) m_pkPlane->SetWidth(fWidth);
}

float lwLinkedPlane::GetWidth() const { return m_pkPlane ? m_pkPlane->GetWidth() : 0.0f; }

void lwLinkedPlane::SetEnable(bool bEnable) {
  if (m_pkPlane) m_pkPlane->SetEnable(bEnable);
}

bool lwLinkedPlane::GetEnable() const { return m_pkPlane && m_pkPlane->GetEnable(); }

int32_t lwLinkedPlane::GetInstanceID() const { return m_pkPlane ? m_pkPlane->GetInstanceID() : -1; }

