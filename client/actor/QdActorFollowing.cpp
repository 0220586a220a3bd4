/*
 * Starts and ends the following of one actor by another. RequestFollowActor checks a wish and
 * passes it to a service without changing any state; the state changes when the answer reaches
 * ResponseFollowActor, which calls FollowActor or StopFollowing. For an actor under this player's
 * control the link is kept on both sides, the leader in the follower's info and the follower in
 * the leader's list, and both must be changed together. The follower lists decide who receives
 * copies of queued actions.
 */
#include <algorithm>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kAbilNoFollowing = 50724;
constexpr int32_t kTextNoRelation = 418;
constexpr int32_t kTextTooFar = 404;
constexpr int32_t kTextRiding = 451004;
constexpr int32_t kTextLeaderBusy = 419;
constexpr int32_t kTextFollowing = 401;
constexpr int32_t kTextFollowsMe = 402;
constexpr int32_t kTextStopped = 417;
constexpr int32_t kTextOtherStopped = 414;

// Every following notice is a warning line of this kind.
constexpr int32_t kFollowWarnKind = 2;

// One value for the whole process, not one per actor: FollowActor sets it, and StopFollowing or
// ResetPlayerFollowing clears it.
Kt::GUID g_kPlayerFollowing;

// A leader standing still or in an action that moves it cannot be followed.
bool LeaderBusy(const QdActor& leader) {
  const QdAction* action = leader.GetAction();
  // Having no current action counts as busy too.
  return action == nullptr || action->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
}

// Party, guild, friendship or being a couple is enough. The null tests matter: two units without a
// party have equal null guids and would otherwise pass as members of one party.
bool Related(const CUnit& mine, const CUnit& leader) {
  if (!mine.GetPartyGuid().IsNull() && mine.GetPartyGuid() == leader.GetPartyGuid()) return true;
  if (!mine.GetGuildGuid().IsNull() && mine.GetGuildGuid() == leader.GetGuildGuid()) return true;
  const auto& isFriend = ActorServices::Get().isFollowFriend;
  if (isFriend && isFriend(leader.GetID())) return true;
  return mine.GetCoupleGuid() == leader.GetID();
}

void FollowWarn(bool show, int32_t textNo) {
  if (show) ActorServices::Warn(textNo, kFollowWarnKind, true);
}

}  // namespace

const Kt::GUID& QdActor::GetPlayerFollowing() { return g_kPlayerFollowing; }

void QdActor::ResetPlayerFollowing() { g_kPlayerFollowing = Kt::GUID::NullData(); }

// Missing units and the blocking ability fail without a notice; from the relation on, each failure
// can show its own text, and the first one found ends the check.
bool QdActor::CheckCanFollow(const Kt::GUID& kLeader, bool bShowMessage) const {
  const QdActor* pkLeader = FindRegisteredActor(kLeader);
  const CUnit* pkUnit = GetUnit();
  const CUnit* pkLeaderUnit = pkLeader != nullptr ? pkLeader->GetUnit() : nullptr;
  if (pkUnit == nullptr || pkLeaderUnit == nullptr) return false;
  if (pkUnit->GetAbil(kAbilNoFollowing) >= 1) return false;
  if (!Related(*pkUnit, *pkLeaderUnit)) return FollowWarn(bShowMessage, kTextNoRelation), false;
  if ((pkLeader->GetPos() - GetPos()).Length() > kFollowRange) return FollowWarn(bShowMessage, kTextTooFar), false;
  if (IsRidingPet() || pkLeader->IsRidingPet()) return FollowWarn(bShowMessage, kTextRiding), false;
  if (LeaderBusy(*pkLeader)) return FollowWarn(bShowMessage, kTextLeaderBusy), false;
  return true;
}

// Types 1 and 5 have to pass CheckCanFollow, types 4 and 6 need a following that is under way, and
// other types pass unchecked. bForce skips both tests.
void QdActor::RequestFollowActor(const Kt::GUID& kLeader, int32_t iType, bool bForce) {
  if (!bForce) {
    if ((iType == 1 || iType == 5) && !CheckCanFollow(kLeader, true)) return;
    if ((iType == 4 || iType == 6) && !IsNowFollowing()) return;
  }
  const auto& request = ActorServices::Get().requestFollowing;
  if (request) request(kLeader, iType);
}

