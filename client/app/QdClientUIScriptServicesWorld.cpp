// What the window scripts read of the loaded world and the player's actor.
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "rules/units/CUnit.h"

int32_t QdClientUIScriptServices::GroundAttr() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetAttr() : 0;
}

bool QdClientUIScriptServices::WorldHasMiniMapImage() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && !pkWorld->GetFileSettings().GetMiniMapImage().empty();
}

bool QdClientUIScriptServices::PlayerActorPosition(IActionActor* pkActor, NiPoint3& kPosition) {
  if (pkActor == nullptr || !pkActor->IsUnitType(UT_PLAYER)) return false;
  kPosition = pkActor->GetPos();
  return true;
}

IActionActor* QdClientUIScriptServices::PlayerActorInAction() {
  auto* pkActor = dynamic_cast<IActionActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  return pkActor != nullptr && pkActor->GetAction() != nullptr ? pkActor : nullptr;
}
