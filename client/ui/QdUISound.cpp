#include "client/ui/QdUISound.h"

#include <lua.hpp>

#include <iterator>

#include "base/text/TextConvert.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIServices.h"
#include "engine/audio/NiAudioSource.h"

QdUISound& QdUISound::Instance() {
  static QdUISound kInstance;
  return kInstance;
}

bool QdUISound::VPlayByPath(const std::wstring& kPath) {
  QdSoundMan::Instance().PlayAudioSource(SOUND_TYPE, MB(kPath), 0.0f, MIN_DISTANCE, MAX_DISTANCE, nullptr, nullptr, 1);
  return true;
}

bool QdUISound::VPlayByID(const std::wstring& kID) {
  QdSoundMan::Instance().PlayAudioSourceByID(SOUND_TYPE, MB(kID), 0.0f, MIN_DISTANCE, MAX_DISTANCE, nullptr, nullptr, 1);
  return true;
}

QdUISound::~QdUISound() = default;

void QdUISound::KeepSource(NiAudioSource* pkSource) {
  if (pkSource) m_kSources.emplace_back(pkSource);
}

void QdUISound::HoldSound(const std::string& kName, NiObject* pkSound) { m_kHeldSounds[kName] = pkSound; }

void QdUISound::Update(float fFrameTime, QdUIServices& kServices) {
  for (auto kIt = m_kSources.begin(); kIt != m_kSources.end();) {
    NiAudioSource* pkSource = *kIt;
    pkSource->Update(fFrameTime);
    const NiAudioSource::Status eStatus = pkSource->GetStatus();
    if (eStatus == NiAudioSource::PLAYING || eStatus == NiAudioSource::PLAYING_RELEASED) {
      ++kIt;
      continue;
    }
    kServices.DeleteObjectLater(pkSource);
    kIt = m_kSources.erase(kIt);
  }
}

void QdUISound::Shutdown() {
  for (NiPointer<NiAudioSource>& spSource : m_kSources) spSource->Stop();
  m_kSources.clear();
  m_kHeldSounds.clear();
}

bool QdUISound::PlaySoundScript(const char* pcPath) { return Instance().VPlayByPath(UNI(pcPath ? pcPath : "")); }

bool QdUISound::lwPlaySoundByID(const char* pcID) { return Instance().VPlayByID(UNI(pcID ? pcID : "")); }

bool QdUISound::StopSoundByIDScript(const char* pcID) {
  QdSoundMan::Instance().StopAudioSourceByID(MB(UNI(pcID ? pcID : "")));
  return true;
}

void QdUISound::RegisterScript(lua_State* L) {
  lua_tinker::def(L, "PlaySound", &QdUISound::PlaySoundScript);
  lua_tinker::def(L, "PlaySoundByID", &QdUISound::lwPlaySoundByID);
  lua_tinker::def(L, "StopSoundByID", &QdUISound::StopSoundByIDScript);
}
