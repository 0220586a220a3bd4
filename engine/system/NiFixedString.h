#pragma once
// A handle to an interned, reference-counted, case-sensitive string. Equal
// texts share one table entry, so equal handles are equal pointers. The null
// handle means no string.
#include <cstdint>

#include "engine/system/NiFixedStringTable.h"

class NiFixedString {
 public:
  NiFixedString() = default;
  NiFixedString(const char* pcText);
  NiFixedString(const NiFixedString& kOther);
  // A move hands the reference over without touching the entry; the source
  // is left null.
  NiFixedString(NiFixedString&& kOther) noexcept : m_hHandle(kOther.m_hHandle) { kOther.m_hHandle = nullptr; }
  ~NiFixedString();

  NiFixedString& operator=(const NiFixedString& kOther);
  NiFixedString& operator=(NiFixedString&& kOther) noexcept;
  NiFixedString& operator=(const char* pcText);

  // The text, or null for the null handle.
  operator const char*() const { return m_hHandle; }
  bool Exists() const { return m_hHandle != nullptr; }
  // Length in bytes, 0 for the null handle.
  uint32_t GetLength() const;

  // Many texts at once into the strings, through one lock of the table; the
  // handles held before are released.
  static void AssignAll(NiFixedString* akStrings, const char* const* apcTexts, uint32_t uiCount);
  // Releases every handle of the strings, leaving them null.
  static void ReleaseAll(NiFixedString* akStrings, uint32_t uiCount);

  bool operator==(const NiFixedString& kOther) const { return m_hHandle == kOther.m_hHandle; }
  bool operator!=(const NiFixedString& kOther) const { return m_hHandle != kOther.m_hHandle; }
  // The same text as a plain C text: the same pointer (both null included),
  // or both non-null and equal byte for byte.
  bool Equals(const char* pcText) const;

 private:
  NiFixedStringTable::Handle m_hHandle = nullptr;
};
