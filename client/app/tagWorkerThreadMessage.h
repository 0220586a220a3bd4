#pragma once
// One queued work of a worker group. Deleting it lets go of the object it
// holds for deletion.
#include <cstdint>

#include "base/text/GUID.h"
#include "client/app/tagWorkerJob.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"

class CUnit;
class QdIActorClonePool;
class QdIClientWorker;
class QdWorld;

struct tagWorkerThreadMessage {
  enum Kind : int32_t {
    WTM_DELETE_OBJECT = 0,
    WTM_EQUIP_ITEM = 1,
    WTM_ADD_UNIT = 2,
    WTM_CLONE_ACTOR = 3,
    WTM_LOAD_RESOURCE = 4,
    WTM_KIND_COUNT = 7
  };

  int32_t iKind = WTM_DELETE_OBJECT;
  // Kind 0: the object to let go.
  NiPointer<NiAVObject> spObject;
  // Kind 1: the actor and the model to build.
  Kt::GUID kActorGuid;
  int32_t iItemNo = 0;
  int32_t iGender = 0;
  int32_t iClass = 0;
  uint8_t byOption = 0;
  // Engine seconds when it was posted.
  float fEnqueueTime = 0.0f;
  // Kind 2: the unit, the world it was meant for, and whether it is the
  // local player's own ground box.
  CUnit* pkUnit = nullptr;
  QdWorld* pkWorld = nullptr;
  uint8_t byOwnedBox = 0;
  // Kind 3: the actor-manager pool entry.
  QdIActorClonePool* pkPoolEntry = nullptr;
  // Kinds 4 to 6: who runs the job, and the job.
  QdIClientWorker* pkWorker = nullptr;
  tagWorkerJob kJob;
};

// An actor-manager pool entry as a clone work sees it.
class QdIActorClonePool {
 public:
  virtual ~QdIActorClonePool() = default;
  virtual const char* Name() const = 0;
  virtual uint32_t CloneCount() const = 0;
  // How many clones the entry keeps ready.
  virtual uint32_t TargetCount() const = 0;
  // Adds one clone when fewer than the target are there (under the entry's
  // own lock).
  virtual void CloneOne() = 0;
};