void QdActor::ResponseFollowActor(const Kt::GUID& kGuid, uint8_t byType) {
  if (byType == FOLLOW_START) {
    // A start that cannot be carried out is given back with a stop request. It is forced because
    // the ordinary checks can drop a request from an actor that is not following.
    if (!FollowActor(kGuid) && IsMyActor()) RequestFollowActor(kGuid, FOLLOW_STOP, true);
  } else if (byType == FOLLOW_STOP) {
    StopFollowing();
    // Takes back the entry that FollowActor makes in this actor's list when the actor is not under
    // this player's control.
    RemoveFollowingMeActor(kGuid);
  }
}

bool QdActor::FollowActor(const Kt::GUID& kLeader) {
  if (kLeader == GetPilotGuid()) return false;
  const bool bMine = IsUnderMyControl();
  if (bMine && (m_pkAction == nullptr || m_pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS))) return false;
  // The old following ends before the new leader is looked up, so if that leader is missing the
  // actor ends up following nobody.
  if (IsNowFollowing() && m_kFollowInfo.kLeader != kLeader) StopFollowing();
  QdActor* pkLeader = FindRegisteredActor(kLeader);
  if (pkLeader == nullptr || pkLeader->GetPilot() == nullptr) return false;
  if (bMine) {
    if (LeaderBusy(*pkLeader)) return FollowWarn(true, kTextLeaderBusy), false;
    // Entries queued before the start would otherwise be replayed as if they were the leader's.
    ClearActionQueue();
    SetStartFollow(kLeader);
    pkLeader->AddFollowingMeActor(GetPilotGuid());
    g_kPlayerFollowing = kLeader;
  } else {
    AddFollowingMeActor(kLeader);
  }
  if (IsMyActor()) {
    ActorServices::WarnName(kTextFollowing, pkLeader->GetPilot()->GetName(), kFollowWarnKind);
  } else if (pkLeader->IsMyActor() && !bMine && GetPilot() != nullptr) {
    ActorServices::WarnName(kTextFollowsMe, GetPilot()->GetName(), kFollowWarnKind);
  }
  return true;
}

// Actors not under this player's control go on even when IsNowFollowing is false, because
// FollowActor records no leader for them; their notice and idle still have to come.
void QdActor::StopFollowing() {
  const bool bMine = IsUnderMyControl();
  if (bMine && !IsNowFollowing()) return;
  // Copied because the field is cleared next, while the leader is still needed below to drop this
  // actor from its list.
  const Kt::GUID kLeader = m_kFollowInfo.kLeader;
  m_kFollowInfo.kLeader = Kt::GUID::NullData();
  m_kFollowInfo.iState = 0;
  if (bMine) ClearActionQueue();
  if (IsMyActor()) {
    ActorServices::Warn(kTextStopped, kFollowWarnKind, true);
    g_kPlayerFollowing = Kt::GUID::NullData();
  } else if (GetPilot() != nullptr) {
    ActorServices::WarnName(kTextOtherStopped, GetPilot()->GetName(), kFollowWarnKind);
  }
  if (bMine) {
    if (QdActor* pkLeader = FindRegisteredActor(kLeader)) pkLeader->RemoveFollowingMeActor(GetPilotGuid());
    // The keys held now steer again; another player's actor is not steered
    // by this player's keys.
    if (const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent()) SetDirection(pkRegistry->GetSlotDirection());
  }
  if (QdAction* pkIdle = CreateAction("a_idle", true, nullptr, 0, 0)) QueueAction(pkIdle, 0);
}

// Clearing bRun makes PushActionQueue open the new following with a run, and clearing iLateMs
// keeps old lateness off the new terms. The follower list stays, as an actor can follow and be
// followed at once.
void QdActor::SetStartFollow(const Kt::GUID& kLeader) {
  m_kFollowInfo.iState = 0;
  m_kFollowInfo.bLost = false;
  m_kFollowInfo.kLeader = kLeader;
  m_kFollowInfo.bRun = false;
  m_kFollowInfo.iLateMs = 0;
}

void QdActor::AddFollowingMeActor(const Kt::GUID& kGuid) {
  // A guid listed twice would make CopyToFollowers queue every entry twice for that follower.
  if (!FindFollowingMeActor(kGuid)) m_kFollowInfo.kFollowers.push_back(kGuid);
}

bool QdActor::FindFollowingMeActor(const Kt::GUID& kGuid) const {
  const auto& kList = m_kFollowInfo.kFollowers;
  return std::find(kList.begin(), kList.end(), kGuid) != kList.end();
}

void QdActor::RemoveFollowingMeActor(const Kt::GUID& kGuid) {
  auto& kList = m_kFollowInfo.kFollowers;
  const auto kFound = std::find(kList.begin(), kList.end(), kGuid);
  // Erasing one match is enough, since AddFollowingMeActor keeps the guids unique.
  if (kFound != kList.end()) kList.erase(kFound);
}
