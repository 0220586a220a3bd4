#pragma once
// Puts back what installing the book sets: its start-up step, the dispatch
// ports with its ranking receiver, the interface reload hook, its script
// registration and the quest windows' way to its quest details.
#include <functional>
#include <vector>

#include "client/app/QdStartUpRegistry.h"
#include "client/features/quest/QuestSeams.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdTextTable.h"

class BookInstallScope {
 public:
  BookInstallScope() = default;
  BookInstallScope(const BookInstallScope&) = delete;
  BookInstallScope& operator=(const BookInstallScope&) = delete;
  ~BookInstallScope() {
    QdStartUpRegistry::Instance() = m_kStartUp;
    Ports() = m_kPorts;
    SetInterfaceReloadHook(m_pfnReload);
    SetScriptRegistrations(m_kScripts);
    QuestSeams::Get().bookQuestDetails = m_kQuestDetails;
  }

 private:
  QdStartUpRegistry m_kStartUp = QdStartUpRegistry::Instance();
  DispatchPorts m_kPorts = Ports();
  std::vector<ScriptRegistrationFn> m_kScripts = ScriptRegistrationList();
  InterfaceReloadHook m_pfnReload = GetInterfaceReloadHook();
  std::function<void(XUI::CXUI_Wnd*)> m_kQuestDetails = QuestSeams::Get().bookQuestDetails;
};
