/*
 * Looks up skill and effect definitions in the shared QdControlDefMgr, and converts action names
 * between the narrow text of the callers and the wide text of the tables.
 */
#include "client/world/actions/ActionDefs.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "rules/defs/QdControlDefMgr.h"

const CSkillDefMgr& ActionSkillDefMgr() {
  // The cast to const makes the call go through the const accessor, matching the read-only
  // reference returned.
  return static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance()).GetSkillDefMgr();
}

const CSkillDef* ActionSkillDef(int32_t skillNo) { return ActionSkillDefMgr().GetDef(skillNo); }

const CEffectDef* ActionEffectDef(int32_t effectNo) {
  return static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance())
      .GetEffectDefMgr()
      .GetDef(effectNo);
}

std::string ActionNameOfSkill(int32_t skillNo) { return MB(ActionSkillDefMgr().GetActionName(skillNo)); }

int32_t SkillNoOfActionName(const std::string& name) {
  return ActionSkillDefMgr().GetSkillNoFromActionName(UNI(name), false);
}
