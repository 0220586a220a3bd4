#pragma once
// A set of environment elements, at most one of each kind.
#include <cstdint>
#include <vector>

#include "client/world/effects/QdEnvElement.h"
#include "engine/system/NiPointer.h"

class QdEnvStateSet {
 public:
  explicit QdEnvStateSet(int32_t iID) : m_iID(iID) {}
  virtual ~QdEnvStateSet() = default;

  int32_t GetID() const { return m_iID; }
  // An element of a kind already held takes its place.
  void AddElement(QdEnvElement* pkElement);
  QdEnvElement* FindElement(QdEnvElement::ENV_ELEMENT_TYPE eType) const;
  // Kind 0 (the world's "off") sets every element of the set.
  void SetElementIntensity(QdEnvElement::ENV_ELEMENT_TYPE eType, float fTarget, float fDuration, float fStartTime);
  void Update(NiCamera* pkCamera, float fTime, float fFrameTime);
  void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime);
  void DrawOverlay(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime);
  bool TransitionFrom(QdEnvStateSet*, float, float) { return true; }
  size_t GetElementCount() const { return m_kElements.size(); }

 private:
  int32_t m_iID;
  std::vector<NiPointer<QdEnvElement>> m_kElements;
};
