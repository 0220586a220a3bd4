/*
 * Drives the life cycle of an action: entry check, enter, timers and update, leave, casting
 * completion and clean-up. Each step goes to the native state object if the action has one,
 * otherwise to a global script function named after the action's script plus a suffix such as
 * _OnEnter. The code around the call keeps the shared state (m_bFinished, m_fEnterTime, the
 * timers, the next action name) and decides how far the callback's answer counts; for actors not
 * under local control it is often overruled. An update that reports the end also starts the
 * follow-up action, and the broadcast methods pass the action to the pilot registry.
 */
#include <cmath>
#include <string>

#include "base/text/Stream.h"
#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/script/lwPacket.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionFSM_Base.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/QdMySkill.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"

namespace {

// A global script function called by name under the script-state lock; R()
// without a state.
template <typename R, typename... A>
R CallActionScript(const std::string& name, const A&... args) {
  // The guard holds the lock until the script function has returned. For a bool callback R() is
  // false, so without a script state an entry check or an update answers no.
  QdScriptState::Lock guard(QdScriptState::Instance());
  if (guard.GetState() == nullptr) return R();
  return lua_tinker::call<R>(guard.GetState(), name.c_str(), args...);
}

const IWorld* CallbackWorld() { return IWorld::GetCurrent(); }

// The equipment skill effects take part only for skills that ask for them.
bool UsesEquipSkillEffect(const QdAction& action) { return action.GetSkillAbil(6016) > 0; }

// A unit that is missing or not a QdControlUnit gives 0. Callers take the result only when it is
// greater than a skill number they already have, so 0 reads as nothing better learned.
int32_t LearnedSkillInFamily(const IActionActor& actor, int32_t skillNo) {
  auto* unit = dynamic_cast<QdControlUnit*>(actor.GetUnit());
  return unit != nullptr ? unit->GetMySkill().GetLearnedSkillInFamily(skillNo, true) : 0;
}

}  // namespace

// The script name is required even when a native state does the work. What a failed guard means
// differs by caller: most answer false or do nothing, but Leave answers true so that such an
// action cannot block its successor.
bool QdAction::HasCallbackGuard(const IActionActor* actor) const {
  return !GetID().empty() && !m_kScriptName.empty() && actor != nullptr;
}

bool QdAction::CheckCanEnter(IActionActor* actor, QdAction* action) {
  if (!HasCallbackGuard(actor) || action == nullptr) return false;
  const QdAction* current = actor->GetAction();
  // On units of type 0x2 an idle request must not cut off an EFFECT action that is still running;
  // once that action is finished, idle is let in.
  if (current != nullptr && !current->IsFinished() && actor->IsUnitType(0x2) && m_kActionType == "IDLE" &&
      current->GetActionType() == "EFFECT") {
    return false;
  }
  const IWorld* world = CallbackWorld();
  if (world == nullptr) return false;
  // Without the flag entry is granted with no callback, and m_bFinished and m_fEnterTime keep
  // their old values.
  if (!HasFlag(FLAG_CHECK_CAN_ENTER)) return true;
  // Both are set before the callback, so a state that reads them sees this attempt. They stay
  // changed even when the answer is no.
  m_bFinished = false;
  m_fEnterTime = world->GetAccumTime();
  const bool result = m_pkNativeState != nullptr
                          ? m_pkNativeState->OnCheckCanEnter(actor, action)
                          : CallActionScript<bool>(m_kScriptName + "_OnCheckCanEnter", lwActor(actor), lwAction(action));
  // The condition groups as (under my control or Act_Die) ? result : true. Other actors' actions
  // are let in whatever the callback said, though it has run and its side effects stand; Act_Die
  // is the one script whose refusal counts for everyone.
  return actor->IsUnderMyControl() || m_kScriptName == "Act_Die" ? result : true;
}

