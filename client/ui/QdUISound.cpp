#include "client/ui/QdUISound.h"

#include <lua.hpp>

#include "base/text/TextConvert.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/LuaClass.h"

QdUISound& QdUISound::Instance() {
  static QdUISound kInstance;
  return kInstance;
}

bool QdUISound::VPlayByPath(const std::wstring& kPath) {
  QdSoundMan::Instance().PlayAudioSource(SOUND_TYPE, MB(kPath), 0.0f, MIN_DISTANCE, MAX_DISTANCE, 1);
  return true;
}

bool QdUISound::VPlayByID(const std::wstring& kID) {
  QdSoundMan::Instance().PlayAudioSourceByID(SOUND_TYPE, MB(kID), 0.0f, MIN_DISTANCE, MAX_DISTANCE, 1);
  return true;
}

// Nothing here adds sources of its own; the manager advances what it plays.
void QdUISound::Update(float) {}

bool QdUISound::PlaySoundScript(const char* pcPath) { return Instance().VPlayByPath(UNI(pcPath ? pcPath : "")); }

bool QdUISound::PlaySoundByIDScript(const char* pcID) { return Instance().VPlayByID(UNI(pcID ? pcID : "")); }

bool QdUISound::StopSoundByIDScript(const char* pcID) {
  QdSoundMan::Instance().StopAudioSourceByID(MB(UNI(pcID ? pcID : "")));
  return true;
}

void QdUISound::RegisterScript(lua_State* L) {
  lua_tinker::def(L, "PlaySound", &QdUISound::PlaySoundScript);
  lua_tinker::def(L, "PlaySoundByID", &QdUISound::PlaySoundByIDScript);
  lua_tinker::def(L, "StopSoundByID", &QdUISound::StopSoundByIDScript);
}
