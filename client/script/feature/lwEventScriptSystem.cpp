/*
 * Gives scripts the event-script system as a class, fetched through the global
 * GetEventScriptSystem. Starting, ending and asking after events go to the system the value was
 * built with, while the two reloads look up the current system at each call.
 */
#include "client/script/feature/lwEventScriptSystem.h"

#include "client/script/LuaClass.h"
#include "client/script/feature/QdIEventScriptSystem.h"

bool lwEventScriptSystem::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetEventScriptSystem", &lwEventScriptSystem::GetEventScriptSystem);
  lua_tinker::ClassChain<lwEventScriptSystem>(L, "EventScriptSystem")
      .SetConstructor<lua_tinker::Handle<QdIEventScriptSystem>>()
      .AddMethod("IsNil", &lwEventScriptSystem::IsNil)
      .AddMethod("GetObject", &lwEventScriptSystem::GetObject)
      .AddMethod("ActivateEvent", &lwEventScriptSystem::ActivateEvent)
      .AddMethod("DeactivateEvent", &lwEventScriptSystem::DeactivateEvent)
      .AddMethod("DeactivateAll", &lwEventScriptSystem::DeactivateAll)
      .AddMethod("IsNowActivated", &lwEventScriptSystem::IsNowActivated)
      .AddMethod("IsNowActivate", &lwEventScriptSystem::IsNowActivate)
      .AddMethod("IsNowUpdate", &lwEventScriptSystem::IsNowUpdate)
      .AddMethod("ReloadAll", &lwEventScriptSystem::ReloadAll)
      .AddMethod("Reload", &lwEventScriptSystem::Reload);
  return true;
}

lwEventScriptSystem lwEventScriptSystem::GetEventScriptSystem() {
  // Get may give null; the script then receives a value whose IsNil is true, rather than no value.
  return lwEventScriptSystem(QdIEventScriptSystem::Get());
}

bool lwEventScriptSystem::ActivateEvent(int32_t iEventNo, float, float) {
  // Negative event numbers are refused here and never reach the system. A true result needs the
  // system's own consent as well.
  return m_pkSystem != nullptr && iEventNo >= 0 && m_pkSystem->ActivateEvent(iEventNo);
}

bool lwEventScriptSystem::DeactivateEvent(int32_t iEventNo) {
  // Unlike ActivateEvent, this passes negative numbers on and leaves the answer to the system.
  return m_pkSystem != nullptr && m_pkSystem->DeactivateEvent(iEventNo);
}

bool lwEventScriptSystem::DeactivateAll() {
  if (m_pkSystem != nullptr) m_pkSystem->DeactivateAll();
  // True whether or not a system is held, so the result doesn't tell that anything was ended.
  return true;
}

bool lwEventScriptSystem::IsNowActivated(int32_t iEventNo) const {
  return m_pkSystem != nullptr && m_pkSystem->IsNowActivated(iEventNo);
}

// Asks about the system as a whole, where IsNowActivated asks about one event number.
bool lwEventScriptSystem::IsNowActivate() const { return m_pkSystem != nullptr && m_pkSystem->IsNowActivate(); }

bool lwEventScriptSystem::IsNowUpdate() const { return m_pkSystem != nullptr && m_pkSystem->IsNowUpdate(); }

void lwEventScriptSystem::ReloadAll() {
  // m_pkSystem is not used, so this works even on a value built from a nil handle.
  if (QdIEventScriptSystem* pkSystem = QdIEventScriptSystem::Get()) pkSystem->ReloadAll();
}

void lwEventScriptSystem::Reload(int32_t iEventNo) {
  if (QdIEventScriptSystem* pkSystem = QdIEventScriptSystem::Get()) pkSystem->Reload(iEventNo);
}
