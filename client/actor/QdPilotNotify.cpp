/*
 * Carries out a server's action notification on a pilot. The unit's state and position are updated
 * first, and the results are turned into a target list. If the actor is the player's own or under
 * the player's control, the results are applied and no action is made, except for a target update.
 * Otherwise the actor is moved if it is too far from the announced start, and an action is created
 * from the header and started. The header is changed on the way, so the steps depend on their
 * order.
 */
#include <memory>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActionPackets.h"
#include "client/actor/ActorServices.h"
#include "client/actor/MovePackets.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/actions/QdActionTargetTransferInfoMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kParamStep = 2;
// A notification that only updates the targets of an action under way.
constexpr uint8_t kParamTargetUpdate = 5;
constexpr uint32_t kStateOfStep = 25;
constexpr uint32_t kStateCasting = 19;
constexpr int32_t kMonsterIdle = 100000101;
constexpr int32_t kResurrectionParent = 109001001;
constexpr uint16_t kAbilReflected = 526;
// Farther than 60 (and 30 across the floor) the actor is put where the
// server started the action.
constexpr float kSnapDistanceSq = 3600.0f;
constexpr float kSnapFlatDistanceSq = 900.0f;
constexpr uint8_t kFacingLeft = 1;

const CSkillDef* NotifySkillDef(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

NiPoint3 NotifyStartOf(const SActionHeader& header) {
  return NiPoint3(header.kStartPos[0], header.kStartPos[1], header.kStartPos[2]);
}

std::string NotifyActionName(uint32_t actionNo) {
  return MB(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetActionName(static_cast<int32_t>(actionNo)));
}

// Whether the action revives rather than hurts its targets.
bool IsRevival(int32_t actionNo) {
  const CSkillDef* def = NotifySkillDef(actionNo);
  // An action without a definition counts as a revival too, so ReadNotifyTargets does not add the
  // die effect for it.
  return def == nullptr || def->ParentSkill == kResurrectionParent ||
         actionNo == QdActionTargetList::ACTIONEFFECT_RESURRECTION01;
}

}  // namespace

void QdPilot::RecvNfyAction(SActionNotify& notify) {
  if (m_pkUnit == nullptr) {
    client::AssertLine("QdPilot::RecvNfyAction", __LINE__, "pkUnit");
    return;
  }
  SActionHeader& header = notify.kHeader;
  // This comes before every later way out, so the unit follows the server even when no action is
  // created.
  ApplyNotifyToUnit(notify);
  const std::string name = MB(GetName());
  const std::string guid = MB(GetGuid().str());
  const std::string skillName = NotifyActionName(header.dwActionNo);
  NiLogger(12,
           "M_C_NFY_ACTION2 Pilot(%d) : %s(%s) SkillID: %d SkillName:%s ActionParam : %d InstanceID : %d ActionTerm  "
           ":%d ActionPos : (%f,%f,%f)\n",
           header.dwTimeStamp, name.c_str(), guid.c_str(), header.dwActionNo, skillName.c_str(), header.byActionParam,
           header.dwInstanceID, header.dwActionTerm, header.kStartPos[0], header.kStartPos[1], header.kStartPos[2]);
  client::OutputDebug(
      "M_C_NFY_ACTION2 Pilot : %s(%s) IsLeft : %d SkillID: %d SkillName:%s ActionParam : %d InstanceID : %d Pos : "
      "(%f,%f,%f) \n",
      name.c_str(), guid.c_str(), (header.byDirection >> 4) == kFacingLeft ? 1 : 0, header.dwActionNo,
      skillName.c_str(), header.byActionParam, header.dwInstanceID, header.kStartPos[0], header.kStartPos[1],
      header.kStartPos[2]);

  QdActionTargetList targets(header.kGuid, static_cast<int32_t>(header.dwInstanceID),
                             static_cast<int32_t>(header.dwActionNo), header.dwTimeStamp);
  ReadNotifyTargets(notify, targets);
  // Leaving here also skips the position correction, so a notice about the player's own action
  // does not pull the actor back to the server's start point.
  if (TakeOwnNotify(header, targets)) return;
  NiLogger(12, "[QdPilot.RecvNfyAction] Actor : %s Action : %s ActionInstanceID : %d ActionTerm : %d\n", name.c_str(),
           skillName.c_str(), header.dwInstanceID, header.dwActionTerm);

  const NiPoint3 start = NotifyStartOf(header) + NiPoint3(0.0f, 0.0f, kFeetBelowPosition);
  // The shifted height is written back because CreateAction reads the start from the header again;
  // otherwise the action would start at another height than the one used for the correction.
  header.kStartPos[2] = start.z;
  CorrectNotifyPosition(start);

  QdAction* action = CreateAction(header, targets, notify.dwExtraValue);
  // Null when the pool has no action of that name or KeepLoopingOrEnabled turns it down; the unit
  // and the actor's position have been updated by then.
  if (action == nullptr) return;
  // The packet is attached before ProcessAction, so the action has it from the start.
  if (notify.bHasActionPacket) {
    auto packet = std::make_unique<Kt::Stream>();
    packet->Push(notify.kActionPacket);
    action->SetParamAsPacket(std::move(packet));
  }
  ProcessAction(action, true);
}

