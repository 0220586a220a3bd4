#include "client/features/sound/QdSoundMan.h"

#include "client/app/QdOption.h"
#include "engine/system/NiLogger.h"

QdSoundMan& QdSoundMan::Instance() {
  static QdSoundMan kInstance;
  return kInstance;
}

void QdSoundMan::Init(const std::map<std::string, TableEntry>& kTable) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kTable.clear();
  for (const auto& kEntry : kTable) m_kTable.emplace(UpperKey(kEntry.first), kEntry.second);
  m_bInitialized = true;
}

void QdSoundMan::SetSilent(bool bSilent) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_bSilent = bSilent;
}

void QdSoundMan::Shutdown() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_bInitialized = false;
  m_bSilent = false;
  m_kTable.clear();
  m_kRequests.clear();
  m_kBgSounds.clear();
  m_fBgmVolume = 1.0f;
  m_fEffectVolume = 1.0f;
}

bool QdSoundMan::PlayAudioSource(int32_t iType, const std::string& kPath, float fVolume, float fMinDistance,
                                 float fMaxDistance, int32_t iLast) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bInitialized || m_bSilent) return false;
  m_kRequests.push_back({Request::PLAY_FILE, iType, kPath, fVolume, fMinDistance, fMaxDistance, iLast});
  return true;
}

bool QdSoundMan::PlayAudioSourceByID(int32_t iType, const std::string& kID, float fVolume, float fMinDistance,
                                     float fMaxDistance, int32_t iLast) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bInitialized || m_bSilent) return false;
  const auto kFound = m_kTable.find(UpperKey(kID));
  if (kFound == m_kTable.end()) {
    NiLogger(9, "[QdSoundMan] no sound ID '%s'\n", kID.c_str());
    return false;
  }
  if (fVolume == 0.0f) fVolume = kFound->second.volume;
  if (fMinDistance == 0.0f) fMinDistance = kFound->second.minDistance;
  if (fMaxDistance == 0.0f) fMaxDistance = kFound->second.maxDistance;
  m_kRequests.push_back({Request::PLAY_ID, iType, kID, fVolume, fMinDistance, fMaxDistance, iLast});
  return true;
}

void QdSoundMan::StopAudioSourceByID(const std::string& kID) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (m_kTable.count(UpperKey(kID))) m_kRequests.push_back({Request::STOP_ID, 0, kID, 0, 0, 0, 0});
}

std::vector<QdSoundMan::Request> QdSoundMan::TakeRequests() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  std::vector<Request> kOut;
  kOut.swap(m_kRequests);
  return kOut;
}

float QdSoundMan::GetOptionVolume(const char* pcKey) {
  return static_cast<float>(QdOption::Instance().GetValue("SOUND", pcKey ? pcKey : "")) * 0.01f;
}
