#pragma once
// Callbacks a scene reports to: shapes entering, staying in and leaving
// trigger shapes, and contacts between actor pairs.
#include "platform/physics/NxTypes.h"

class NxShape;
class NxActor;

enum NxTriggerFlag : NxU32 { NX_TRIGGER_ON_ENTER_EVENT = 1, NX_TRIGGER_ON_LEAVE_EVENT = 2, NX_TRIGGER_ON_STAY_EVENT = 4 };

class NxUserTriggerReport {
 public:
  virtual ~NxUserTriggerReport() = default;
  virtual void onTrigger(NxShape& triggerShape, NxShape& otherShape, NxTriggerFlag status) = 0;
};

struct NxContactPair {
  NxActor* actors[2] = {nullptr, nullptr};
};

class NxUserContactReport {
 public:
  virtual ~NxUserContactReport() = default;
  virtual void onContactNotify(NxContactPair& pair, NxU32 events) = 0;
};
