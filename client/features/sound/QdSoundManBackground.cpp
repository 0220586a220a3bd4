#include "client/features/sound/QdSoundMan.h"

#include "client/app/QdClientSwitches.h"

bool QdSoundMan::LoadBgSound(const std::string& kPath, float fVolume) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bInitialized || kPath.empty()) return false;
  m_kBgSounds.push_back({kPath, fVolume});
  return true;
}

void QdSoundMan::PlayBgSound(int32_t iIndex) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_kBgSounds.size() || !ClientSwitches().bSound) return;
  const BgSound& kSound = m_kBgSounds[static_cast<size_t>(iIndex)];
  m_kRequests.push_back({Request::STOP_BG, 0, std::string(), 0, 0, 0, 0});
  m_kRequests.push_back({Request::PLAY_BG, 0, kSound.path, kSound.volume, 0, 0, 0});
}

void QdSoundMan::StopBgSound() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (m_bInitialized) m_kRequests.push_back({Request::STOP_BG, 0, std::string(), 0, 0, 0, 0});
}

bool QdSoundMan::PlayBgSoundByPath(const std::string& kPath, float fVolume) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bInitialized || kPath.empty()) return false;
  m_kRequests.push_back({Request::STOP_BG, 0, std::string(), 0, 0, 0, 0});
  m_kRequests.push_back({Request::PLAY_BG, 0, kPath, fVolume, 0, 0, 0});
  return true;
}

size_t QdSoundMan::GetBgSoundCount() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_kBgSounds.size();
}
