/*
 * Drives events from reported changes to actions. A report looks up its watch lists and sends
 * conditions to CheckCondition, whose result goes through OnConditionResult to the event's marks
 * and, if they changed, to SetStatus. A changed status runs the matching actions through DoAction,
 * which may call SetStatus on another event, so the calls nest. BuildWatchLists must run after the
 * events are loaded and before the reports, because without it they find no watchers.
 */
#include "rules/events/QdWorldEventMgr.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "rules/events/QdWorldEventUtil.h"
#include "rules/tables/TableLog.h"
#include "rules/units/CAbilObject.h"

namespace {

// Watch keys and event lookups both narrow through here, so the same text gives the same number on
// both sides.
uint16_t NumberOf16(const Kt::vstring& text) { return static_cast<uint16_t>(text.ToULong()); }

// Counts the depth of nested status changes while it lives.
class CascadeStep {
 public:
  // The destructor lowers the count on every way out of the scope; copying is deleted because a
  // copy would lower it a second time.
  explicit CascadeStep(int& depth) : depth_(depth) { ++depth_; }
  ~CascadeStep() { --depth_; }
  CascadeStep(const CascadeStep&) = delete;
  CascadeStep& operator=(const CascadeStep&) = delete;

 private:
  int& depth_;
};

}  // namespace

void QdWorldEventMgr::OnStatusChanged(QdWorldEvent&) {}

// Handles two conditions on a world event: its status, and the time since its last status change.
// A target number that matches no event is logged like an unsupported type, and the condition's
// mark stays as it was.
void QdWorldEventMgr::CheckCondition(int32_t ground, SWorldEventCondition& condition, QdWorldEvent& event,
                                     uintptr_t) {
  QdWorldEvent* target = nullptr;
  const bool known = condition.TargetType == WETT_WORLD_EVENT && FindWorldEvent(NumberOf16(condition.TargetID), target);
  if (known && condition.ConditionType == WECT_STATUS) {
    const uint8_t wanted = condition.Value.ToInt() != 0 ? 1 : 0;
    OnConditionResult(ground, event.WorldEventID, condition, target->Status == wanted);
    return;
  }
  if (known && condition.ConditionType == WECT_ACT_AFTER_TIME) {
    // The limit itself does not count: with Value 10, an ElapsedTime of 10 fails and 11 succeeds.
    // An inactive target never satisfies the condition, though its clock runs too.
    const bool satisfied = target->Status != 0 && condition.Value.ToULong() < target->ElapsedTime;
    OnConditionResult(ground, event.WorldEventID, condition, satisfied);
    return;
  }
  tablelog::Post(tablelog::kCautionLog, 1, "QdWorldEventMgr::CheckCondition", __LINE__,
                 Kt::vstring(L"GroundNo[") << ground << L"] WORLD EVENT CONDITION[Target["
                                           << QdWorldEventUtil::GetTargetTypeName(condition.TargetType)
                                           << L"] TargetID[" << condition.TargetID << L"] ConditionType["
                                           << QdWorldEventUtil::GetConditionTypeName(condition.ConditionType)
                                           << L"] ConditionValue[" << condition.Value
                                           << L"]] is wrong WORLD EVENT CONDITION");
}

// A STATUS action re-enters SetStatus and may start a chain; an ENABLE action only sets the flag
// and calls OnStatusChanged.
void QdWorldEventMgr::DoAction(int32_t ground, const SWorldEventAction& action, QdWorldEvent&) {
  const uint16_t targetId = NumberOf16(action.TargetID);
  QdWorldEvent* target = nullptr;
  const bool known = action.TargetType == WETT_WORLD_EVENT && FindWorldEvent(targetId, target);
  if (known && action.ActionType == WEAT_STATUS) {
    SetStatus(ground, targetId, action.Value.ToInt() != 0 ? 1 : 0);
    return;
  }
  if (known && action.ActionType == WEAT_ENABLE) {
    SetEnable(targetId, action.Value.ToInt() != 0);
    return;
  }
  tablelog::Post(tablelog::kCautionLog, 1, "QdWorldEventMgr::DoAction", __LINE__,
                 Kt::vstring(L"GroundNo[") << ground << L"] WORLD EVENT ACTION[Target["
                                           << QdWorldEventUtil::GetTargetTypeName(action.TargetType) << L"] TargetID["
                                           << action.TargetID << L"] ActionType["
                                           << QdWorldEventUtil::GetActionTypeName(action.ActionType)
                                           << L"] ActionValue[" << action.Value << L"]] is wrong WORLD EVENT ACTION");
}

