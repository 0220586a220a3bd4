/*
 * Forwards the two drawings of a frame to the elements it owns, and keeps a state number beside
 * them that the drawings do not consult.
 */
#include "client/world/render/QdEnvironmentMan.h"

#include "base/memory/TSingleton.h"

QdEnvironmentMan& QdEnvironmentMan::Instance() { return Kt::TSingleton<QdEnvironmentMan>::Instance(); }

QdEnvironmentMan::~QdEnvironmentMan() { Clear(); }

void QdEnvironmentMan::SetElements(std::unique_ptr<Elements> pkElements) { m_pkElements = std::move(pkElements); }

void QdEnvironmentMan::Clear() {
  // Set even when no elements are held; a new manager starts at 0, so -1 marks a cleared one
  // unless SetState gave it.
  m_iState = -1;
  if (m_pkElements) m_pkElements->Clear();
}

void QdEnvironmentMan::DrawFirst(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) {
  if (m_pkElements) m_pkElements->DrawFirst(pkRenderer, pkCamera, fFrameTime);
}

void QdEnvironmentMan::DrawSecond(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) {
  if (m_pkElements) m_pkElements->DrawSecond(pkRenderer, pkCamera, fFrameTime);
}
