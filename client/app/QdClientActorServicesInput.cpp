// What the pilots ask of the local input: the key sequences of the
// player's slots, the keyboard's held keys let go, the movement keys no
// longer reversed once the player's character goes; and the direction
// reports to the server.
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdInputKeyboard.h"
#include "client/app/NiInputSystem.h"
#include "client/app/QdLocalManager.h"

namespace {

// The first key lock lets go of every key the local keyboard holds.
void ResetHeldKeys() {
  QdLocalManager* pkManager = QdLocalManager::GetSelf();
  NiInputSystem* pkSystem = pkManager != nullptr ? pkManager->GetInputSystem() : nullptr;
  auto* pkKeyboard = pkSystem != nullptr ? dynamic_cast<QdInputKeyboard*>(pkSystem->GetKeyboard()) : nullptr;
  if (pkKeyboard != nullptr) pkKeyboard->ReleaseAllKeys(pkSystem);
}

}  // namespace

void InstallInputActorServices(ActorServices& kServices) {
  kServices.resetHeldKeys = &ResetHeldKeys;
  // The local input's registered keys are its key sequences: all off, then
  // those of the slots on.
  kServices.registerInputKeys = [](const std::vector<int32_t>& kUKeys) {
    QdLocalManager* pkInput = QdLocalManager::GetSelf();
    if (pkInput == nullptr) return;
    pkInput->DisableAllSlotEx();
    for (int32_t iUKey : kUKeys) pkInput->SetSlotExEnable(static_cast<uint32_t>(iUKey), true);
  };
  // A turn the actor made itself (a follower replaying its leader) goes to
  // the map server.
  kServices.broadcastDirection = [](QdActor* pkActor, uint8_t byDirection) {
    if (pkActor != nullptr) QdPilotMan::Get().BroadcastDirection(pkActor->GetQdPilot(), byDirection);
  };
  kServices.clearReverseMove = [] {
    if (QdLocalManager* pkInput = QdLocalManager::GetSelf()) pkInput->ClearReverseMove();
  };
}
