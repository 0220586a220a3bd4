/*
 * Fills the shared ClientHooks table with lambdas over the pilot registry and the current world,
 * which the worker threads then call. The table must be filled before units are posted, as
 * DoAddUnit refuses a unit while insertReservedPilot is empty. A reservation begins in
 * insertReservedPilot and is taken back by removeReservedPilot or by an addUnit that fails.
 */
#include "client/app/QdClientWorkerHooks.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientHooks.h"
#include "client/world/QdAddedPlayer.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldHandOver.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/QdGroundItemBox.h"

namespace {

// Null for a null guid, for a guid without a pilot and for a pilot without a unit. LinkUnitOwner
// can cast the result untested, since dynamic_cast of null gives null.
CUnit* PilotUnitOf(const Kt::GUID& kGuid) {
  const QdPilot* pkPilot = kGuid.IsNull() ? nullptr : QdPilotMan::Get().FindPilot(kGuid);
  return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
}

}  // namespace

bool IsLocalPlayersDropBox(const CUnit* pkUnit) {
  // Asked on the thread that posts the unit, while the main thread may let
  // the player go.
  const auto* pkBox = dynamic_cast<const QdGroundItemBox*>(pkUnit);
  if (pkBox == nullptr) return false;
  const Kt::GUID kPlayer = QdPilotMan::Get().GetPlayerUnitGuid();
  // The null test keeps a box from being matched against an empty guid when there is no local
  // player.
  return !kPlayer.IsNull() && pkBox->IsOwner(kPlayer);
}

void LinkUnitOwner(CUnit& kUnit) {
  if (auto* pkPet = dynamic_cast<QdPet*>(&kUnit)) {
    pkPet->SetOwner(AddedPlayerOf(kUnit.GetCaller()));
    return;
  }
  if (auto* pkPlayer = dynamic_cast<QdPlayer*>(&kUnit)) {
    // The link is made from the player's side, and just when the sub-player already has a pilot
    // with a unit; otherwise nothing changes.
    if (auto* pkSub = dynamic_cast<QdSubPlayer*>(PilotUnitOf(pkPlayer->GetSubPlayerGuid()))) pkSub->SetOwner(pkPlayer);
  }
}

void InstallClientWorkerHooks() {
  QdClientHooks& kHooks = ClientHooks();
  kHooks.insertReservedPilot = [](const Kt::GUID& kUnit, uint32_t uiUnitType) {
    return QdPilotMan::Get().InsertReservedPilot(kUnit, static_cast<int32_t>(uiUnitType));
  };
  kHooks.isReservedPilot = [](const Kt::GUID& kUnit) { return QdPilotMan::Get().IsReservedPilot(kUnit); };
  kHooks.removeReservedPilot = [](const Kt::GUID& kUnit) { QdPilotMan::Get().RemoveReservedPilot(kUnit); };
  kHooks.hasPilot = [](const Kt::GUID& kUnit) { return QdPilotMan::Get().FindPilot(kUnit) != nullptr; };
  kHooks.currentWorld = [] { return QdWorld::GetWorld(); };
  kHooks.isMyDropBox = [](QdWorld* pkWorld, CUnit* pkUnit) { return pkWorld != nullptr && IsLocalPlayersDropBox(pkUnit); };
  kHooks.createPilot = [](QdWorld*, CUnit* pkUnit) {
    bool bCreated = true;
    return QdWorld::CreatePilot(pkUnit, bCreated);
  };
  // A unit whose world has gone keeps no reservation: its packets would
  // wait for a unit that never comes.
  kHooks.addUnit = [](QdWorld* pkWorld, CUnit* pkUnit, QdPilot* pkPilot, float fPostTime) {
    // Copied before the hand-over, so that the failure path needs nothing from the unit.
    const Kt::GUID kGuid = pkUnit->GetID();
    if (HandOverBuiltUnit(pkWorld, pkUnit, pkPilot, fPostTime)) return true;
    QdPilotMan::Get().RemoveReservedPilot(kGuid);
    return false;
  };
  kHooks.linkOwner = [](CUnit* pkUnit) {
    if (pkUnit != nullptr) LinkUnitOwner(*pkUnit);
  };
  // A dropped load passes its turn to the actor's next waiting request.
  kHooks.equipLoadCount = [](const Kt::GUID& kActor, int32_t iChange) {
    auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(kActor));
    if (pkActor == nullptr) return;
    // DoEquipItem sends 1 for a queued load and Discard sends -1 for a dropped one; a change of 0
    // or less takes the second branch.
    if (iChange > 0) {
      pkActor->IncEquipCount();
    } else {
      pkActor->ProcessNextEquip();
    }
  };
}
