#include "client/actor/ActorPhysics.h"
#include "client/app/QdClientWorldServices.h"
#include "client/world/QdWorld.h"

namespace {

// A floor of any collision group.
constexpr uint32_t kEveryFloorGroup = 0xFFFFFFFF;

}  // namespace

// The world's search answers the point itself when no ray hits.
bool QdClientWorldServices::FindFloor(const NiPoint3& kFrom, NiPoint3& kFloor) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  const NiPoint3 kFound = pkWorld->FindActorFloorPos(kFrom, kEveryFloorGroup);
  if (kFound == kFrom) return false;
  kFloor = kFound;
  return true;
}

void QdClientWorldServices::UpdateControllers() { ActorPhysics::UpdateControllers(); }
