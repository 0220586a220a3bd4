/*
 * Links the window scripts to triggers: one call confirms the held trigger for the player's actor,
 * the other wraps a script's trigger for the dungeon entry window.
 */
#include <memory>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientDungeonTrigger.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/script/feature/TriggerScriptCall.h"
#include "client/script/feature/lwTrigger.h"

// The leading :: picks the free function; the bare name would find this method, which takes no
// argument.
void QdClientUIScriptServices::ConfirmHeldTrigger() {
  if (auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor())) ::ConfirmHeldTrigger(*pkActor);
}

// The portal trigger the script hands in, as the dungeon entry window reads
// it.
std::unique_ptr<UIDungeonTrigger> QdClientUIScriptServices::DungeonTrigger(const lwTrigger& kTrigger) {
  const QdTrigger* pkTrigger = kTrigger.Get();
  if (pkTrigger == nullptr) return nullptr;
  return std::make_unique<QdClientDungeonTrigger>(*pkTrigger);
}
