// The action queue while following: entries handed on to the followers,
// and the follower's replay of its leader's actions, running to catch up
// and waiting when near.
#include <mutex>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/IWorld.h"

namespace {

// World seconds without a registered leader before the follower asks to stop: lost at 100.0, it
// asks once the time passes 130.0.
constexpr float kLeaderLostSeconds = 30.0f;
// The two distances leave a gap so that the follower does not flicker between running and waiting.
// With fewer than three moving entries queued, a runner waits below 50 and a waiting follower runs
// again from 100; at 70 each keeps doing what it does.
constexpr float kNearLeader = 50.0f;
constexpr float kFarFromLeader = 100.0f;
constexpr int32_t kMovingEntriesToWait = 3;
constexpr int32_t FOLLOW_RUN_STARTED = 1;
constexpr int32_t FOLLOW_WAITING = 2;
constexpr int32_t FOLLOW_RUNNING = 3;

// Chains of followers are handed on; a chain that loops back is cut.
constexpr int32_t kMaxFollowChain = 8;
// Counts nested CopyToFollowers calls. The nesting passes through PushActionQueue of other actors,
// so a member of one actor could not measure it.
thread_local int32_t t_iFollowChainDepth = 0;

bool IsActionID(const QdAction* pkAction, const char* pcID) { return pkAction != nullptr && pkAction->GetID() == pcID; }

}  // namespace

// Queues an entry and hands it on. The lock must be recursive: in a looping chain the handing on
// comes back to this actor on the same thread while the lock is still held.
void QdActor::PushActionQueue(const SActionQueueInfo& kEntry) {
  const std::lock_guard<std::recursive_mutex> kGuard(m_kUpdateLock);
  if (kEntry.pkAction != nullptr) kEntry.pkAction->SetRecord(false);
  if (IsNowFollowing() && !m_kFollowInfo.bRun) {
    // Until the first action arrives, direction changes are dropped. That action is then preceded
    // by a run from where the follower stands to where the action starts, so the replay begins in
    // the right place. The extra run is not handed on to this actor's own followers.
    if (kEntry.pkAction == nullptr) return;
    m_kFollowInfo.bRun = true;
    m_kFollowInfo.iState = FOLLOW_RUN_STARTED;
    if (QdAction* pkRun = CreateAction("a_run", true, nullptr, 0, 0)) {
      pkRun->SetActionStartPos(GetPos());
      pkRun->SetParamAsPoint(0, kEntry.pkAction->GetActionStartPos());
      m_kActionQueue.push_back({pkRun, 0, 0, pkRun->GetActionStartPos()});
    }
  }
  m_kActionQueue.push_back(kEntry);
  CopyToFollowers(kEntry);
}

void QdActor::CopyToFollowers(const SActionQueueInfo& kEntry) {
  if (m_kFollowInfo.kFollowers.empty() || t_iFollowChainDepth >= kMaxFollowChain) return;
  // The loop below has no return, so the count comes back down; a return added there would leave
  // it raised and cut later chains short.
  ++t_iFollowChainDepth;
  QdActionPool& kPool = QdActionPool::Instance();
  for (const Kt::GUID& kFollowerGuid : m_kFollowInfo.kFollowers) {
    QdActor* pkFollower = FindRegisteredActor(kFollowerGuid);
    if (pkFollower == nullptr || pkFollower == this) continue;
    SActionQueueInfo kCopy = kEntry;
    if (kEntry.pkAction != nullptr) {
      // Each follower needs an action of its own, because the replay changes the term and the sync
      // flag on the action it takes from the queue.
      kCopy.pkAction = kPool.CreateAction(kEntry.pkAction->GetID());
      if (kCopy.pkAction == nullptr) continue;
      kCopy.pkAction->CopyFrom(*kEntry.pkAction);
      if (!kCopy.pkAction->HasFlag(QdAction::FLAG_CAN_FOLLOW)) {
        // An action that cannot be followed becomes an idle with the same start and term, so the
        // follower's timing still matches. Both values are read before the copy goes back to the
        // pool.
        QdAction* pkIdle = pkFollower->CreateAction("a_idle", true, nullptr, 0, 0);
        if (pkIdle != nullptr) {
          pkIdle->SetActionStartPos(kCopy.pkAction->GetActionStartPos());
          pkIdle->SetActionTerm(kCopy.pkAction->GetActionTerm());
        }
        kPool.ReleaseAction(kCopy.pkAction);
        kCopy.pkAction = pkIdle;
        if (pkIdle == nullptr) continue;
      }
    }
    pkFollower->PushActionQueue(kCopy);
  }
  --t_iFollowChainDepth;
}

