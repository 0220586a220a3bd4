#pragma once
// The item-model manager as the actor uses it: it builds models, loads them
// on its workers and keeps them. The item-model system implements it; the
// actor reaches it through ActorServices.
#include <cstdint>

#include "base/text/GUID.h"

class IActorItemModel;
class NiAVObject;

class IActorItemModels {
 public:
  virtual ~IActorItemModels() = default;

  // A model built on the calling thread; null when it cannot be made.
  virtual IActorItemModel* Load(int32_t itemNo, int32_t gender, int32_t classNo) = 0;
  // A worker job that hands the loaded model to the actor's equip queue
  // (through the world); false when the worker refuses the job. The worker
  // counts a job it takes on the actor (QdActor::IncEquipCount).
  virtual bool QueueLoad(const Kt::GUID& actor, int32_t itemNo, bool setToDefault, int32_t gender,
                         int32_t classNo) = 0;
  // Takes a model back into the cache.
  virtual void Cache(IActorItemModel* model) = 0;
  // The textures of the model under the root in the colour (a pet's colour
  // number).
  virtual void ApplyTextureChange(int32_t /*color*/, NiAVObject* /*root*/) {}
};
