#include <algorithm>

#include "client/features/sound/QdSoundMan.h"

void QdSoundMan::SetBgmVolume(float fVolume) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bInitialized) return;
  m_fBgmVolume = std::clamp(fVolume, 0.0f, 1.0f);
  m_kRequests.push_back({Request::BG_VOLUME, 0, std::string(), m_fBgmVolume, 0, 0, 0});
}

void QdSoundMan::SetEffectVolume(float fVolume) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bInitialized) return;
  m_fEffectVolume = std::clamp(fVolume, 0.0f, 1.0f);
  m_kRequests.push_back({Request::EFFECT_VOLUME, 0, std::string(), m_fEffectVolume, 0, 0, 0});
}

float QdSoundMan::GetBgmVolume() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_fBgmVolume;
}

float QdSoundMan::GetEffectVolume() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_fEffectVolume;
}