// Counts the entries during which the actor moves. An entry without an action is a direction
// change and counts by the current action: while that one moves the actor, two direction changes
// and one action without the flag give 2.
int32_t QdActor::CountMovingQueueEntries() const {
  int32_t iCount = 0;
  for (const SActionQueueInfo& kEntry : m_kActionQueue) {
    const QdAction* pkAction = kEntry.pkAction != nullptr ? kEntry.pkAction : m_pkAction;
    if (pkAction != nullptr && pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS)) ++iCount;
  }
  return iCount;
}

// One step of following. The result is false only when a queued action was started; direction
// changes alone still give true.
bool QdActor::ProcessFollowQueue() {
  const std::lock_guard<std::recursive_mutex> kGuard(m_kUpdateLock);
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr || !IsUnderMyControl()) return true;
  if (m_kFollowInfo.iState == FOLLOW_RUN_STARTED) {
    if (!IsActionID(m_pkAction, "a_run")) return true;
    // A queue time of zero lets the wait test in ReplayFollowQueue pass, so the first entry behind
    // the opening run is not held back by an old time.
    m_dwQueueTime = 0;
    m_kFollowInfo.iState = FOLLOW_RUNNING;
  }
  const float fWorldTime = pkWorld->GetAccumTime();
  const uint32_t uiNow = static_cast<uint32_t>(fWorldTime * 1000.0f);
  QdActor* pkLeader = FindRegisteredActor(m_kFollowInfo.kLeader);
  // While the leader is missing nothing is replayed. The first such step only notes the time, and
  // the later ones compare against it.
  if (pkLeader == nullptr) {
    if (!m_kFollowInfo.bLost) {
      m_kFollowInfo.bLost = true;
      m_kFollowInfo.fLostTime = fWorldTime;
    } else if (fWorldTime - m_kFollowInfo.fLostTime > kLeaderLostSeconds) {
      RequestFollowActor(m_kFollowInfo.kLeader, FOLLOW_STOP, false);
    } else if (m_kActionQueue.empty()) {
      SetDirection(0);
    }
    return true;
  }
  if (m_kFollowInfo.bLost) {
    m_kFollowInfo.bLost = false;
    // A leader that is back is followed through a new request; this step replays nothing.
    RequestFollowActor(pkLeader->GetPilotGuid(), FOLLOW_START, false);
    return true;
  }
  if (m_pkAction != nullptr && !CatchUpWithLeader(*pkLeader, uiNow)) return true;
  return ReplayFollowQueue(uiNow);
}

// Switches between running and waiting by distance and by the number of moving entries. It returns
// false only while the wait goes on, which holds the replay back; entries for a switch go to the
// front, ahead of the recorded ones.
bool QdActor::CatchUpWithLeader(const QdActor& kLeader, uint32_t uiNow) {
  const float fDistance = (kLeader.GetPos() - GetPos()).Length();
  const uint32_t dwTerm = uiNow - static_cast<uint32_t>(m_pkAction->GetActionEnterTime() * 1000.0f);
  const bool bRunning = IsActionID(m_pkAction, "a_run") && IsMeetFloor();
  const int32_t iMoving = CountMovingQueueEntries();
  if (bRunning && m_kFollowInfo.iState != FOLLOW_WAITING) {
    if (fDistance < kNearLeader && iMoving < kMovingEntriesToWait) {
      if (QdAction* pkIdle = CreateAction("a_idle", true, nullptr, 0, 0)) {
        pkIdle->SetActionStartPos(GetPos());
        // The term is the time the current action has already run, so the idle is due as soon as
        // the replay looks at it.
        m_kActionQueue.push_front({pkIdle, 0, dwTerm, GetPos()});
      }
      m_kFollowInfo.iDirection = m_byMovingDirection;
      // The length of the interrupted run is kept as lateness, which ReplayFollowQueue takes off
      // later terms.
      m_kFollowInfo.iLateMs += static_cast<int32_t>(dwTerm);
      m_kFollowInfo.iState = FOLLOW_WAITING;
    }
  } else if (m_kFollowInfo.iState == FOLLOW_WAITING) {
    if (fDistance < kFarFromLeader && iMoving < kMovingEntriesToWait) return false;
    const uint8_t byDirection = static_cast<uint8_t>(m_kFollowInfo.iDirection);
    if (QdAction* pkRun = CreateAction("a_run", true, nullptr, byDirection, 0)) {
      pkRun->SetActionStartPos(GetPos());
      m_kActionQueue.push_front({pkRun, byDirection, dwTerm, GetPos()});
    }
    SetDirection(byDirection);
    m_kFollowInfo.iState = FOLLOW_RUNNING;
  }
  return true;
}

