/*
 * Carries the world's calls into the scripts, wrapping worlds, actors and GUIDs in the types the
 * scripts know. Functions are found by name, and most calls drop the script's answer; the world
 * hook, the pickup query and the trigger call return one. Trigger scripts take another path,
 * through an installed callback in a function-local slot.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/NiActionData.h"
#include "client/app/QdClientWorldServices.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwActor.h"
#include "client/script/world/lwWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

QdClientWorldServices::TriggerScriptCall& TriggerCall() {
  static QdClientWorldServices::TriggerScriptCall s_fnCall;
  return s_fnCall;
}

}  // namespace

bool QdClientWorldServices::CallWorldHook(const std::string& kFunction, QdWorld& kWorld) {
  return CallScriptBool(kFunction.c_str(), lwWorld(&kWorld));
}

void QdClientWorldServices::CallWithFlag(const std::string& kFunction, bool bFlag) {
  CallScript(kFunction.c_str(), bFlag);
}

void QdClientWorldServices::CallWorldUpdate(const std::string& kFunction, QdWorld& kWorld, float fTime) {
  CallScript(kFunction.c_str(), lwWorld(&kWorld), fTime);
}

void QdClientWorldServices::RunScriptFile(const std::string& kFile) { QdScripting::DoFile(kFile.c_str()); }

void QdClientWorldServices::RunScriptText(const char* pcText) { QdScripting::DoString(pcText, EScriptSource::Literal); }

void QdClientWorldServices::CallActorScript(const std::string& kFunction, QdIWorldObject& kActor) {
  // An object that is no action actor reaches the script as an lwActor around null; the call is
  // still made.
  CallScript(kFunction.c_str(), lwActor(dynamic_cast<IActionActor*>(&kActor)));
}

// A remote input hands its data's value where a local key hands its state.
void QdClientWorldServices::CallInputScript(const std::string& kFunction, QdWorld& kWorld, bool bPressed,
                                            const void* pvData) {
  // pvData must point to a NiActionData, as the static cast cannot check it. The script's second
  // argument therefore differs by source: the data's value for a remote input, a boolean for a
  // local key.
  if (pvData != nullptr) {
    CallScript(kFunction.c_str(), lwWorld(&kWorld), static_cast<const NiActionData*>(pvData)->GetDataValue());
  } else {
    CallScript(kFunction.c_str(), lwWorld(&kWorld), bPressed);
  }
}

// The scripts keep the last object picked with Control.
Kt::GUID QdClientWorldServices::GetPickupActorGuid() {
  // The lock is held until the return, so the state stays guarded through the call and the reading
  // of its result. Without a state the answer is a default GUID.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (kGuard.GetState() == nullptr) return Kt::GUID();
  return lua_tinker::call<lwGUID>(kGuard.GetState(), "GetPickupActorGuid").GetGUID();
}

void QdClientWorldServices::SetPickupActorGuid(const Kt::GUID& kGuid) { CallScript("SetPickupActorGuid", lwGUID(kGuid)); }

bool QdClientWorldServices::CallTriggerScript(const std::string& kFunction, QdTrigger& kTrigger,
                                              QdIWorldObject* pkActor, const STriggerCall& kCall) {
  // False can mean that no callback is installed or that the callback said no; the caller cannot
  // tell these apart.
  const TriggerScriptCall& fnCall = TriggerCall();
  return fnCall && fnCall(kFunction, kTrigger, pkActor, kCall);
}

void QdClientWorldServices::InstallTriggerScriptCall(TriggerScriptCall fnCall) { TriggerCall() = std::move(fnCall); }

NEUTRAL_HOOK(QdClientWorldServices, InstallTriggerScriptCall, [] { return static_cast<bool>(TriggerCall()); });
