#include "client/features/jobskill/JobSkillInstall.h"

#include "client/features/jobskill/JobSkillItemScripts.h"
#include "client/script/ScriptRegistrations.h"

void InstallJobSkill() { AddScriptRegistration(&RegisterJobSkillItemScript); }
