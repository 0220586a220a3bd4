#pragma once
// Script class "EventScriptSystem": queues, ends, asks after and reloads the
// program's events. Without a system every method answers false.
#include <cstdint>

#include "client/script/LuaValue.h"

struct lua_State;
class QdIEventScriptSystem;

class lwEventScriptSystem {
 public:
  lwEventScriptSystem() = default;
  explicit lwEventScriptSystem(lua_tinker::Handle<QdIEventScriptSystem> kHandle) : m_pkSystem(kHandle.pointer) {}
  explicit lwEventScriptSystem(QdIEventScriptSystem* pkSystem) : m_pkSystem(pkSystem) {}

  static bool RegisterWrapper(lua_State* L);
  static lwEventScriptSystem GetEventScriptSystem();

  bool IsNil() const { return m_pkSystem == nullptr; }
  lua_tinker::Handle<QdIEventScriptSystem> GetObject() const { return {m_pkSystem}; }
  // The two numbers after the event are not used.
  bool ActivateEvent(int32_t iEventNo, float, float);
  bool DeactivateEvent(int32_t iEventNo);
  bool DeactivateAll();
  bool IsNowActivated(int32_t iEventNo) const;
  bool IsNowActivate() const;
  bool IsNowUpdate() const;
  // Reloads act on the program's definitions whatever the value holds.
  void ReloadAll();
  void Reload(int32_t iEventNo);

 private:
  QdIEventScriptSystem* m_pkSystem = nullptr;
};
