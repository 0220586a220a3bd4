/*
 * Breaks the two-way link between a player and its sub-player, changing the units only once both
 * are found through their pilots.
 */
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"

bool QdPilotMan::DetachSubPlayer(const Kt::GUID& player, Kt::GUID& subPlayer) {
  subPlayer = Kt::GUID();
  const QdPilot* pkPlayerPilot = FindPilot(player);
  auto* pkPlayer = pkPlayerPilot != nullptr ? dynamic_cast<QdPlayer*>(pkPlayerPilot->GetUnit()) : nullptr;
  if (pkPlayer == nullptr || pkPlayer->GetSubPlayerGuid().IsNull()) return false;
  const QdPilot* pkSubPilot = FindPilot(pkPlayer->GetSubPlayerGuid());
  auto* pkSub = pkSubPilot != nullptr ? dynamic_cast<QdSubPlayer*>(pkSubPilot->GetUnit()) : nullptr;
  if (pkSub == nullptr) return false;
  // Handed to the caller before the player's own GUID is overwritten below; on a false return
  // subPlayer stays empty.
  subPlayer = pkPlayer->GetSubPlayerGuid();
  pkSub->SetOwner(nullptr);
  pkPlayer->SetSubPlayerGuid(Kt::GUID());
  return true;
}
