#pragma once
// The trigger callback of the world's physics scene. The scene calls it
// inside the fetch of a step, with the physics lock held; what a trigger
// does (scripts, camera, actors) may need that lock, so the events are only
// recorded here, in order, and the world dispatches them once the step is
// over.
#include <cstdint>
#include <vector>

#include "platform/physics/NxUserReports.h"

class QdPhysXTriggerReporter : public NxUserTriggerReport {
 public:
  // The owners the two actors carry, the trigger's actor, the trigger
  // shape's collision group and the status (1 enter, 2 leave, 4 stay).
  struct SEvent {
    void* pvTrigger = nullptr;
    NxActor* pkTriggerActor = nullptr;
    void* pvOther = nullptr;
    uint32_t uiGroup = 0;
    NxTriggerFlag eStatus = NX_TRIGGER_ON_ENTER_EVENT;
  };

  void onTrigger(NxShape& kTriggerShape, NxShape& kOtherShape, NxTriggerFlag eStatus) override;
  // The events since the last call, oldest first.
  std::vector<SEvent> TakeEvents();

 private:
  std::vector<SEvent> m_kEvents;
};
