/*
 * Finds the floor below a point through the current world, and steps the physics controllers,
 * which need no world here. With no world the search returns false and leaves kFloor unset.
 */
#include "client/actor/ActorPhysics.h"
#include "client/app/QdClientWorldServices.h"
#include "client/world/QdWorld.h"

namespace {

// A floor of any collision group.
constexpr uint32_t kEveryFloorGroup = 0xFFFFFFFF;

}  // namespace

bool QdClientWorldServices::FindFloor(const NiPoint3& kFrom, NiPoint3& kFloor) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->FindActorFloor(kFrom, kEveryFloorGroup, kFloor);
}

void QdClientWorldServices::UpdateControllers() { ActorPhysics::UpdateControllers(); }
