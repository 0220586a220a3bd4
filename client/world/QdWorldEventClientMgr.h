#pragma once
// The client's side of the server's world events: their definitions (from
// the map's description), the state of each as the server reports it, and
// the check a map trigger asks for when the local player touches a trigger
// that an event's condition names. One program-wide instance; its
// definitions are replaced with each map's description, its states with each
// map entry. Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>

#include "rules/events/QdWorldEventBaseMgr.h"
#include "rules/events/WorldEventRecords.h"

class NiPoint3;
class QdTrigger;

class QdWorldEventClientMgr : public QdWorldEventBaseMgr {
 public:
  enum EConditionType : int32_t { CONDITION_TRIGGER_ENTER = 2, CONDITION_TRIGGER_ACTION = 4 };
  static constexpr int32_t TARGET_TRIGGER = 3;
  static constexpr uint16_t PT_C_M_REQ_CHECK_WORLDEVENT = 18501;

  static QdWorldEventClientMgr& Get();

  // A later record of an id replaces the earlier one.
  void UpdateWorldEventState(const SWorldEventState& kState);
  // Asks the server about every enabled (or never reported) event, once for
  // each of its conditions of the type that names the trigger.
  void CheckTriggerCondition(const QdTrigger* pkTrigger, const NiPoint3* pkActorPosition, int32_t iConditionType);
  static void SendCheckWorldEvent(const NiPoint3& kActorPosition, uint16_t usWorldEventID);
  // A new map description: its events and their states start afresh.
  void Clear();
  // A map entry reports the states anew; the definitions its description
  // loaded stay.
  void ClearStates() { m_kStates.clear(); }

  const std::map<uint16_t, SWorldEventState>& GetStates() const { return m_kStates; }

 private:
  static size_t CountTriggerConditions(const QdWorldEvent& kEvent, const std::string& kTriggerID,
                                       int32_t iConditionType);

  std::map<uint16_t, SWorldEventState> m_kStates;
};
