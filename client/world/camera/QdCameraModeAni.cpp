/*
 * Copies a source camera's world placement onto the mode's camera at each update. SetSourceCamera
 * also replaces the program-wide frustum, and the destructor puts the saved one back.
 */
#include "client/world/camera/QdCameraModeAni.h"

#include "client/world/camera/CameraSeams.h"
#include "engine/scene/NiCamera.h"

QdCameraModeAni::~QdCameraModeAni() {
  if (m_bFrustumSaved) CameraFrustum() = m_kSavedFrustum;
}

void QdCameraModeAni::SetSourceCamera(NiCamera* source) {
  if (source == nullptr) return;
  m_spSource = source;
  // Saved only the first time: a second source would otherwise save the first one's frustum, and
  // the destructor would restore that.
  if (!m_bFrustumSaved) m_kSavedFrustum = CameraFrustum();
  m_bFrustumSaved = true;
  NiViewFrustum frustum = source->GetViewFrustum();
  frustum.m_fFar = 100000.0f;
  CameraFrustum() = frustum;
}

void QdCameraModeAni::SetTarget(NiAVObject* target, bool useTarget) {
  m_spTarget = target;
  m_bUseTarget = useTarget;
}

NiAVObject* QdCameraModeAni::GetListenerTarget() const { return m_bUseTarget ? m_spTarget : nullptr; }

bool QdCameraModeAni::Update(float) {
  // Returning false makes the manager skip its listener update for the frame.
  if (m_pkCamera == nullptr || m_spSource == nullptr) return false;
  m_pkCamera->SetTranslate(m_spSource->GetWorldTranslate());
  m_pkCamera->SetRotate(m_spSource->GetWorldRotate());
  return true;
}