// Files the condition under the value its report will carry. The two state types use Value as key,
// the others TargetID; types without a case get no watch here.
void QdWorldEventMgr::AddWatch(QdWorldEvent& event, SWorldEventCondition& condition) {
  const SWatch watch(&event, &condition);
  switch (condition.TargetType) {
    case WETT_MON_REGEN_POINT:
      m_kMonRegenPointWatch[Kt::GUID(condition.TargetID.str())].push_back(watch);
      break;
    case WETT_MON_REGEN_GROUP:
      m_kMonRegenGroupWatch[condition.TargetID.ToInt()].push_back(watch);
      break;
    case WETT_OBJECT_REGEN_POINT:
      m_kObjectRegenPointWatch[Kt::GUID(condition.TargetID.str())].push_back(watch);
      break;
    case WETT_OBJECT_REGEN_GROUP:
      m_kObjectRegenGroupWatch[condition.TargetID.ToInt()].push_back(watch);
      break;
    case WETT_WORLD_EVENT:
      m_kWorldEventWatch[NumberOf16(condition.TargetID)].push_back(watch);
      break;
    case WETT_CLIENT_OBJECT:
      m_kClientObjectWatch[NumberOf16(condition.TargetID)].push_back(watch);
      break;
    case WETT_MON_EFFECT:
      m_kMonEffectWatch[condition.TargetID.ToInt()].push_back(watch);
      break;
    case WETT_INDUN_STATE:
      m_kIndunStateWatch[condition.Value.ToInt()].push_back(watch);
      break;
    case WETT_EVENT_GROUND_STATE:
      m_kEventGroundStateWatch[condition.Value.ToInt()].push_back(watch);
      break;
    default:
      break;
  }
}

// Adds to the lists without clearing them, so it is meant for one call after loading; a second
// would register every condition twice. The watches point into the stored events, which must stay
// in place.
void QdWorldEventMgr::BuildWatchLists() {
  for (auto& [id, event] : m_kWorldEvents) {
    for (QdWorldEvent::CONT_CONDITION* list : {&event.AndConditions, &event.OrConditions}) {
      for (SWorldEventCondition& condition : *list) AddWatch(event, condition);
    }
  }
}

// True means that the event exists, not that its status changed: an equal status or a disabled
// event also gives true.
bool QdWorldEventMgr::SetStatus(int32_t ground, uint16_t id, uint8_t status) {
  QdWorldEvent* event = nullptr;
  if (!FindWorldEvent(id, event)) return false;
  // With 32 changes nested, the next one is refused and its event keeps its old status. A simple
  // loop ends sooner: if events 7 and 8 each set the other to 1, event 7 already has 1 the second
  // time and runs nothing.
  if (m_iCascadeDepth >= kMaxCascadeDepth) {
    tablelog::Post(tablelog::kCautionLog, 1, "QdWorldEventMgr::SetStatus", __LINE__,
                   Kt::vstring(L"GroundNo[") << ground << L"] WorldEvent ID[" << id
                                             << L"] status changes cascade too deep, chain cut");
    return false;
  }
  CascadeStep step(m_iCascadeDepth);
  const QdWorldEvent::CONT_ACTION* actions = nullptr;
  if (event->ChangeStatus(status, actions)) {
    // The new status is already stored and the event's lock released, so the hook and the actions
    // see it and may come back to this event.
    OnStatusChanged(*event);
    RunActions(ground, *actions, *event);
  }
  return true;
}

// Leaves Status alone and runs no actions; nothing here re-evaluates the conditions when the event
// is enabled again.
bool QdWorldEventMgr::SetEnable(uint16_t id, bool enable) {
  QdWorldEvent* event = nullptr;
  if (!FindWorldEvent(id, event)) return false;
  event->Enable = enable;
  OnStatusChanged(*event);
  return true;
}

bool QdWorldEventMgr::OnConditionResult(int32_t ground, uint16_t id, const SWorldEventCondition& condition,
                                        bool satisfied) {
  QdWorldEvent* event = nullptr;
  if (!FindWorldEvent(id, event) || !event->UpdateCondition(condition, satisfied)) return false;
  return SetStatus(ground, id, event->IsConditionMet() ? 1 : 0);
}

// SetStatus does not wake watchers in this class, so each tick rechecks those of every event. That
// is how STATUS and ACT_AFTER_TIME conditions on other events come true.
void QdWorldEventMgr::OnTimer(int32_t ground, uint32_t elapsed) {
  for (auto& [id, event] : m_kWorldEvents) {
    uint8_t status = 0;
    if (event.UpdateElapsedTime(elapsed, status)) SetStatus(ground, id, status);
    RecheckWatchers(ground, m_kWorldEventWatch, id, 0);
  }
}

