/*
 * Finds the world events that a touched trigger concerns and asks the server to check them.
 * Definitions and reported states are joined by event id: CheckTriggerCondition passes over events
 * reported as disabled, counts the matching conditions of the rest and sends one packet for each.
 * Sending changes nothing here; a state changes only through UpdateWorldEventState or a clear.
 */
#include "client/world/QdWorldEventClientMgr.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/world/QdTrigger.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiPoint3.h"

QdWorldEventClientMgr& QdWorldEventClientMgr::Get() {
  static QdWorldEventClientMgr s_kManager;
  return s_kManager;
}

void QdWorldEventClientMgr::UpdateWorldEventState(const SWorldEventState& kState) {
  m_kStates[kState.WorldEventID] = kState;
}

// Both the AND and the OR list count. The stored target id goes through MB so that it can be
// compared with the trigger's id.
size_t QdWorldEventClientMgr::CountTriggerConditions(const QdWorldEvent& kEvent, const std::string& kTriggerID,
                                                     int32_t iConditionType) {
  size_t uiCount = 0;
  for (const QdWorldEvent::CONT_CONDITION* pkList : {&kEvent.AndConditions, &kEvent.OrConditions}) {
    for (const SWorldEventCondition& kCondition : *pkList) {
      if (kCondition.ConditionType == iConditionType && kCondition.TargetType == TARGET_TRIGGER &&
          MB(kCondition.TargetID.str()) == kTriggerID) {
        ++uiCount;
      }
    }
  }
  return uiCount;
}

void QdWorldEventClientMgr::CheckTriggerCondition(const QdTrigger* pkTrigger, const NiPoint3* pkActorPosition,
                                                  int32_t iConditionType) {
  if (pkTrigger == nullptr || pkActorPosition == nullptr) return;
  for (const auto& kEntry : m_kWorldEvents) {
    auto kState = m_kStates.find(kEntry.first);
    if (kState != m_kStates.end() && kState->second.Enable == 0) continue;
    // One request for each condition that names the trigger.
    const size_t uiRequests = CountTriggerConditions(kEntry.second, pkTrigger->GetID(), iConditionType);
    for (size_t i = 0; i < uiRequests; ++i) SendCheckWorldEvent(*pkActorPosition, kEntry.first);
  }
}

// The order of the pushes is the packet's layout: the id first, then x, y and z.
void QdWorldEventClientMgr::SendCheckWorldEvent(const NiPoint3& kActorPosition, uint16_t usWorldEventID) {
  Kt::Stream kPacket(PT_C_M_REQ_CHECK_WORLDEVENT);
  kPacket.Push(usWorldEventID);
  kPacket.Push(kActorPosition.x);
  kPacket.Push(kActorPosition.y);
  kPacket.Push(kActorPosition.z);
  client::SendPacket(kPacket);
}

// Both go together, because a state left behind would be applied to a new event with the same id.
void QdWorldEventClientMgr::Clear() {
  m_kWorldEvents.clear();
  m_kStates.clear();
}
