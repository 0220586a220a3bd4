#include "client/features/firelove/FireLoveInstall.h"

#include "client/features/firelove/FireLoveScripts.h"
#include "client/script/ScriptRegistrations.h"

void InstallFireLove() { AddScriptRegistration(&RegisterFireLoveSMSScript); }
