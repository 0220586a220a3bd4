#include "client/script/feature/lwEventTimer.h"

#include <string>

#include "client/script/LuaClass.h"
#include "client/script/feature/QdEventTimer.h"

namespace {

std::string TextOf(const char* pcText) { return pcText != nullptr ? pcText : ""; }

// The key of the name in the loaded world; false without a world.
bool WorldKey(const char* pcName, QdEventTimer::Key& kKey) {
  kKey.second = TextOf(pcName);
  return QdEventTimer::CurrentWorldScope(kKey.first);
}

QdEventTimer::Key GlobalKey(const char* pcName) { return {std::string(), TextOf(pcName)}; }

}  // namespace

bool lwEventTimer::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetEventTimer", &lwEventTimer::GetEventTimer);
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

lwEventTimer lwEventTimer::GetEventTimer() { return lwEventTimer(&QdEventTimer::Instance()); }

bool lwEventTimer::Add(const char* pcName, float fInterval, const char* pcScript, int32_t iCount, bool bRunNow) {
  QdEventTimer::Key kKey;
  return m_pkTimer != nullptr && WorldKey(pcName, kKey) &&
         m_pkTimer->Add(kKey, fInterval, TextOf(pcScript), iCount, bRunNow);
}

bool lwEventTimer::Del(const char* pcName) {
  QdEventTimer::Key kKey;
  return m_pkTimer != nullptr && WorldKey(pcName, kKey) && m_pkTimer->Del(kKey);
}

bool lwEventTimer::Pause(const char* pcName) {
  QdEventTimer::Key kKey;
  return m_pkTimer != nullptr && WorldKey(pcName, kKey) && m_pkTimer->Pause(kKey);
}

bool lwEventTimer::Resume(const char* pcName) {
  QdEventTimer::Key kKey;
  return m_pkTimer != nullptr && WorldKey(pcName, kKey) && m_pkTimer->Resume(kKey);
}

bool lwEventTimer::Reset(const char* pcName, int32_t iCount) {
  QdEventTimer::Key kKey;
  return m_pkTimer != nullptr && WorldKey(pcName, kKey) && m_pkTimer->Reset(kKey, iCount);
}

bool lwEventTimer::AddGlobalEvent(const char* pcName, float fInterval, const char* pcScript, int32_t iCount,
                                  bool bRunNow) {
  return m_pkTimer != nullptr && m_pkTimer->Add(GlobalKey(pcName), fInterval, TextOf(pcScript), iCount, bRunNow);
}

bool lwEventTimer::DelGlobalEvent(const char* pcName) {
  return m_pkTimer == nullptr || m_pkTimer->Del(GlobalKey(pcName));
}

bool lwEventTimer::PauseGlobalEvent(const char* pcName) {
  return m_pkTimer != nullptr && m_pkTimer->Pause(GlobalKey(pcName));
}

bool lwEventTimer::ResumeGlobalEvent(const char* pcName) {
  return m_pkTimer != nullptr && m_pkTimer->Resume(GlobalKey(pcName));
}

bool lwEventTimer::ResetGlobalEvent(const char* pcName, int32_t iCount) {
  return m_pkTimer != nullptr && m_pkTimer->Reset(GlobalKey(pcName), iCount);
}
