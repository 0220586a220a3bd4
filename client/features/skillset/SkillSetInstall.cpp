#include "client/features/skillset/SkillSetInstall.h"

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/features/skillset/SkillSetPort.h"
#include "client/features/skillset/SkillSetScripts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIFeaturePorts.h"

void InstallSkillSet() {
  AddScriptRegistration(&RegisterSkillSetScript);
  static SkillSetPort s_kPort;
  FeaturePorts().skillSets = &s_kPort;
  // The set's next skill starts on the player's actor.
  ActorServices::Get().useSkill = [](int32_t iSkillNo) {
    if (QdActor* pkActor = SkillSetPlayerActor()) pkActor->ReserveTransitActionByActionNo(iSkillNo, 0);
  };
}
