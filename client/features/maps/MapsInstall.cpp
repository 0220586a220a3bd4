#include "client/features/maps/MapsInstall.h"

#include "client/app/QdShutDownRegistry.h"
#include "client/features/maps/QdMiniMapCore.h"
#include "client/features/maps/TeleCardScripts.h"
#include "client/script/ScriptRegistrations.h"

void InstallMaps() {
  AddScriptRegistration(&RegisterTeleCardScripts);
  // After the scene's minimaps, whose quads lie in the shared batches.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::UI_SCENE, &QdMiniMapCore::ReleaseIconTables);
}
