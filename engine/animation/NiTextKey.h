#pragma once
// A named moment of an animation: a time in seconds and a text (start, end,
// hit, sound and effect markers). A plain record; the text is a shared
// string handle.
#include "engine/system/NiFixedString.h"

class NiTextKey {
 public:
  NiTextKey() = default;
  NiTextKey(float fTime, const NiFixedString& kText) : m_fTime(fTime), m_kText(kText) {}

  float GetTime() const { return m_fTime; }
  void SetTime(float fTime) { m_fTime = fTime; }
  const NiFixedString& GetText() const { return m_kText; }
  void SetText(const NiFixedString& kText) { m_kText = kText; }
  // Same time and same text handle.
  bool operator==(const NiTextKey& kOther) const { return m_fTime == kOther.m_fTime && m_kText == kOther.m_kText; }

 private:
  float m_fTime = 0.0f;
  NiFixedString m_kText;
};
