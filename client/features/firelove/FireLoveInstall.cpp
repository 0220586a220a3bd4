/*
 * Ties the fire-love queue to the client: its Lua functions join the script registrations, and a
 * FIRE_LOVE reset clears it through the manager singleton.
 */
#include "client/features/firelove/FireLoveInstall.h"

#include "client/app/QdResetRegistry.h"
#include "client/features/firelove/FireLoveScripts.h"
#include "client/features/firelove/QdFireLoveSMSMgr.h"
#include "client/script/ScriptRegistrations.h"

void InstallFireLove() {
  AddScriptRegistration(&RegisterFireLoveSMSScript);
  // The fire-love queue empties and its window closes.
  QdResetRegistry::Instance().Add(QdResetRegistry::FIRE_LOVE, [] { QdFireLoveSMSMgr::Instance().Clear(); });
}
