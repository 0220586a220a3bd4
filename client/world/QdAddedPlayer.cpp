/*
 * Resolves a GUID to its player by way of pilot and unit, giving null as soon as one step fails.
 */
#include "client/world/QdAddedPlayer.h"

#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "rules/player/QdPlayer.h"

QdPlayer* AddedPlayerOf(const Kt::GUID& kGuid) {
  const QdPilot* pkPilot = kGuid.IsNull() ? nullptr : QdPilotMan::Get().FindPilot(kGuid);
  auto* pkPlayer = pkPilot != nullptr ? dynamic_cast<QdPlayer*>(pkPilot->GetUnit()) : nullptr;
  return pkPlayer != nullptr && pkPlayer->IsAddedToWorld() ? pkPlayer : nullptr;
}
