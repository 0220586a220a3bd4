#include "client/world/actions/SkillFuncSeams.h"

#include "base/memory/TSingleton.h"

SkillFuncSeams& SkillFuncSeams::Get() { return Kt::TSingleton<SkillFuncSeams>::Instance(); }
