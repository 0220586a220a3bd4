/*
 * Adds the action and skill classes to script start-up. StartUpActionScripts binds nothing itself:
 * it stores RegisterActionScriptClasses in the registration list, and the classes are bound when
 * RunScriptRegistrations calls that function for a state. It therefore has to run before the
 * registrations of a state that needs these classes.
 */
#include "client/script/action/ActionScriptStartUp.h"

#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/action/lwActionResultMethods.h"
#include "client/script/action/lwActionResultVectorMethods.h"
#include "client/script/action/lwActionTargetInfoMethods.h"
#include "client/script/action/lwActionTargetListMethods.h"
#include "client/script/action/lwActionTargetTransferInfoManMethods.h"
#include "client/script/action/lwAttackEffectMethods.h"
#include "client/script/action/lwComboAdvisorMethods.h"
#include "client/script/action/lwEffectDefMethods.h"
#include "client/script/action/lwEffectMethods.h"
#include "client/script/action/lwFindTargetParamMethods.h"
#include "client/script/action/lwProjectileManMethods.h"
#include "client/script/action/lwProjectileMethods.h"
#include "client/script/action/lwSkillDefMethods.h"
#include "client/script/action/lwSkillTargetManMethods.h"
#include "client/script/action/lwStatusEffectManMethods.h"
#include "rules/skills/QdUnitEffectMgr.h"

void StartUpActionScripts() {
  // The list ignores a function it already holds, so a second start-up does not bind the classes
  // twice.
  AddScriptRegistration(&RegisterActionScriptClasses);
  // A pool hands the same object out again, so a script value that kept its borrowed pointer could
  // reach a later effect.
  QdUnitEffectMgr::SetEffectGoneHook([](const CEffect* effect) { ScriptBorrowRegistry::Leave(effect); });
}

// Class tables belong to one Lua state, so the full set is bound again for each.
void RegisterActionScriptClasses(lua_State* L) {
  ScriptMadeObjects::BindToState(L);
  lwActionMethods::RegisterWrapper(L);
  lwActionResultMethods::RegisterWrapper(L);
  lwActionResultVectorMethods::RegisterWrapper(L);
  lwActionTargetInfoMethods::RegisterWrapper(L);
  lwActionTargetListMethods::RegisterWrapper(L);
  lwActionTargetTransferInfoManMethods::RegisterWrapper(L);
  lwAttackEffectMethods::RegisterWrapper(L);
  lwComboAdvisorMethods::RegisterWrapper(L);
  lwEffectMethods::RegisterWrapper(L);
  lwEffectDefMethods::RegisterWrapper(L);
  lwFindTargetParamMethods::RegisterWrapper(L);
  lwProjectileMethods::RegisterWrapper(L);
  lwProjectileManMethods::RegisterWrapper(L);
  lwSkillDefMethods::RegisterWrapper(L);
  lwSkillTargetManMethods::RegisterWrapper(L);
  lwStatusEffectManMethods::RegisterWrapper(L);
}
