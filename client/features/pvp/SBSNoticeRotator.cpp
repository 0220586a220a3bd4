/*
 * Restart sets the clock, so the first text also waits more than 5 s; Next then walks the list and
 * wraps at its end.
 */
#include "client/features/pvp/SBSNoticeRotator.h"

namespace {

constexpr float kNoticeSeconds = 5.0f;

}  // namespace

void SBSNoticeRotator::Restart(float fNow) {
  m_kTexts.clear();
  m_fLastChange = fNow;
  m_uiNext = 0;
  m_bEnabled = true;
}

bool SBSNoticeRotator::Next(float fNow, std::wstring& kText) {
  if (!m_bEnabled || m_kTexts.empty() || fNow - m_fLastChange <= kNoticeSeconds) return false;
  m_fLastChange = fNow;
  if (m_uiNext >= m_kTexts.size()) m_uiNext = 0;
  kText = m_kTexts[m_uiNext];
  m_uiNext = (m_uiNext + 1) % m_kTexts.size();
  return true;
}
