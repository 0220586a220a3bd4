/*
 * Moves an element's intensity in a straight line from its value at the call to a target. Each
 * step goes through the virtual SetIntensity, so a derived element can react to it.
 */
#include "client/world/effects/QdEnvElement.h"

void QdEnvElement::Update(NiCamera*, float fTime, float fFrameTime) { UpdateTransition(fTime, fFrameTime); }

void QdEnvElement::SetTargetIntensity(float fTarget, float fDuration, float fStartTime) {
  m_fStartIntensity = m_fIntensity;
  m_fTargetIntensity = fTarget;
  m_fStartTime = fStartTime;
  m_fDuration = fDuration;
  if (fDuration == 0.0f) SetIntensity(fTarget);
}

// The last step lands exactly on the target.
void QdEnvElement::UpdateTransition(float fTime, float) {
  if (m_fTargetIntensity == m_fIntensity) return;
  // From 0.2 to 1.0 over 4 seconds, one second in: x is 0.25 and the intensity 0.4.
  float x = m_fDuration > 0.0f ? (fTime - m_fStartTime) / m_fDuration : 1.0f;
  if (x > 1.0f) x = 1.0f;
  SetIntensity((m_fTargetIntensity - m_fStartIntensity) * x + m_fStartIntensity);
}
