#pragma once
// How an add-unit worker hands a unit it built to the main thread: into the
// add-unit queue of the world it was built for while that world is still the
// current one (checked under the world lock, so the world cannot go
// meanwhile); otherwise the pilot, its object and the unit are freed. True
// when queued.
#include <cstdint>

class CUnit;
class IActorItemModel;
class QdPilot;
class QdWorld;
namespace Kt {
class GUID;
}

bool HandOverBuiltUnit(QdWorld* pkWorld, CUnit* pkUnit, QdPilot* pkPilot, float fPostTime);

// How an equipment worker hands a model it built for an actor (null when it
// could not) to the main thread: into the current world's equipment queue,
// under the world lock, for the world's frame to equip; the actor is looked
// up there, never on the worker. Without a world the model goes back to the
// item model manager. True when queued.
bool HandOverEquipModel(const Kt::GUID& kActor, int32_t iItemNo, bool bSetToDefault, IActorItemModel* pkModel);
// A model no actor took goes back to the item model manager.
void ReturnEquipModel(IActorItemModel* pkModel);
