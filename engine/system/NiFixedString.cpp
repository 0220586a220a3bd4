/*
 * Holds one counted reference in the shared table for each non-null handle, and gives it back when
 * the handle is replaced or destroyed. The table must exist before the first non-null text is
 * added and until the last handle is released.
 */
#include "engine/system/NiFixedString.h"

#include <cstring>
#include <vector>

NiFixedString::NiFixedString(const char* pcText) : m_hHandle(NiFixedStringTable::AddString(pcText)) {}

NiFixedString::NiFixedString(const NiFixedString& kOther) : m_hHandle(kOther.m_hHandle) {
  NiFixedStringTable::IncRefCount(m_hHandle);
}

NiFixedString::~NiFixedString() { NiFixedStringTable::DecRefCount(m_hHandle); }

NiFixedString& NiFixedString::operator=(const NiFixedString& kOther) {
  if (m_hHandle == kOther.m_hHandle) return *this;
  NiFixedStringTable::IncRefCount(kOther.m_hHandle);
  NiFixedStringTable::DecRefCount(m_hHandle);
  m_hHandle = kOther.m_hHandle;
  return *this;
}

NiFixedString& NiFixedString::operator=(NiFixedString&& kOther) noexcept {
  if (this == &kOther) return *this;
  NiFixedStringTable::Handle hOld = m_hHandle;
  m_hHandle = kOther.m_hHandle;
  // The null source releases nothing when it is destroyed.
  kOther.m_hHandle = nullptr;
  NiFixedStringTable::DecRefCount(hOld);
  return *this;
}

NiFixedString& NiFixedString::operator=(const char* pcText) {
  if (pcText == m_hHandle) return *this;
  NiFixedStringTable::Handle hOld = m_hHandle;
  // The old entry is released only after this call, because pcText may point inside it.
  m_hHandle = NiFixedStringTable::AddString(pcText);
  NiFixedStringTable::DecRefCount(hOld);
  return *this;
}

uint32_t NiFixedString::GetLength() const {
  return m_hHandle ? NiFixedStringTable::GetLength(m_hHandle) : 0;
}

bool NiFixedString::Equals(const char* pcText) const {
  if (m_hHandle == pcText) return true;
  return m_hHandle != nullptr && pcText != nullptr && std::strcmp(m_hHandle, pcText) == 0;
}

void NiFixedString::AssignAll(NiFixedString* akStrings, const char* const* apcTexts, uint32_t uiCount) {
  std::vector<NiFixedStringTable::Handle> kHandles(uiCount);
  NiFixedStringTable::AddStrings(apcTexts, uiCount, kHandles.data());
  // After the swap kHandles holds the old handles, released together below, when the texts are no
  // longer needed.
  for (uint32_t i = 0; i < uiCount; ++i) std::swap(akStrings[i].m_hHandle, kHandles[i]);
  NiFixedStringTable::DecRefCounts(kHandles.data(), uiCount);
}

void NiFixedString::ReleaseAll(NiFixedString* akStrings, uint32_t uiCount) {
  std::vector<NiFixedStringTable::Handle> kHandles(uiCount);
  // The new vector is all null, so the swap empties the strings and collects their handles in one
  // step.
  for (uint32_t i = 0; i < uiCount; ++i) std::swap(akStrings[i].m_hHandle, kHandles[i]);
  NiFixedStringTable::DecRefCounts(kHandles.data(), uiCount);
}
