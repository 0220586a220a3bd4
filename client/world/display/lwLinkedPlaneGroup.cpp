/*
 * Forwards script calls to the borrowed group and wraps the planes it returns as script values.
 * With no group, or with an id that is not found, the result is a nil plane value rather than an
 * error.
 */
#include "client/world/display/lwLinkedPlaneGroup.h"

#include "client/world/display/QdLinkedPlaneGroup.h"

lwLinkedPlane lwLinkedPlaneGroup::AddNewPlane(int32_t iTestReference) {
  return lwLinkedPlane(m_pkGroup ? m_pkGroup->AddNewPlane(iTestReference) : nullptr);
}

lwLinkedPlane lwLinkedPlaneGroup::GetPlane(int32_t iId) const {
  return lwLinkedPlane(m_pkGroup ? m_pkGroup->GetPlane(iId) : nullptr);
}

void lwLinkedPlaneGroup::ReleasePlane(int32_t iId) {
  if (m_pkGroup) m_pkGroup->ReleasePlane(iId);
}

void lwLinkedPlaneGroup::ReleaseAllPlane() {
  if (m_pkGroup) m_pkGroup->ReleaseAllPlane();
}

void lwLinkedPlaneGroup::SetTexture(const char* pcPath) {
  // The path is tested as well, because a std::string cannot be built from a null pointer.
  if (m_pkGroup && pcPath) m_pkGroup->SetTexture(pcPath);
}

void lwLinkedPlaneGroup::SetTextureCoordinateUpdateDelay(float fSeconds) {
  if (m_pkGroup) m_pkGroup->SetTextureCoordinateUpdateDelay(fSeconds);
}

float lwLinkedPlaneGroup::GetTextureCoordinateUpdateDelay() const {
  return m_pkGroup ? m_pkGroup->GetTextureCoordinateUpdateDelay() : 0.0f;
}

int32_t lwLinkedPlaneGroup::GetInstanceID() const { return m_pkGroup ? m_pkGroup->GetInstanceID() : -1; }

