/*
 * Hands the dispatcher its status-effect port at once and leaves callbacks with the registries for
 * later: reserved effects are dropped at reset, definitions released at shut-down, and the
 * environment effects begun and ended with the client.
 */
#include "client/features/statuseffects/StatusEffectInstall.h"

#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/statuseffects/StatusEffectPort.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/world/effects/QdEnvironmentMan.h"
#include "client/world/effects/QdStatusEffectMan.h"

void InstallStatusEffects() {
  // Static, because Ports() keeps its bare address after this function has returned.
  static StatusEffectPort kPort;
  Ports().statusEffects = &kPort;
  QdResetRegistry::Instance().Add(QdResetRegistry::STATUS_EFFECTS,
                                  [] { QdStatusEffectMan::Instance().ClearAllReservedEffects(); });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::STATUS_EFFECTS,
                                     [] { QdStatusEffectMan::Instance().ReleaseDefinitions(); });
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::UI_EXTRAS, [] {
    QdEnvironmentMan::Instance().Init();
    return true;
  });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::SELECTION_STAGE,
                                     [] { QdEnvironmentMan::Instance().Terminate(); });
}
