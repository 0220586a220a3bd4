/*
 * Connects drop boxes to the loaded client world. The install function puts LaunchDropBox into the
 * actor services and hands QdDropBox a set of hooks for its owner's actor, its removal, the
 * physics lock and the item models. The world is looked up on every call rather than kept, so
 * without one a launch answers false and a removal or lock request does nothing.
 */
#include "client/app/QdClientLaunchDropBox.h"

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorld.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/world/effects/QdDropBox.h"

namespace {

QdIWorldObject* FindBoxOwnerActor(const Kt::GUID& kGuid, bool* pbPilotFound) {
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
  // Finding the pilot and finding its actor are separate answers: a known pilot whose world object
  // is null or no QdActor gives true with a null pointer.
  if (pbPilotFound != nullptr) *pbPilotFound = pkPilot != nullptr;
  return pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
}

void RemoveBoxOnNextUpdate(const Kt::GUID& kGuid) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveObjectOnNextUpdate(kGuid);
}

void LockBoxPhysics(bool bEnter) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->LockPhysX(bEnter);
}

IActorItemModels* BoxItemModels() {
  const auto& kModels = ActorServices::Get().itemModels;
  return kModels ? kModels() : nullptr;
}

}  // namespace

bool LaunchDropBox(const Kt::GUID& kBox, const NiPoint3& kFrom, float fPower) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  auto* pkDropBox = pkWorld != nullptr ? dynamic_cast<QdDropBox*>(pkWorld->FindObject(kBox)) : nullptr;
  if (pkDropBox == nullptr) return false;
  pkDropBox->SetOfferer(Kt::GUID(), kFrom, fPower, pkWorld->GetAccumTime());
  pkDropBox->SetHide(false);
  return true;
}

void InstallClientLaunchDropBox() {
  ActorServices::Get().launchDropBox = &LaunchDropBox;
  QdDropBox::WorldHooks kHooks;
  kHooks.findOwnerActor = &FindBoxOwnerActor;
  kHooks.removeOnNextUpdate = &RemoveBoxOnNextUpdate;
  kHooks.lockPhysics = &LockBoxPhysics;
  // Evaluated whenever the hook is called, not fixed at install time.
  kHooks.lockPhysicsOnMoves = [] { return g_iUseAddUnitThread == 1; };
  kHooks.itemModels = &BoxItemModels;
  QdDropBox::SetWorldHooks(kHooks);
  QdDropBox::SetItemNamer(&MakeItemName);
}
