#include "client/features/gamewindows/GameWindowsInstall.h"

#include "base/util/Clock.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdFrameRegistry.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/script/ScriptRegistrations.h"

void InstallGameWindows() {
  AddScriptRegistration(&lwNet::RegisterNetScriptFunctions);
  QdFrameRegistry& kFrame = QdFrameRegistry::Instance();
  kFrame.Add(QdFrameRegistry::DISCONNECT_FLUSH, [](float, float) { lwNet::OnDisconnectFlush(); });
  kFrame.Add(QdFrameRegistry::DELAYED_LOGIN, [](float, float) { lwNet::UpdateRelogin(Kt::TimeGetTime()); });
  // The log-in window's request: the end of this frame cleans up.
  QdLoginRoad::Instance().Hooks().disconnectFlush = [] { g_bSwitchDisconnected = true; };
}
