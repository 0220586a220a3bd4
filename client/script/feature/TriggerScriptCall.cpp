#include "client/script/feature/TriggerScriptCall.h"

#include "client/app/QdClientWorldServices.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/lwTrigger.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

bool CallTriggerFunction(const std::string& kFunction, QdTrigger& kTrigger, QdIWorldObject* pkActor,
                         const QdWorldServices::STriggerCall& kCall) {
  const char* pcName = kFunction.c_str();
  const lwTrigger kThis(&kTrigger);
  const lwActor kActor(dynamic_cast<IActionActor*>(pkActor));
  if (kCall.bWithNext) {
    const lwTrigger kNext = kCall.pkNext != nullptr ? lwTrigger(kCall.pkNext) : lwTrigger();
    return CallScriptBool(pcName, kThis, kActor, kNext);
  }
  if (kCall.bWithParam2) return CallScriptBool(pcName, kThis, kActor, kTrigger.GetParam2());
  return CallScriptBool(pcName, kThis, kActor);
}

}  // namespace

void InstallTriggerScriptCall() { QdClientWorldServices::InstallTriggerScriptCall(&CallTriggerFunction); }
