/*
 * Passes the frame's two environment drawings on to the elements it owns, and does nothing while
 * none are set.
 */
#include "client/world/render/QdEnvironmentDrawing.h"

#include "base/memory/TSingleton.h"

QdEnvironmentDrawing& QdEnvironmentDrawing::Instance() { return Kt::TSingleton<QdEnvironmentDrawing>::Instance(); }

QdEnvironmentDrawing::~QdEnvironmentDrawing() { Clear(); }

void QdEnvironmentDrawing::SetElements(std::unique_ptr<Elements> pkElements) { m_pkElements = std::move(pkElements); }

// Empties the elements but keeps the object itself, so later drawings still reach it. The
// destructor calls this before the owning pointer deletes it.
void QdEnvironmentDrawing::Clear() {
  if (m_pkElements) m_pkElements->Clear();
}

void QdEnvironmentDrawing::DrawFirst(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) {
  if (m_pkElements) m_pkElements->DrawFirst(pkRenderer, pkCamera, fFrameTime);
}

void QdEnvironmentDrawing::DrawSecond(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) {
  if (m_pkElements) m_pkElements->DrawSecond(pkRenderer, pkCamera, fFrameTime);
}
