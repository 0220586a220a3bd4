// The job-skill table and the player's job-skill record as the window
// scripts read them.
#include "client/app/QdClientUIScriptServices.h"
#include "rules/player/JobSkillExpertness.h"
#include "rules/player/QdPlayer.h"

bool QdClientUIScriptServices::IsJobSkill(int32_t iSkillNo) { return ::IsJobSkill(iSkillNo); }

bool QdClientUIScriptServices::JobSkillType(int32_t iSkillNo, int32_t& iType) {
  if (!::IsJobSkill(iSkillNo)) return false;
  iType = GetJobSkillType(iSkillNo);
  return true;
}

int32_t QdClientUIScriptServices::JobSkillExperience(int32_t iSkillNo) {
  const QdPlayer* pkPlayer = dynamic_cast<QdPlayer*>(PlayerUnit());
  return pkPlayer != nullptr ? pkPlayer->GetJobSkill().GetExpertness(iSkillNo) : 0;
}
