#include "client/features/maps/MapsInstall.h"

#include "client/features/maps/TeleCardScripts.h"
#include "client/script/ScriptRegistrations.h"

void InstallMaps() { AddScriptRegistration(&RegisterTeleCardScripts); }
