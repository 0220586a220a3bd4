#pragma once
// The battle square's centre notices, shown in turn every 5 s.
#include <cstdint>
#include <string>
#include <vector>

class SBSNoticeRotator {
 public:
  // No texts, enabled, the clock started now.
  void Restart(float fNow);
  void Add(const std::wstring& kText) { m_kTexts.push_back(kText); }
  void Disable() { m_bEnabled = false; }
  // The next text once more than 5 s passed since the last one; false
  // otherwise, when disabled or without texts.
  bool Next(float fNow, std::wstring& kText);

 private:
  bool m_bEnabled = true;
  float m_fLastChange = 0.0f;
  std::vector<std::wstring> m_kTexts;
  uint32_t m_uiNext = 0;
};
