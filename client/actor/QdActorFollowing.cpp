#include <algorithm>

#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"

namespace {

// An actor in an action that moves it by itself cannot lead or follow.
bool CanTakePartInFollowing(const IActionActor& kActor) {
  const QdAction* pkAction = kActor.GetAction();
  return pkAction != nullptr && !pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
}

}  // namespace

void QdActor::AddFollowingMeActor(const Kt::GUID& kFollower) {
  if (!FindFollowingMeActor(kFollower)) m_kFollowingMe.push_back(kFollower);
}

bool QdActor::FindFollowingMeActor(const Kt::GUID& kFollower) const {
  return std::find(m_kFollowingMe.begin(), m_kFollowingMe.end(), kFollower) != m_kFollowingMe.end();
}

void QdActor::RemoveFollowingMeActor(const Kt::GUID& kFollower) {
  m_kFollowingMe.erase(std::remove(m_kFollowingMe.begin(), m_kFollowingMe.end(), kFollower), m_kFollowingMe.end());
}

bool QdActor::FollowActor(const Kt::GUID& kTarget) {
  if (kTarget == GetPilotGuid()) return false;
  const bool bMine = IsUnderMyControl();
  if (bMine) {
    if (!CanTakePartInFollowing(*this)) return false;
    if (IsNowFollowing() && m_kFollowTarget != kTarget) StopFollowing();
  }
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  IActionActor* pkTarget = pkRegistry != nullptr ? pkRegistry->FindActor(kTarget) : nullptr;
  auto* pkLeader = dynamic_cast<QdActor*>(pkTarget);
  if (pkLeader == nullptr) return false;
  if (!bMine) {
    // Another client's actor only records whom it follows.
    AddFollowingMeActor(kTarget);
    return true;
  }
  if (!CanTakePartInFollowing(*pkLeader)) return false;
  m_kFollowTarget = kTarget;
  pkLeader->AddFollowingMeActor(GetPilotGuid());
  return true;
}
