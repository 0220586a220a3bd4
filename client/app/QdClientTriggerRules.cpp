#include "client/app/QdClientTriggerRules.h"

#include "client/actor/QdActor.h"

bool QdClientTriggerRules::IsRidingPet(const IActionActor& kActor) const {
  const auto* pkActor = dynamic_cast<const QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->IsRidingPet();
}

bool QdClientTriggerRules::TakeOverTrigger(IActionActor& kActor, QdTrigger& kTrigger) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->HoldTriggerAction(&kTrigger);
}

QdClientTriggerRules& QdClientTriggerRules::Instance() {
  static QdClientTriggerRules s_kRules;
  return s_kRules;
}