// Tries an action without starting it, on a temporary copy from the pool that must go back on
// every path after its creation. The requirement check comes first, and when it fails the entry
// callback is not run.
bool QdAction::CheckCanEnterByName(IActionActor* actor, const std::string& name, bool flag) {
  if (actor == nullptr) return false;
  QdActionPool& pool = QdActionPool::Instance();
  QdAction* copy = pool.CreateAction(name);
  if (copy == nullptr) return false;
  // Raised before the checks, so that they judge the skill level the actor would really use and
  // not the base level the name stands for.
  if (actor->IsUnderMyControl()) copy->RaiseToLearnedSkill(actor);
  const bool result = actor->CheckRequirementForAction(copy, flag) && copy->CheckCanEnter(actor, copy);
  pool.ReleaseAction(copy);
  return result;
}

// Moves the action number up to the level the actor has learned. A skill with its own tree node
// takes its level from there; otherwise the level is borrowed from the skill that ability 231
// names.
void QdAction::RaiseToLearnedSkill(IActionActor* actor) {
  const ActionSeams& seams = ActionSeams::Get();
  if (!seams.skillTreeNode) return;
  SActionSkillTreeNode node;
  const int32_t keySkill = seams.keySkillNo ? seams.keySkillNo(m_iActionNo) : m_iActionNo;
  if (seams.skillTreeNode(keySkill, node)) {
    if (node.pkDef == nullptr) return;
    // Levels have consecutive numbers and the first level is the action's own: action 1000 with a
    // level of 3 becomes 1002. If the family lookup then finds 1004 learned, 1004 is used.
    int32_t skillNo = m_iActionNo + node.pkDef->GetAbil(1) - 1;
    const int32_t learned = LearnedSkillInFamily(*actor, skillNo);
    if (learned > skillNo) skillNo = learned;
    SetActionNo(skillNo);
    return;
  }
  // Reached when the action's own skill has no tree node. The node found here belongs to another
  // skill, so just its level is used, never its number.
  if (!seams.skillTreeNode(GetSkillAbil(231), node)) return;
  int32_t level = node.iLevel;
  const int32_t learned = LearnedSkillInFamily(*actor, node.iSkillNo);
  // The definition is looked up only for a learned skill above the node's. If there is none, the
  // node's own level stands.
  const CSkillDef* learnedDef = learned > node.iSkillNo ? ActionSkillDef(learned) : nullptr;
  if (learnedDef != nullptr) level = learnedDef->GetAbil(1);
  if (node.pkDef == nullptr || node.pkDef->GetType() != 3) return;
  const int32_t skillNo = m_iActionNo + level - 1;
  // Level 4 turns action 2000 into 2003, provided 2003 has a definition. Level 1 gives 2000 again
  // and level 0 gives 1999, and both leave the number alone.
  if (skillNo > m_iActionNo && ActionSkillDef(skillNo) != nullptr) SetActionNo(skillNo);
}

bool QdAction::Enter(IActionActor* actor, QdAction* action) {
  if (!HasCallbackGuard(actor) || action == nullptr) return false;
  const IWorld* world = CallbackWorld();
  if (world == nullptr) return false;
  m_fEnterTime = world->GetAccumTime();
  bool result = m_pkNativeState != nullptr
                    ? m_pkNativeState->OnEnter(actor, action)
                    : CallActionScript<bool>(m_kScriptName + "_OnEnter", lwActor(actor), lwAction(action));
  // An actor controlled elsewhere has to follow what was decided there, so a local refusal is
  // dropped. A refusal that does count leaves m_bFinished as it was.
  if (!actor->IsUnderMyControl()) result = true;
  if (result) m_bFinished = false;
  if (UsesEquipSkillEffect(*this)) actor->AttachEquipSkillEffect(1, std::string());
  return result;
}

// Returns whether the switch happened or may still happen. Update clears its pending flag on
// false, so false means that waiting is pointless.
bool QdAction::SwitchToNextAction(IActionActor* actor) {
  // Copied because processing the request can give this action another next name, as the dash
  // state does in its Leave. The last line compares the two.
  const std::string next = m_kNextActionName;
  QdAction* created = actor->CreateAction(next, true, nullptr, actor->GetDirection(), 0);
  if (created == nullptr) return false;
  created->SetInputSlotInfo(m_pkNextInputSlotInfo);
  const bool processed = actor->ProcessAction(created, actor->IsMyActor(), false);
  // A refused request is still worth waiting for if a transit action is reserved or the next name
  // has changed meanwhile.
  return processed || actor->GetReservedTransitAction() != nullptr || m_kNextActionName != next;
}

