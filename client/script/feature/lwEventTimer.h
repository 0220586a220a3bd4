#pragma once
// Script class "EventTimer": adds, deletes, pauses, resumes and restarts the
// event timer's timers of the loaded world ("Add" ...) or of no world
// ("AddGlobalEvent" ...). A value built from a nil handle holds no timer:
// every method gives false, "DelGlobalEvent" true.
#include <cstdint>

#include "client/script/LuaValue.h"

struct lua_State;
class QdEventTimer;

class lwEventTimer {
 public:
  lwEventTimer() = default;
  explicit lwEventTimer(lua_tinker::Handle<QdEventTimer> kHandle) : m_pkTimer(kHandle.pointer) {}
  explicit lwEventTimer(QdEventTimer* pkTimer) : m_pkTimer(pkTimer) {}

  static bool RegisterWrapper(lua_State* L);
  static lwEventTimer GetEventTimer();

  bool Add(const char* pcName, float fInterval, const char* pcScript, int32_t iCount, bool bRunNow);
  bool Del(const char* pcName);
  bool Pause(const char* pcName);
  bool Resume(const char* pcName);
  bool Reset(const char* pcName, int32_t iCount);
  bool AddGlobalEvent(const char* pcName, float fInterval, const char* pcScript, int32_t iCount, bool bRunNow);
  bool DelGlobalEvent(const char* pcName);
  bool PauseGlobalEvent(const char* pcName);
  bool ResumeGlobalEvent(const char* pcName);
  bool ResetGlobalEvent(const char* pcName, int32_t iCount);

 private:
  QdEventTimer* m_pkTimer = nullptr;
};
