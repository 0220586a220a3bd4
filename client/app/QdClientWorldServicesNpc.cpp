#include "client/app/QdClientWorldServices.h"
#include "client/world/QdWorld.h"

QdPilot* QdClientWorldServices::AddNpc(const tagNpcPlacement& kNpc) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->addNpcToWorld(kNpc) : nullptr;
}
