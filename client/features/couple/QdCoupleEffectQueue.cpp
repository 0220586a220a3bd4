/*
 * Keeps at most one couple state for each player and plays it when Process finds the player's
 * actor. Process holds the lock while TryPlay does the work, and erases the entry only on success,
 * so a failed try can be repeated later. A warp may put the partner into the same map during that
 * try, which is why the lock must be recursive.
 */
#include "client/features/couple/QdCoupleEffectQueue.h"

#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "rules/player/QdPlayer.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

}  // namespace

void PlayCoupleWarpEffect(const Kt::GUID& kPlayer) {
  QdClientCoupleMgr::World().PlayEffect(kPlayer, QdClientCoupleMgr::kWarpEffect);
}

QdCoupleEffectQueue& QdCoupleEffectQueue::Instance() {
  static QdCoupleEffectQueue s_kInstance;
  return s_kInstance;
}

void QdCoupleEffectQueue::Push(const Kt::GUID& kPlayer, uint8_t byState) {
  Lock kLock(m_kLock);
  m_kPending[kPlayer] = byState;
}

bool QdCoupleEffectQueue::Process(const Kt::GUID& kPlayer) {
  Lock kLock(m_kLock);
  if (!TryPlay(kPlayer)) return false;
  m_kPending.erase(kPlayer);
  return true;
}

bool QdCoupleEffectQueue::IsQueued(const Kt::GUID& kPlayer) const {
  Lock kLock(m_kLock);
  return m_kPending.count(kPlayer) != 0;
}

void QdCoupleEffectQueue::Clear() {
  Lock kLock(m_kLock);
  m_kPending.clear();
}

// The caller holds the lock. False means the state must go on waiting: no world, no entry or no
// actor yet.
bool QdCoupleEffectQueue::TryPlay(const Kt::GUID& kPlayer) {
  ICoupleWorld& kWorld = QdClientCoupleMgr::World();
  const auto kFound = m_kPending.find(kPlayer);
  if (!kWorld.HasWorld() || kFound == m_kPending.end()) return false;
  const QdPlayer* pkPlayer = kWorld.FindPlayerActor(kPlayer);
  if (pkPlayer == nullptr) return false;
  const uint8_t byState = kFound->second;
  const Kt::GUID kPartner = pkPlayer->GetCoupleGuid();
  // Only a warp with a known partner has an effect; other states just give the message below.
  if (byState == kWarp && kPartner.IsNotNull()) {
    if (kWorld.FindPlayerActor(kPartner) != nullptr) {
      PlayCoupleWarpEffect(kPlayer);
      PlayCoupleWarpEffect(kPartner);
    } else if (kWorld.IsReservedPilot(kPartner)) {
      // Both play once the partner's actor exists (its own state finds us).
      Push(kPartner, byState);
    } else {
      PlayCoupleWarpEffect(kPlayer);
    }
  }
  Kt::GUID kMe;
  // Another player's state is never told to the local player.
  if (kWorld.GetPlayerPilotGuid(kMe) && kMe == kPlayer) kWorld.ShowStateMessage(byState);
  return true;
}
