// The "World" methods that switch the debug lines, the levels of detail of
// the map and its models, the actors' physics groups, and reload the damage
// numbers.
#include "client/actor/QdActor.h"
#include "client/app/QdClientSwitches.h"
#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/objects/QdIWorldObjectBase.h"

namespace {

// The object kinds the world collects by: 13 asks for every object.
constexpr int32_t kAllObjectKinds = 13;
// Besides being asked for in the collection calls, these are the numbers scripts pass directly to
// SetActivePhysXGroup.
constexpr int32_t kPlayerObjects = 1;
constexpr int32_t kThirdKindObjects = 2;
constexpr int32_t kMonsterObjects = 4;

// The object kind a bone-level choice names; -1 for none.
int32_t BoneLevelKind(int32_t iChoice) {
  // The script's choice is not the kind number: choice 2 means monsters, kind 4, while choice 3
  // means kind 2.
  switch (iChoice) {
    case 0:
      return kAllObjectKinds;
    case 1:
      return kPlayerObjects;
    case 2:
      return kMonsterObjects;
    case 3:
      return kThirdKindObjects;
    default:
      return -1;
  }
}

}  // namespace

void lwWorld::RegisterDetailAndDebugMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "SetShowWorldInfo", &lwWorld::SetShowWorldInfo);
  lua_tinker::AddMethod<lwWorld>(L, "SetShowActorInfo", &lwWorld::SetShowActorInfo);
  lua_tinker::AddMethod<lwWorld>(L, "SetWorldLODLevel", &lwWorld::SetWorldLODLevel);
  lua_tinker::AddMethod<lwWorld>(L, "SetActiveLowPolygon", &lwWorld::SetActiveLowPolygon);
  lua_tinker::AddMethod<lwWorld>(L, "SetBoneLODLevel", &lwWorld::SetBoneLODLevel);
  lua_tinker::AddMethod<lwWorld>(L, "SetActivePhysXGroup", &lwWorld::SetActivePhysXGroup);
  lua_tinker::AddMethod<lwWorld>(L, "InitDmgNum", &lwWorld::InitDmgNum);
}

void lwWorld::SetShowWorldInfo(bool bShow) {
  if (QdWorld* pkWorld = World()) pkWorld->SetShowWorldInfo(bShow);
}

void lwWorld::SetShowActorInfo(bool bShow) {
  if (QdWorld* pkWorld = World()) pkWorld->SetShowActorInfo(bShow);
}

// Writes a client-wide switch, so unlike its neighbours it works without a world.
void lwWorld::SetWorldLODLevel(int32_t iLevel) { ClientSwitches().iWorldLODLevel = iLevel; }

void lwWorld::SetActiveLowPolygon(bool bOn, int32_t iLevel) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  pkWorld->SetActiveLowPolygon(bOn);
  // This is the same switch SetWorldLODLevel writes. Turning low polygons off ignores iLevel and
  // leaves the last level in place.
  if (bOn) ClientSwitches().iWorldLODLevel = iLevel;
}

// Reaches only the objects present at the time of the call; those that appear later do not get the
// level from here.
void lwWorld::SetBoneLODLevel(int32_t iLevel, int32_t iKind) {
  QdWorld* pkWorld = World();
  const int32_t iObjectKind = BoneLevelKind(iKind);
  if (pkWorld == nullptr || iObjectKind < 0) return;
  QdWorld::ObjectMap kObjects;
  pkWorld->GetObjectsByKind(iObjectKind, kObjects);
  for (const auto& kEntry : kObjects) {
    QdIWorldObjectBase* pkBase = kEntry.second->GetWorldObjectBase();
    // Levels count from 0, so with 3 levels, level 2 is set and level 3 is skipped. Each object is
    // tested against its own count, so one call may change some and pass over others. The cast
    // keeps the comparison signed even if the count is unsigned.
    if (pkBase != nullptr && static_cast<int64_t>(pkBase->GetBoneLODCount()) > iLevel) pkBase->SetBoneLOD(iLevel);
  }
}

void lwWorld::SetActivePhysXGroup(int32_t iKind, int32_t iGroup, bool bOn) {
  QdWorld* pkWorld = World();
  // Takes kind numbers, not the choices of SetBoneLODLevel: monsters are 4 here and 2 there. The
  // number 13 for every object is refused.
  if (pkWorld == nullptr || (iKind != kPlayerObjects && iKind != kThirdKindObjects && iKind != kMonsterObjects)) return;
  QdWorld::ObjectMap kObjects;
  pkWorld->GetObjectsByKind(iKind, kObjects);
  for (const auto& kEntry : kObjects) {
    // The collected objects need not be actors; those that are not are skipped, since physics
    // groups are switched on QdActor.
    if (auto* pkActor = NiDynamicCast<QdActor>(static_cast<QdIWorldObject*>(kEntry.second))) {
      pkActor->SetActiveGrp(iGroup, bOn);
    }
  }
}

void lwWorld::InitDmgNum() {
  QdWorld* pkWorld = World();
  // The world may have no damage number manager, in which case there is nothing to reload.
  if (QdDamageNumMan* pkNumbers = pkWorld != nullptr ? pkWorld->GetDamageNumMan() : nullptr) pkNumbers->Init();
}
