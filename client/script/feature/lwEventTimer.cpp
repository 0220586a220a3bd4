/*
 * Gives scripts the program's event timer through the global GetEventTimer. Each operation comes
 * in two forms: the plain one works on timers of the current world, the "GlobalEvent" one on
 * timers bound to no world. Apart from adding, both forms use the same timer calls and differ only
 * in the world name they pass as scope.
 */
#include "client/script/feature/lwEventTimer.h"

#include <string>

#include "client/script/LuaClass.h"
#include "client/script/feature/QdEventTimer.h"

namespace {

// Builds the timer description shared by Add and AddGlobalEvent. A null script becomes empty text,
// since a string can't be made from a null pointer.
tagTimerEvent ScriptTimerTemplate(float fInterval, const char* pcScript, int32_t iCount) {
  tagTimerEvent kTimer;
  kTimer.Set(fInterval, pcScript != nullptr ? pcScript : "", iCount);
  return kTimer;
}

}  // namespace

bool lwEventTimer::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetEventTimer", &lwEventTimer::GetEventTimer);
  // No IsNil is registered for this class, so a script can learn of a missing timer only from the
  // methods' results.
  lua_tinker::ClassChain<lwEventTimer>(L, "EventTimer")
      .SetConstructor<lua_tinker::Handle<QdEventTimer>>()
      .AddMethod("Add", &lwEventTimer::Add)
      .AddMethod("Del", &lwEventTimer::Del)
      .AddMethod("Pause", &lwEventTimer::Pause)
      .AddMethod("Resume", &lwEventTimer::Resume)
      .AddMethod("Reset", &lwEventTimer::Reset)
      .AddMethod("AddGlobalEvent", &lwEventTimer::AddGlobalEvent)
      .AddMethod("DelGlobalEvent", &lwEventTimer::DelGlobalEvent)
      .AddMethod("PauseGlobalEvent", &lwEventTimer::PauseGlobalEvent)
      .AddMethod("ResumeGlobalEvent", &lwEventTimer::ResumeGlobalEvent)
      .AddMethod("ResetGlobalEvent", &lwEventTimer::ResetGlobalEvent);
  return true;
}

// The value points at the single timer instance, so all values fetched this way act on the same
// timers.
lwEventTimer lwEventTimer::GetEventTimer() { return lwEventTimer(&QdEventTimer::Instance()); }

bool lwEventTimer::Add(const char* pcName, float fInterval, const char* pcScript, int32_t iCount, bool bRunNow) {
  // No world name is passed here; AddTimer gets only the name, the description and the run-now
  // flag.
  return m_pkTimer != nullptr && m_pkTimer->AddTimer(pcName, ScriptTimerTemplate(fInterval, pcScript, iCount), bRunNow);
}

bool lwEventTimer::Del(const char* pcName) {
  std::string kWorld;
  // The order of the conditions matters: CurrentWorldScope fills kWorld, and DelTimer reads it
  // only after that succeeded. When no world scope is to be had, the result is false and no timer
  // is touched. Pause, Resume and Reset follow the same pattern.
  return m_pkTimer != nullptr && QdEventTimer::CurrentWorldScope(kWorld) && m_pkTimer->DelTimer(kWorld.c_str(), pcName);
}

bool lwEventTimer::Pause(const char* pcName) {
  std::string kWorld;
  return m_pkTimer != nullptr && QdEventTimer::CurrentWorldScope(kWorld) && m_pkTimer->PauseTimer(kWorld.c_str(), pcName);
}

bool lwEventTimer::Resume(const char* pcName) {
  std::string kWorld;
  return m_pkTimer != nullptr && QdEventTimer::CurrentWorldScope(kWorld) && m_pkTimer->ResumeTimer(kWorld.c_str(), pcName);
}

bool lwEventTimer::Reset(const char* pcName, int32_t iCount) {
  std::string kWorld;
  // The count is handed to the timer along with the restart, so a script can give a new one
  // without adding the timer again.
  return m_pkTimer != nullptr && QdEventTimer::CurrentWorldScope(kWorld) && m_pkTimer->ResetTimer(kWorld.c_str(), pcName, iCount);
}

bool lwEventTimer::AddGlobalEvent(const char* pcName, float fInterval, const char* pcScript, int32_t iCount,
                                  bool bRunNow) {
  return m_pkTimer != nullptr && m_pkTimer->AddGlobalTimer(pcName, ScriptTimerTemplate(fInterval, pcScript, iCount), bRunNow);
}

bool lwEventTimer::DelGlobalEvent(const char* pcName) {
  // The test is turned round compared with the other methods: with no timer held there is nothing
  // to delete, and that counts as success.
  return m_pkTimer == nullptr || m_pkTimer->DelTimer("", pcName);
}

bool lwEventTimer::PauseGlobalEvent(const char* pcName) {
  return m_pkTimer != nullptr && m_pkTimer->PauseTimer("", pcName);
}

bool lwEventTimer::ResumeGlobalEvent(const char* pcName) {
  return m_pkTimer != nullptr && m_pkTimer->ResumeTimer("", pcName);
}

bool lwEventTimer::ResetGlobalEvent(const char* pcName, int32_t iCount) {
  return m_pkTimer != nullptr && m_pkTimer->ResetTimer("", pcName, iCount);
}
