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
