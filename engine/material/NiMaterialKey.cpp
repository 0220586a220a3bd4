#include "engine/material/NiMaterialKey.h"

#include "engine/system/NiSprintf.h"

void NiMaterialKey::Clear() {
  m_kIdentifier = NiFixedString();
  for (uint32_t& uiWord : m_auiWords) uiWord = 0;
}

bool NiMaterialKey::operator==(const NiMaterialKey& kOther) const {
  if (m_kIdentifier != kOther.m_kIdentifier) return false;
  for (uint32_t i = 0; i < WORD_COUNT; ++i) {
    if (m_auiWords[i] != kOther.m_auiWords[i]) return false;
  }
  return true;
}

bool NiMaterialKey::GenerateKey(char* pcBuffer, size_t stSize) const {
  NiSprintf(pcBuffer, stSize, "%.8X-%.8X-%.8X-%.8X", m_auiWords[0], m_auiWords[1], m_auiWords[2], m_auiWords[3]);
  return true;
}

void NiMaterialKey::Set(const Field& kField, uint32_t uiValue) {
  if (kField.ucWord >= WORD_COUNT) return;
  uint32_t uiMask = Mask(kField) << kField.ucShift;
  uint32_t& uiWord = m_auiWords[kField.ucWord];
  uiWord = (uiWord & ~uiMask) | ((uiValue << kField.ucShift) & uiMask);
}