// A step notice gives 25 whatever state the header holds. ProcessPacketInput uses this as well, so
// unit and monster talk go by the same state.
uint32_t QdPilot::NotifiedUnitState(const SActionHeader& header) {
  return header.byActionParam == kParamStep ? kStateOfStep : header.dwUnitState;
}

void QdPilot::ApplyNotifyToUnit(const SActionNotify& notify) {
  const SActionHeader& header = notify.kHeader;
  const bool pet = m_pkUnit->IsUnitType(UT_PET);
  // A player keeps its last announced action and its directions.
  if (auto* player = dynamic_cast<QdPlayer*>(m_pkUnit); player != nullptr && m_pkUnit->IsUnitType(UT_PLAYER)) {
    player->SetMoveState(static_cast<int32_t>(header.dwActionNo), header.byDirection);
  }
  // Players and pets do not take their state from the notice.
  if (!m_pkUnit->IsUnitType(UT_PLAYER) && !pet) {
    const uint32_t state = NotifiedUnitState(header);
    m_pkUnit->SetState(state);
    if (state == kStateCasting) m_pkUnit->GetSkill().SetSkillNo(static_cast<int32_t>(header.dwActionNo), true, 0);
  }
  const NiPoint3& at = notify.kUnitPos;
  // A position of exactly (0, 0, 0) is taken as none given and leaves the unit where it is.
  if (!pet && (at.x != 0.0f || at.y != 0.0f || at.z != 0.0f)) m_pkUnit->SetPos(POINT3(at.x, at.y, at.z));
}

void QdPilot::ReadNotifyTargets(SActionNotify& notify, QdActionTargetList& targets) {
  const SActionHeader& header = notify.kHeader;
  const int32_t actionNo = static_cast<int32_t>(header.dwActionNo);
  const int count = notify.kResults.GetSize();
  // Without results the target is cleared. A pet keeps its target, and so does a monster unless
  // the action is its idle one.
  if (count == 0 && !m_pkUnit->IsUnitType(UT_PET) &&
      (!m_pkUnit->IsUnitType(UT_MONSTER) || actionNo == kMonsterIdle)) {
    m_pkUnit->SetTarget(Kt::GUID::NullData());
  }
  for (int i = 0; i < count; ++i) {
    Kt::GUID target;
    const QdActionResult* result = notify.kResults.GetResultAt(i, target);
    if (result == nullptr) {
      NiLogger(8, "[QdPilot] %s Cannot GetActionResult Actor[%s], Index[%d], ActionResultSize[%d]\n",
               "QdPilot::RecvNfyAction", MB(GetGuid().str()).c_str(), i, count);
      // The results added before the unreadable one stay in the list and are still used.
      break;
    }
    // Set for each result in turn, so the unit ends up aiming at the last one.
    m_pkUnit->SetTarget(target);
    QdActionTargetInfo entry(target, result->GetABVIndex());
    // -1 marks hit points that were not sent, which keeps them apart from 0, the value that counts
    // as death.
    entry.iRemainHP = result->HasRemainHP() ? result->GetRemainHP() : -1;
    entry.kResult = *result;
    entry.kResult.SetConfirmed(true);
    if (header.byActionParam != kParamStep) entry.kResult.SetAbil(kAbilReflected, -1);
    const std::string targetText = MB(target.str());
    client::OutputDebug(
        "QdPilot::RecvNfyAction TargetGUID:%s RemainHP:%d ReflectionDamage : %d ReflectionTarget:%s RemainHP: %d\n",
        targetText.c_str(), entry.iRemainHP, entry.kResult.GetAbil(kAbilReflected), MB(GetGuid().str()).c_str(),
        GetAbil(101));
    if (entry.iRemainHP == 0) ReportNoHitPointsLeft(target);
    if (IsRevival(actionNo)) {
      entry.kResult.ClearEffects();
      entry.kResult.AddEffect(QdActionTargetList::ACTIONEFFECT_RESURRECTION01);
      client::OutputDebug("ACTIONEFFECT_RESURRECTION01 Added\n");
    } else if (result->HasRemainHP() && entry.iRemainHP < 1) {
      ReportNoHitPointsLeft(target);
      // Negative hit points are stored as 0: a reported -20 goes into the list as 0.
      entry.iRemainHP = 0;
      // The local player's effects are left as sent and no die effect is added, though the 0 hit
      // points still go into the list.
      if (!IsLocalPlayerGuid(target)) {
        entry.kResult.ClearEffects();
        entry.kResult.AddEffect(QdActionTargetList::ACTIONEFFECT_DIE);
        client::OutputDebug("ACTIONEFFECT_DIE Added\n");
      }
    }
    targets.Add(entry);
  }
}