// Timers run first, even when a change to the next action is pending. While it is pending the
// state's own update is skipped and the answer is false.
bool QdAction::Update(IActionActor* actor, float accumTime, float frameTime) {
  UpdateTimer(actor, accumTime);
  if (m_bChangeToNextActionOnNextUpdate) {
    if (m_kNextActionName.empty() || actor == nullptr) return false;
    // A refused switch is tried again next frame, unless nothing can come of
    // it any more.
    if (!SwitchToNextAction(actor)) m_bChangeToNextActionOnNextUpdate = false;
    return false;
  }
  if (!HasCallbackGuard(actor)) return false;
  const bool result =
      m_pkNativeState != nullptr
          ? m_pkNativeState->OnUpdate(actor, this, accumTime, frameTime)
          : CallActionScript<bool>(m_kScriptName + "_OnUpdate", lwActor(actor), accumTime, frameTime, lwAction(this));
  // Stored before the follow-up is processed below, because CheckCanEnter asks whether the current
  // action is finished.
  m_bFinished = !result;
  if (result) return true;
  if (actor->IsUnderMyControl() && actor->GetCastingSkillNo() == m_iActionNo) actor->ClearCasting();
  // A reserved transit takes precedence: the stored next action is not started, and true is
  // returned although m_bFinished is set.
  if (actor->GetReservedTransitAction() != nullptr) return true;
  if (m_kNextActionName.empty()) return false;
  // Ability 4220 replaces the two plain idles: 0 keeps the name, 1 selects a_SpecificIdle, and
  // another value is taken as a skill number whose action name is used. Other next names are not
  // touched.
  if (m_kNextActionName == "a_idle" || m_kNextActionName == "a_battle_idle") {
    const int32_t specificIdle = actor->GetUnit() != nullptr ? actor->GetUnit()->GetAbil(4220) : 0;
    if (specificIdle == 1) {
      m_kNextActionName = "a_SpecificIdle";
    } else if (specificIdle != 0) {
      m_kNextActionName = ActionNameOfSkill(specificIdle);
    }
  }
  QdAction* created = actor->CreateAction(m_kNextActionName, true, nullptr, actor->GetDirection(), 0);
  if (created != nullptr) {
    created->SetInputSlotInfo(m_pkNextInputSlotInfo);
    actor->ProcessAction(created, actor->IsMyActor(), false);
  }
  return false;
}

// Fires the ticks that came due since the last call, several at once after a long frame. With
// start 10, interval 0.5, one tick fired and now 11.6, elapsed is 1.6, three ticks should have
// fired, so two are due, at 11.0 and 11.5.
void QdAction::UpdateTimer(IActionActor* actor, float now) {
  for (auto timer = m_kTimers.begin(); timer != m_kTimers.end();) {
    // Capped at the duration, so a late frame cannot fire ticks beyond the timer's end.
    const float elapsed = std::min(now - timer->fStartTime, timer->fDuration);
    const int32_t due = static_cast<int32_t>(elapsed / timer->fInterval) - timer->iTicksFired;
    const float base = static_cast<float>(timer->iTicksFired) * timer->fInterval + timer->fStartTime;
    bool removed = false;
    for (int32_t i = 0; i < due; ++i) {
      // The callback gets the moment the tick was scheduled for, not the current time.
      const float tickTime = static_cast<float>(i + 1) * timer->fInterval + base;
      if (m_kScriptName.empty()) {
        NiLogger(8, "[QdAction] CurrentActionSript is not set, but timer is called\n");
        // The tick is not delivered but still counts as fired below, so it is not tried again next
        // frame.
        continue;
      }
      const int32_t timerID = timer->iTimerID;
      const bool keep = m_pkNativeState != nullptr
                            ? m_pkNativeState->OnTimer(actor, this, tickTime, timerID)
                            : CallActionScript<bool>(m_kScriptName + "_OnTimer", lwActor(actor), tickTime,
                                                     lwAction(this), timerID);
      if (!keep) {
        // After the erase the iterator already points to the following timer, or to the end. The
        // flag makes the outer loop go on from there without touching or skipping it.
        timer = m_kTimers.erase(timer);
        removed = true;
        break;
      }
    }
    if (removed) continue;
    // An exact float comparison works here, since the cap above returns the duration itself once
    // the time is used up.
    if (elapsed == timer->fDuration) {
      timer = m_kTimers.erase(timer);
    } else {
      // If the clock has gone back, due is negative. The count is then kept, so that ticks already
      // fired do not fire twice.
      timer->iTicksFired += std::max(due, 0);
      ++timer;
    }
  }
}

