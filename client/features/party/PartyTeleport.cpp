/*
 * Queues a teleport action on the party members' actors, walking a copy of the member list from
 * QdClientPartyMgr.
 */
#include "client/features/party/PartyTeleport.h"

#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/world/actions/QdAction.h"

namespace {
constexpr int32_t kTeleportParam = 100;
}  // namespace

bool TeleportPartyMembers(const char* pcAction, int32_t iValue) {
  const std::string kValue = std::to_string(iValue);
  for (const tagPartyMember& kMember : QdClientPartyMgr::Instance().GetMemberList()) {
    auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(kMember.CharGuid));
    if (pkActor == nullptr) return false;
    // The player is skipped only after the actor check, so a missing actor of the player also
    // gives false. Members handled earlier keep their queued action.
    if (QdPilotMan::Get().IsMyPlayer(kMember.CharGuid)) continue;
    if (QdAction* pkAction = pkActor->ReserveTransitAction(pcAction, 0)) pkAction->SetParam(kTeleportParam, kValue.c_str());
  }
  return true;
}
