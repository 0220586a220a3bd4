#include "engine/animation/NiBSplineBasis.h"

void NiBSplineBasis::SetQuantity(uint32_t uiQuantity) {
  m_uiQuantity = uiQuantity;
  m_fLastTime = -1.0f;
}

float NiBSplineBasis::Knot(int32_t i) const {
  int32_t iLast = static_cast<int32_t>(m_uiQuantity) - 3;
  int32_t iKnot = i - 3;
  return static_cast<float>(iKnot < 0 ? 0 : (iKnot > iLast ? iLast : iKnot));
}

const float* NiBSplineBasis::Compute(float fTime, int32_t& iMin) {
  fTime = fTime < 0.0f ? 0.0f : (fTime > 1.0f ? 1.0f : fTime);
  if (fTime == m_fLastTime) {
    iMin = m_iMin;
    return m_afValue;
  }
  auto iQuantity = static_cast<int32_t>(m_uiQuantity);
  float fU = fTime * static_cast<float>(iQuantity - 3);
  int32_t iSpan = fTime < 1.0f ? static_cast<int32_t>(fU) + 3 : iQuantity - 1;
  // Cox-de Boor over the four non-zero functions of the span.
  float afLeft[DEGREE + 1] = {}, afRight[DEGREE + 1] = {};
  m_afValue[0] = 1.0f;
  for (uint32_t j = 1; j <= DEGREE; ++j) {
    afLeft[j] = fU - Knot(iSpan + 1 - static_cast<int32_t>(j));
    afRight[j] = Knot(iSpan + static_cast<int32_t>(j)) - fU;
    float fSaved = 0.0f;
    for (uint32_t r = 0; r < j; ++r) {
      float fTemp = m_afValue[r] / (afRight[r + 1] + afLeft[j - r]);
      m_afValue[r] = fSaved + afRight[r + 1] * fTemp;
      fSaved = afLeft[j - r] * fTemp;
    }
    m_afValue[j] = fSaved;
  }
  m_fLastTime = fTime;
  m_iMin = iSpan - 3;
  iMin = m_iMin;
  return m_afValue;
}