// True lets the successor take over. A failed guard and a current action that is already due to
// change both answer true without a callback.
bool QdAction::Leave(IActionActor* actor, QdAction* action, bool cancel) {
  if (!HasCallbackGuard(actor) || action == nullptr) return true;
  const QdAction* current = actor->GetAction();
  if (current != nullptr && current->IsChangeToNextActionOnNextUpdate()) return true;
  const bool result = m_pkNativeState != nullptr ? m_pkNativeState->OnLeave(actor, action, cancel)
                                                 : CallActionScript<bool>(m_kScriptName + "_OnLeave", lwActor(actor),
                                                                          lwAction(action), cancel);
  // The callback runs for other actors as well, since it may prepare the successor, but its
  // refusal counts only under local control.
  return actor->IsUnderMyControl() ? result : true;
}

bool QdAction::Event(IActionActor* actor, const char* keyText, int32_t sequenceID) {
  // Events are opt-in by flag, so an action that does not use them costs no script call.
  if (!HasFlag(FLAG_USE_EVENT) || actor == nullptr || keyText == nullptr) return false;
  const bool result = m_pkNativeState != nullptr
                          ? m_pkNativeState->OnEvent(actor, std::string(keyText), sequenceID)
                          : CallActionScript<bool>(m_kScriptName + "_OnEvent", lwActor(actor), keyText, sequenceID);
  if (UsesEquipSkillEffect(*this)) actor->AttachEquipSkillEffect(4, keyText);
  return result;
}

void QdAction::CleanUp(IActionActor* actor, QdAction* action) {
  if (!HasCallbackGuard(actor) || action == nullptr) return;
  IActionPilot* pilot = actor->GetPilot();
  if (pilot == nullptr) return;
  if (UsesEquipSkillEffect(*this)) actor->DetachEquipSkillEffect();
  if (m_pkNativeState != nullptr) {
    m_pkNativeState->OnCleanUp(actor, action);
  } else {
    CallActionScript<void>(m_kScriptName + "_OnCleanUp", lwActor(actor), lwAction(action));
  }
  // A positive value is used up here. It is reset after the callback, which can therefore still
  // read it.
  if (pilot->GetAbil(3652) > 0) pilot->SetAbil(3652, 0);
  if (ActionSeams::SingleMode()) return;
  const int32_t dieAfter = pilot->GetAbil(3090);
  // Ability 3090 holds the number of the action after which the pilot dies. With 3090 set to 5000
  // the death effect is added when action 5000 is cleaned up, and only while ability 101 is at
  // most 1.
  if (dieAfter >= 1 && dieAfter == m_iActionNo && pilot->GetAbil(101) <= 1) {
    actor->AddEffect(QdActionTargetList::ACTIONEFFECT_DIE, 0, 0.0f, actor->GetPilotGuid(), 0, 0, false, nullptr);
    actor->SetEnergyGaugeValue(pilot->GetAbil(7003));
  }
}

void QdAction::CastingCompleted(IActionActor* actor, QdAction* action) {
  if (!HasCallbackGuard(actor) || action == nullptr) return;
  const bool keySkill = m_pkSkillDef != nullptr && m_iSkillType == 4;
  // Set before the callback, so that the callback and the later broadcast both find it: 6 for a
  // key skill, 2 for the rest.
  m_byActionParam = keySkill ? 6 : 2;
  if (m_pkNativeState != nullptr) {
    m_pkNativeState->OnCastingCompleted(actor, action);
  } else {
    CallActionScript<void>(m_kScriptName + "_OnCastingCompleted", lwActor(actor), lwAction(action));
  }
  if (!actor->IsUnderMyControl()) return;
  if (keySkill) {
    actor->RegisterKeySkill(m_iActionNo);
  } else {
    actor->StartSkillCoolTime(m_iActionNo);
  }
  // The new instance id comes first, then its copy in the target list, then the broadcast, so that
  // action and targets go out under the same id.
  SetActionInstanceID();
  m_kActionTargetList.SetActionInstanceID(m_iInstanceID);
  if (HasFlag(FLAG_AUTO_BROADCAST_WHEN_CASTING_COMPLETED)) BroadCast(actor->GetPilot());
}

