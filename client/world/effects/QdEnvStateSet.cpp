/*
 * Keeps the elements in the order in which their kinds were first added and hands updates, draws
 * and intensity changes on to them. Null is turned away in AddElement, which is why the loops use
 * each element unchecked.
 */
#include "client/world/effects/QdEnvStateSet.h"

void QdEnvStateSet::AddElement(QdEnvElement* pkElement) {
  if (pkElement == nullptr) return;
  for (NiPointer<QdEnvElement>& spElement : m_kElements) {
    if (spElement->GetType() != pkElement->GetType()) continue;
    // Replaced in its place, so the drawing order stays the same; the set drops its reference to
    // the old element, and the new one keeps its own intensity.
    spElement = pkElement;
    return;
  }
  m_kElements.emplace_back(pkElement);
}

QdEnvElement* QdEnvStateSet::FindElement(QdEnvElement::ENV_ELEMENT_TYPE eType) const {
  for (const NiPointer<QdEnvElement>& spElement : m_kElements) {
    if (spElement->GetType() == eType) return spElement;
  }
  return nullptr;
}

void QdEnvStateSet::SetElementIntensity(QdEnvElement::ENV_ELEMENT_TYPE eType, float fTarget, float fDuration,
                                        float fStartTime) {
  // Kind 0 is how the world and the scripts switch the weather off: no
  // element has it, so it reaches every element instead of none.
  if (eType == QdEnvElement::ENV_ELEMENT_NONE) {
    for (const NiPointer<QdEnvElement>& spElement : m_kElements) {
      spElement->SetTargetIntensity(fTarget, fDuration, fStartTime);
    }
    return;
  }
  // A kind the set does not hold is passed over without a word to the caller.
  if (QdEnvElement* pkElement = FindElement(eType)) pkElement->SetTargetIntensity(fTarget, fDuration, fStartTime);
}

void QdEnvStateSet::Update(NiCamera* pkCamera, float fTime, float fFrameTime) {
  for (const NiPointer<QdEnvElement>& spElement : m_kElements) spElement->Update(pkCamera, fTime, fFrameTime);
}

void QdEnvStateSet::Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime) {
  for (const NiPointer<QdEnvElement>& spElement : m_kElements) spElement->Draw(pkRenderer, pkCamera, fTime);
}

void QdEnvStateSet::DrawOverlay(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime) {
  for (const NiPointer<QdEnvElement>& spElement : m_kElements) spElement->DrawOverlay(pkRenderer, pkCamera, fTime);
}