void QdWorldEventMgr::RecheckWorldEvent(int32_t ground, uint16_t id, uintptr_t extra) {
  QdWorldEvent* event = nullptr;
  if (ground == 0 || !FindWorldEvent(id, event)) return;
  RecheckConditions(ground, event->AndConditions, *event, extra);
  RecheckConditions(ground, event->OrConditions, *event, extra);
}

// Rechecks all conditions of each watching event, not just the registered one, and does so twice
// for an event with two watches on the key. Key is deduced from both arguments, so the argument
// must have exactly the map's key type.
template <class Key>
void QdWorldEventMgr::RecheckWatchers(int32_t ground, const CONT_WATCH<Key>& watches, const Key& key,
                                      uintptr_t extra) {
  const auto found = watches.find(key);
  if (found == watches.end()) return;
  for (const SWatch& watch : found->second) {
    RecheckConditions(ground, watch.first->AndConditions, *watch.first, extra);
    RecheckConditions(ground, watch.first->OrConditions, *watch.first, extra);
  }
}

// Checks only the registered condition and leaves the event's other conditions with their last
// marks.
template <class Key>
void QdWorldEventMgr::CheckWatchingConditions(int32_t ground, const CONT_WATCH<Key>& watches, const Key& key,
                                              uintptr_t extra) {
  const auto found = watches.find(key);
  if (found == watches.end()) return;
  for (const SWatch& watch : found->second) CheckCondition(ground, *watch.second, *watch.first, extra);
}

void QdWorldEventMgr::RecheckConditions(int32_t ground, QdWorldEvent::CONT_CONDITION& list, QdWorldEvent& event,
                                        uintptr_t extra) {
  for (SWorldEventCondition& condition : list) CheckCondition(ground, condition, event, extra);
}

void QdWorldEventMgr::RunActions(int32_t ground, const QdWorldEvent::CONT_ACTION& list, QdWorldEvent& event) {
  for (const SWorldEventAction& action : list) DoAction(ground, action, event);
}

void QdWorldEventMgr::OnMonsterRegen(int32_t ground, const Kt::GUID& point, int32_t group, uintptr_t extra) {
  RecheckWatchers(ground, m_kMonRegenPointWatch, point, extra);
  RecheckWatchers(ground, m_kMonRegenGroupWatch, group, extra);
}

void QdWorldEventMgr::OnObjectRegen(int32_t ground, const Kt::GUID& point, int32_t group, uintptr_t extra) {
  RecheckWatchers(ground, m_kObjectRegenPointWatch, point, extra);
  RecheckWatchers(ground, m_kObjectRegenGroupWatch, group, extra);
}

void QdWorldEventMgr::OnClientObjectChanged(int32_t ground, uint16_t objectId) {
  RecheckWatchers(ground, m_kClientObjectWatch, objectId, 0);
}

void QdWorldEventMgr::OnIndunState(int32_t ground, int32_t state, uintptr_t extra) {
  RecheckWatchers(ground, m_kIndunStateWatch, state, extra);
}

void QdWorldEventMgr::OnEventGroundState(int32_t ground, int32_t state) {
  CheckWatchingConditions(ground, m_kEventGroundStateWatch, state, 0);
}

void QdWorldEventMgr::OnMonsterEffect(int32_t ground, CAbilObject* holder) {
  if (holder == nullptr) return;
  // The address travels as extra for an override of CheckCondition to use, so the holder must stay
  // alive during this call.
  CheckWatchingConditions(ground, m_kMonEffectWatch, holder->GetAbil(2), reinterpret_cast<uintptr_t>(holder));
}

// Counts events, not groups: one event with three matching actions adds 1.
int32_t QdWorldEventMgr::GetWaitingRegenGroupCount() {
  int32_t count = 0;
  for (auto& [id, event] : m_kWorldEvents) {
    const bool waiting =
        std::any_of(event.ActivateActions.begin(), event.ActivateActions.end(), [](const SWorldEventAction& a) {
          return a.TargetType == WETT_MON_REGEN_GROUP && a.ActionType == WEAT_ACTIVE;
        });
    if (waiting && !event.IsConditionMet()) ++count;
  }
  return count;
}

// The leading count tells a reader how many state records follow; the qualified call writes the
// state part, without conditions and actions.
void QdWorldEventMgr::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kWorldEvents.size()));
  for (const auto& [id, event] : m_kWorldEvents) event.SWorldEventState::WriteToPacket(stream);
}

// Drops the entries themselves, so the Has functions also answer false afterwards.
void QdWorldEventMgr::ClearCounters() {
  m_kGuidCountA.clear();
  m_kNumberCountA.clear();
  m_kGuidCountB.clear();
  m_kNumberCountB.clear();
}
