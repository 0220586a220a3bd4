/*
 * Asks the scripts for the effect id of snow and sakura once, while the element is constructed; a
 * later change of the script's answer reaches only new elements.
 */
#include "client/world/effects/QdEnvElementKinds.h"

#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"

namespace {

// The script's answer; empty without the function or a text.
std::string ScriptEffectID(const char* pcFunction) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (!kGuard.GetState()) return std::string();
  const char* pcID = lua_tinker::call<const char*>(kGuard.GetState(), pcFunction);
  // The string is built before the guard goes, so the text is copied under the lock.
  return pcID != nullptr ? std::string(pcID) : std::string();
}

}  // namespace

QdEnvElementSnow::QdEnvElementSnow() : QdEnvElementSimple(ScriptEffectID("GetSnowParticleID")) {}

QdEnvElementSakura::QdEnvElementSakura() : QdEnvElementSimple(ScriptEffectID("GetSakuraParticleID")) {}
