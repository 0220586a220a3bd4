#include "client/script/action/ScriptMadeObjects.h"

ScriptMadeObjects::~ScriptMadeObjects() {
  for (const auto& [object, deleter] : m_kObjects) deleter(object);
}

ScriptMadeObjects& ScriptMadeObjects::Instance() {
  static ScriptMadeObjects objects;
  return objects;
}
