/*
 * Resolves a character GUID to its player unit and world actor through the pilot.
 */
#include "client/features/party/PlayerActorOf.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "rules/player/QdPlayer.h"

bool FindPlayerActor(const Kt::GUID& kCharGuid, QdPlayer*& pkPlayer, QdActor*& pkActor) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kCharGuid);
  if (pkPilot == nullptr) return false;
  // Both outputs are usable only after true; on false one may be null or untouched.
  pkActor = dynamic_cast<QdActor*>(pkPilot->GetWorldObject());
  pkPlayer = dynamic_cast<QdPlayer*>(pkPilot->GetUnit());
  return pkActor != nullptr && pkPlayer != nullptr;
}
