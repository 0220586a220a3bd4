/*
 * Looks up the local player's unit and actor afresh on each call, so a missing registry, a missing
 * player and an object of another type all come back as null.
 */
#include "client/features/skillset/SkillSetPlayer.h"

#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/QdControlUnit.h"

QdControlUnit* SkillSetPlayerUnit() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr ? dynamic_cast<QdControlUnit*>(pkRegistry->GetPlayerUnit()) : nullptr;
}

QdActor* SkillSetPlayerActor() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr ? dynamic_cast<QdActor*>(pkRegistry->GetPlayerActor()) : nullptr;
}

bool IsSkillSetNumber(int32_t iSetNo) { return iSetNo >= 0 && iSetNo <= 255; }

const SSkillSet* PlayerSkillSet(const QdActor& kActor, int32_t iSetNo) {
  // Must precede the cast, which would turn 256 into 0 and look for another set.
  if (!IsSkillSetNumber(iSetNo)) return nullptr;
  return kActor.GetSkillSetPlayer().FindSkillSet(static_cast<uint8_t>(iSetNo));
}