// Plays the entries that are due, in order, and stops at the first that is not. Terms count from
// m_dwQueueTime, which starting an action resets and a direction change does not.
bool QdActor::ReplayFollowQueue(uint32_t uiNow) {
  bool bNothingPlayed = true;
  while (!m_kActionQueue.empty()) {
    SActionQueueInfo& kEntry = m_kActionQueue.front();
    uint32_t dwTerm = kEntry.dwTerm;
    if (IsActionID(m_pkAction, "a_run") && m_kFollowInfo.iLateMs != 0) {
      // Lateness shortens terms while running. With 500 ms late, an action of term 300 gets term 0
      // and leaves 200; the next, of term 400, gets 200 and leaves 0. A direction change is
      // shortened without using lateness up, since the action after it counts from the same queue
      // time.
      const int64_t iRest = static_cast<int64_t>(dwTerm) - m_kFollowInfo.iLateMs;
      if (kEntry.pkAction == nullptr) {
        dwTerm = static_cast<uint32_t>(iRest > 0 ? iRest : 0);
      } else if (m_kFollowInfo.iState != FOLLOW_WAITING) {
        m_kFollowInfo.iLateMs = iRest < 0 ? static_cast<int32_t>(-iRest) : 0;
        dwTerm = static_cast<uint32_t>(iRest > 0 ? iRest : 0);
        // Stored in the entry because the lateness has already been reduced: if the entry is not
        // due yet, the next step must not start from the full term.
        kEntry.dwTerm = dwTerm;
        kEntry.pkAction->SetActionTerm(dwTerm);
      }
    }
    if (m_pkAction == nullptr || !m_pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS)) {
      // Behind an action that does not move the actor there is no wait. At 5000 with term 300 the
      // queue time becomes 4700, so exactly 300 has passed and the entry plays now.
      m_dwQueueTime = uiNow - dwTerm;
    }
    if (m_dwQueueTime != 0 && uiNow - m_dwQueueTime < dwTerm) return bNothingPlayed;
    if (QdAction* pkAction = kEntry.pkAction) {
      kEntry.pkAction = nullptr;
      m_kActionQueue.pop_front();
      // The zero point stands for no recorded position and leaves the actor where it is.
      if (pkAction->GetActionStartPos() != NiPoint3::ZERO) SetPosition(pkAction->GetActionStartPos());
      pkAction->SetAlreadySync(true);
      ProcessAction(pkAction, false, false);
      bNothingPlayed = false;
      m_dwQueueTime = uiNow;
      continue;
    }
    // Copied out first, since kEntry refers to the element that pop_front destroys.
    const uint8_t byDirection = kEntry.byDirection;
    const NiPoint3 kPosition = kEntry.kPosition;
    m_kActionQueue.pop_front();
    SetDirection(byDirection);
    if (kPosition != NiPoint3::ZERO) SetPosition(kPosition);
    const auto& kBroadcast = ActorServices::Get().broadcastDirection;
    if (kBroadcast && (IsMyActor() || !IsNowFollowing())) kBroadcast(this, byDirection);
  }
  return bNothingPlayed;
}
