/*
 * Calls the named script function and reports a change on each update, with or without a name.
 */
#include "client/world/camera/QdCameraModeScript.h"

#include "client/script/ScriptCall.h"

bool QdCameraModeScript::Update(float) {
  if (!m_kScriptName.empty()) CallScript(m_kScriptName.c_str());
  return true;
}