void QdAction::OnTargetListModified(IActionActor* actor, bool flag) {
  if (m_pkNativeState != nullptr) {
    m_pkNativeState->OnTargetListModified(actor, this, flag);
  } else {
    CallActionScript<void>(m_kScriptName + "_OnTargetListModified", lwActor(actor), lwAction(this), flag);
  }
}

void QdAction::OverridePacket(IActionActor* actor, Kt::Stream& packet) {
  if (m_pkNativeState != nullptr) {
    m_pkNativeState->OnOverridePacket(actor, this, packet);
  } else {
    CallActionScript<void>(m_kScriptName + "_OnOverridePacket", lwActor(actor), lwAction(this),
                           lwPacket(&packet, false));
  }
}

void QdAction::FindTarget(IActionActor* actor, QdAction* action, QdActionTargetList& list) {
  (void)action;
  // Cleared before the guard, so a search that cannot run leaves an empty list and not the
  // previous targets.
  list.clear();
  if (!HasCallbackGuard(actor)) return;
  if (m_pkNativeState != nullptr) {
    m_pkNativeState->OnFindTarget(actor, this, &list);
  } else if (HasFlag(FLAG_USE_CFUNC_ONTARGET)) {
    FindTargetsByDef(actor, this, list);
  } else {
    CallActionScript<void>(m_kScriptName + "_OnFindTarget", lwActor(actor), lwAction(this),
                           lwActionTargetList(&list));
  }
}

bool QdAction::StartTimer(float duration, float interval, int32_t timerID) {
  const IWorld* world = CallbackWorld();
  if (world == nullptr) return false;
  // Ticks are counted by dividing by the interval.
  if (!(interval > 0.0f) || !std::isfinite(duration)) {
    NiLogger(8, "[QdAction] StartTimer(%d) refused: interval %f\n", timerID, static_cast<double>(interval));
    return false;
  }
  // An id names at most one timer. Starting it again replaces the old one and counts its ticks
  // from 0.
  DeleteTimer(timerID);
  m_kTimers.push_back(STimer{world->GetAccumTime(), duration, interval, 0, timerID});
  return true;
}

void QdAction::DeleteTimer(int32_t timerID) {
  for (auto timer = m_kTimers.begin(); timer != m_kTimers.end(); ++timer) {
    // Stopping at the first match is enough, because StartTimer removes an id before adding it.
    if (timer->iTimerID == timerID) {
      m_kTimers.erase(timer);
      return;
    }
  }
}

void QdAction::BroadCast(IActionPilot* pilot) {
  if (pilot == nullptr) {
    client::AssertLine("QdAction::BroadCast", __LINE__, "pkPilot");
    return;
  }
  const auto& frameNumber = ActionSeams::Get().frameNumber;
  NiLogger(10, "[QdAction] BroadCast Action(%d,%d,%d,%d)(%d)\n", m_iActionNo, m_iInstanceID,
           static_cast<int>(m_byActionParam), m_kActionTargetList.size(), frameNumber ? frameNumber() : 0);
  m_bEnable = true;
  if (IPilotRegistry* registry = IPilotRegistry::GetCurrent()) registry->Broadcast(pilot, this, true);
}

void QdAction::BroadCastTargetListModify(IActionPilot* pilot, bool sendWithoutTargets) {
  if (!sendWithoutTargets && m_kActionTargetList.empty()) return;
  const uint8_t previous = m_byActionParam;
  // The action carries 5 just for the length of the broadcast call. The old value, such as 2 or 6
  // from CastingCompleted, is then put back.
  m_byActionParam = 5;
  if (IPilotRegistry* registry = IPilotRegistry::GetCurrent()) registry->Broadcast(pilot, this, true);
  m_byActionParam = previous;
}
