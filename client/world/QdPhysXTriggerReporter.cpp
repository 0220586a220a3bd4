/*
 * Collects trigger events during a physics step and hands them over in one batch: onTrigger
 * appends, TakeEvents empties the list.
 */
#include "client/world/QdPhysXTriggerReporter.h"

#include "platform/physics/NxActor.h"
#include "platform/physics/NxShape.h"

void QdPhysXTriggerReporter::onTrigger(NxShape& kTriggerShape, NxShape& kOtherShape, NxTriggerFlag eStatus) {
  NxActor& kTriggerActor = kTriggerShape.getActor();
  void* pvTrigger = kTriggerActor.userData;
  void* pvOther = kOtherShape.getActor().userData;
  if (pvTrigger == nullptr || pvOther == nullptr) return;
  // Both owners are non-null from here on, so a reader of the events need not test them.
  m_kEvents.push_back(SEvent{pvTrigger, &kTriggerActor, pvOther, kTriggerShape.getGroup(), eStatus});
}

std::vector<QdPhysXTriggerReporter::SEvent> QdPhysXTriggerReporter::TakeEvents() {
  std::vector<SEvent> kEvents;
  // The swap leaves the member empty, so an event is handed out once.
  kEvents.swap(m_kEvents);
  return kEvents;
}
