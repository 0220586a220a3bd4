#include "client/features/skillset/SkillSetInstall.h"

#include "client/features/skillset/SkillSetScripts.h"
#include "client/script/ScriptRegistrations.h"

void InstallSkillSet() { AddScriptRegistration(&RegisterSkillSetScript); }
