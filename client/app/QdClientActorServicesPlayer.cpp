// What the pilots tell the program about units: a death (the local
// player's closes the windows a dead player may not use) and a change of
// the costume display flags (the equipment-hide options refresh the actor).
#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientEquipHideTarget.h"
#include "client/app/QdOption.h"
#include "client/script/ScriptCall.h"

void InstallPlayerActorServices(ActorServices& kServices) {
  kServices.unitDied = [](const Kt::GUID&, bool bLocalPlayer) {
    if (bLocalPlayer) CallScript("PilotDieCloseUI");
  };
  kServices.costumeFlagsChanged = [](QdActor* pkActor, uint32_t uiOld, uint32_t uiNew) {
    if (pkActor == nullptr) return;
    QdClientEquipHideTarget kTarget(*pkActor);
    QdOption::ApplyEquipHideChange(&kTarget, uiOld, uiNew);
  };
}