// Writes debug output and changes nothing; the registry lookup only decides whether the second
// line is written.
void QdPilot::ReportNoHitPointsLeft(const Kt::GUID& target) const {
  client::OutputDebug("QdPilot::RecvNfyAction RemainHP Is 0, Attacker : %s Target : %s\n", MB(GetGuid().str()).c_str(),
                      MB(target.str()).c_str());
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  if (registry != nullptr && registry->FindActor(target) != nullptr) client::OutputDebug("Die Action Reserved\n");
}

// True means that the notice is used up and RecvNfyAction must not create an action from it.
// Pilots that are neither the player's nor under control get false at once.
bool QdPilot::TakeOwnNotify(const SActionHeader& header, QdActionTargetList& targets) {
  IActionActor* actor = GetActor();
  const bool underControl = actor != nullptr && actor->IsUnderMyControl();
  if (!IsPlayerPilot() && !underControl) return false;
  QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  if (header.byActionParam != kParamTargetUpdate) {
    // The instance is compared because the actor may already be in another action when the notice
    // arrives, and these targets do not belong to that one.
    if (current != nullptr && current->GetActionInstanceID() == static_cast<int32_t>(header.dwInstanceID)) {
      current->ModifyTargetList(targets);
    }
    QdActionTargetTransferInfoMan::Instance().ForwardResults(targets);
    if (!targets.empty()) targets.ApplyActionEffects(true, true, 0.0f, false);
    return true;
  }
  // With no action under way there is nothing to carry the new targets, so their effects are
  // applied at once. False then lets RecvNfyAction go on.
  if (underControl && current == nullptr && !targets.empty()) targets.ApplyActionEffects(false, true, 0.0f, false);
  return false;
}

void QdPilot::CorrectNotifyPosition(const NiPoint3& start) {
  auto* actor = dynamic_cast<QdActor*>(m_pkWorldObject);
  const QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  // An actor without an action is not moved, nor is one whose action carries this flag.
  if (current == nullptr || current->HasFlag(QdAction::FLAG_NO_CHANGE_TELEPORT_ACTOR_POS)) return;
  if (IWorld::GetCurrent() == nullptr) return;
  const NiPoint3 diff = actor->GetPos() - start;
  // Both limits must be passed. A difference of (0, 0, 100) gives 10000 in all but 0 across the
  // floor, so the actor stays; (50, 0, 40) gives 4100 and 2500, so it is moved.
  if (diff.SqrLength() <= kSnapDistanceSq || diff.x * diff.x + diff.y * diff.y <= kSnapFlatDistanceSq) return;
  const auto& floorBelow = ActorServices::Get().floorBelow;
  // The actor lands on the floor below the start point, or on the point itself while no floor
  // service is installed.
  actor->SetPosition(floorBelow ? floorBelow(start) : start);
  NiLogger(12, "[QdPilot.RecvNfyAction] Pos Diff is Over Then 60. ActionID:%d\n XDiff:%f, YDiff:%f, ZDiff:%f\n",
           current->GetActionNo(), diff.x, diff.y, diff.z);
}

// The name found for the action number selects the action in the pool. The start position is the
// height already shifted by RecvNfyAction, so this must run after that step.
QdAction* QdPilot::CreateAction(const SActionHeader& header, const QdActionTargetList& targets, uint32_t extraValue) {
  const std::string name =
      MB(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetActionName(
          static_cast<int32_t>(header.dwActionNo)));
  QdAction* action = QdActionPool::Instance().CreateAction(name);
  if (action == nullptr) return nullptr;
  action->SetEnable(header.byEnable != 0);
  action->SetRecord(false);
  action->SetDirection(static_cast<uint8_t>(header.byDirection >> 4));
  action->SetActionInstanceID(static_cast<int32_t>(header.dwInstanceID));
  action->SetActionParam(header.byActionParam);
  action->SetTimeStamp(header.dwTimeStamp);
  action->SetActionTerm(header.dwActionTerm);
  action->SetActionStartPos(NotifyStartOf(header));
  action->SetActionNo(static_cast<int32_t>(header.dwActionNo));
  action->SetTargetList(targets);
  action->SetNotificationValue(extraValue);
  // Asked last, when the action has its number, instance, enable flag and targets set.
  return KeepLoopingOrEnabled(action) ? action : nullptr;
}
