#include "client/app/QdClientWorldServices.h"
#include "client/world/QdWorld.h"

QdPilot* QdClientWorldServices::AddNpc(const tagNpcPlacement& kNpc) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->addNpcToWorld(kNpc) : nullptr;
}

bool QdClientWorldServices::AddMapObject(const Kt::GUID& kGuid, int32_t iClassNo, uint32_t uiFlags, int32_t iSpeed,
                                         const TiXmlElement* pkWayPoints) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->AddMapObject(kGuid, iClassNo, uiFlags, iSpeed, pkWayPoints);
}
