#include "client/features/skillset/SkillSetInstall.h"

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/features/skillset/SkillSetPort.h"
#include "client/features/skillset/SkillSetScripts.h"
#include "client/features/skillset/SkillTreeScript.h"
#include "client/features/skillset/SkillWindowPort.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/skill/QdSkillOptionMan.h"
#include "client/world/skill/QdSkillTree.h"

void InstallSkillSet() {
  AddScriptRegistration(&RegisterSkillSetScript);
  AddScriptRegistration(&RegisterSkillTreeScript);
  static SkillSetPort s_kPort;
  FeaturePorts().skillSets = &s_kPort;
  static SkillWindowPort s_kSkillWindow;
  FeaturePorts().skills = &s_kSkillWindow;
  // The set's next skill starts on the player's actor.
  ActorServices::Get().useSkill = [](int32_t iSkillNo) {
    if (QdActor* pkActor = SkillSetPlayerActor()) pkActor->ReserveTransitActionByActionNo(iSkillNo, 0);
  };
  // The skill options are made once by the loader; each arriving local
  // player reads its own into them.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP7_TABLES, [] {
    QdSkillOptionMan::Instance().Create();
    return true;
  });
  // The skill tree and the character's skill options go as the windows
  // close.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::SKILL_TREE_CLEAR, [] {
    g_kSkillTree.ClearNodes();
    QdSkillOptionMan::Instance().Release();
  });
}
