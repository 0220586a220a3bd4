/*
 * Fills the ActorServices hooks through which actor code calls global script functions. Where a
 * hook takes an actor, action or unit pointer, its lambda wraps it in the matching script value
 * class before passing it on. The lambdas capture nothing, so they stay usable after the installer
 * returns.
 */
#include "client/script/actor/ActorScriptServices.h"

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/script/ScriptCall.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwUnit.h"

void InstallActorScriptServices() {
  ActorServices& kServices = ActorServices::Get();
  kServices.eventScript = [](const std::string& kFunction, QdActor* pkActor, const std::string& kKey) {
    // The key travels as a C string, so one with an embedded zero byte would end there for the
    // script.
    CallScript(kFunction.c_str(), lwActor(pkActor), kKey.c_str());
  };
  kServices.actorScript = [](const std::string& kFunction, QdActor* pkActor) {
    CallScript(kFunction.c_str(), lwActor(pkActor));
  };
  kServices.actorUpdateScript = [](const std::string& kFunction, QdActor* pkActor, float fTime, float fFrameTime) {
    // Both times are floats, so swapping them would still compile; the script receives fTime first
    // and fFrameTime second.
    CallScript(kFunction.c_str(), lwActor(pkActor), fTime, fFrameTime);
  };
  kServices.actorFlagScript = [](const std::string& kFunction, QdActor* pkActor, bool bFlag) {
    CallScript(kFunction.c_str(), lwActor(pkActor), bFlag);
  };
  kServices.scriptSwitch = [](const char* pcName) { return CallLuaFuncBool(pcName); };
  kServices.actorEventScript = [](const std::string& kFunction, QdActor* pkActor, QdAction* pkAction, bool bFlag) {
    CallScript(kFunction.c_str(), lwActor(pkActor), lwAction(pkAction), bFlag);
  };
  kServices.statusEffectScript = [](const std::string& kFunction, QdActor* pkActor, int32_t iEffectNo, double dValue) {
    CallScript(kFunction.c_str(), lwActor(pkActor), iEffectNo, dValue);
  };
  kServices.scriptInt = [](const char* pcFunction, int32_t iValue) { return CallScriptInt(pcFunction, iValue); };
  kServices.canAutoAddHelper = [](int32_t iMapNo, CUnit* pkPlayer) {
    // This hook fixes the script function's name itself, so renaming that function in the scripts
    // means changing it here too.
    return CallScriptBool("IsCanAutoAddHelper", iMapNo, lwUnit(pkPlayer));
  };
  kServices.createHelper = [] { CallScript("CreateHelper"); };
  kServices.scriptIntOfTwo = [](const char* pcFunction, int32_t iFirst, int32_t iSecond) {
    return CallScriptInt(pcFunction, iFirst, iSecond);
  };
}
