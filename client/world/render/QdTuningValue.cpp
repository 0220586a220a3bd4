/*
 * Calls a script function by name under the script lock, answering 0 without a script state.
 */
#include "client/world/render/QdTuningValue.h"

#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"

float QdTuningValue(const char* pcFunction) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (!kGuard.GetState()) return 0.0f;
  return lua_tinker::call<float>(kGuard.GetState(), pcFunction);
}
