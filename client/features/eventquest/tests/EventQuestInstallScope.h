#pragma once
// Puts back what installing the event quest sets: its disconnect step and
// its script registration.
#include <vector>

#include "client/app/QdFrameRegistry.h"
#include "client/script/ScriptRegistrations.h"

class EventQuestInstallScope {
 public:
  EventQuestInstallScope() = default;
  EventQuestInstallScope(const EventQuestInstallScope&) = delete;
  EventQuestInstallScope& operator=(const EventQuestInstallScope&) = delete;
  ~EventQuestInstallScope() {
    QdFrameRegistry::Instance() = m_kFrame;
    SetScriptRegistrations(m_kScripts);
  }

 private:
  QdFrameRegistry m_kFrame = QdFrameRegistry::Instance();
  std::vector<ScriptRegistrationFn> m_kScripts = ScriptRegistrationList();
};
