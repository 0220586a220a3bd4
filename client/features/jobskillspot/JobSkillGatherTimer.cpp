/*
 * Sends the player's current job skill record to the gather timer window through one script call,
 * once every precondition holds.
 */
#include "client/features/jobskillspot/JobSkillGatherTimer.h"

#include "client/script/ScriptCall.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/player/JobSkillExpertness.h"
#include "rules/player/QdJobSkillExpertness.h"
#include "rules/player/QdPlayer.h"

void OpenJobSkillGatherTimer(int32_t iJobSkillNo, int32_t iTimeMs) {
  if (iJobSkillNo == 0 || iTimeMs == 0 || !IsJobSkill(iJobSkillNo)) return;
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(IPilotRegistry::CurrentPlayerUnit());
  if (pkPlayer == nullptr) return;
  const QdJobSkillExpertness& kRecord = pkPlayer->GetJobSkill();
  // Both divisions drop the remainder: 3999 ms arrives as 3 and an expertness of 254321 as 25.
  CallScript("CallJobSkillGatherTimer", iTimeMs / 1000, kRecord.GetExpertness(iJobSkillNo) / 10000,
             kRecord.m_iExhaustion, GetMaxExhaustion(pkPlayer, kRecord));
}
