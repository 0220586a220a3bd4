#pragma once
// Puts back, when it goes, what a feature's installation into the program
// changes everywhere: the dispatch ports, the window layer's feature ports,
// the frame, start-up and reset slots, the interface reload hook and the
// script registrations. A fixture
// holding one restores them even after a failed assertion; what is the
// feature's own (its world, its seams) the fixture puts back itself.
#include <vector>

#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdTextTable.h"
#include "client/uiscript/UIFeaturePorts.h"

class ProgramInstallScope {
 public:
  ProgramInstallScope() = default;
  ProgramInstallScope(const ProgramInstallScope&) = delete;
  ProgramInstallScope& operator=(const ProgramInstallScope&) = delete;
  ~ProgramInstallScope() {
    Ports() = m_kPorts;
    FeaturePorts() = m_kFeaturePorts;
    QdFrameRegistry::Instance() = m_kFrame;
    QdStartUpRegistry::Instance() = m_kStartUp;
    QdResetRegistry::Instance() = m_kResets;
    SetInterfaceReloadHook(m_pfnReload);
    SetScriptRegistrations(m_kScripts);
  }

 private:
  DispatchPorts m_kPorts = Ports();
  UIFeaturePorts m_kFeaturePorts = FeaturePorts();
  QdFrameRegistry m_kFrame = QdFrameRegistry::Instance();
  QdStartUpRegistry m_kStartUp = QdStartUpRegistry::Instance();
  QdResetRegistry m_kResets = QdResetRegistry::Instance();
  InterfaceReloadHook m_pfnReload = GetInterfaceReloadHook();
  std::vector<ScriptRegistrationFn> m_kScripts = ScriptRegistrationList();
};
