#include "client/app/QdClientLaunchDropBox.h"

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"

namespace {

bool FindBoxOwner(const Kt::GUID& kGuid, NiPoint3& kPos) {
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
  const auto* pkActor = pkPilot != nullptr ? dynamic_cast<const QdActor*>(pkPilot->GetWorldObject()) : nullptr;
  if (pkActor == nullptr) return false;
  kPos = pkActor->GetWorldTranslate();
  return true;
}

void RemoveBoxOnNextUpdate(const Kt::GUID& kGuid) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveObjectOnNextUpdate(kGuid);
}

void LockBoxPhysics(bool bEnter) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->LockPhysX(bEnter);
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
  kHooks.findOwner = &FindBoxOwner;
  kHooks.removeOnNextUpdate = &RemoveBoxOnNextUpdate;
  kHooks.lockPhysics = &LockBoxPhysics;
  QdDropBox::SetWorldHooks(kHooks);
}
