#include "client/app/QdClientLaunchDropBox.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/EtcConfigFlags.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "engine/physics/NiPhysXTypes.h"
#include "platform/physics/NxGeometry.h"
#include "platform/physics/NxShape.h"

namespace {

// The boxes' picking volumes are in collision group 4.
constexpr uint32_t kBoxGroupMask = 1u << 4;
constexpr uint32_t kMaxBoxHits = 100;
constexpr float kUnreadyWait = 10.0f;

bool PickUpAllowed(const QdDropBox& kBox) {
  if (kBox.IsMoney()) return g_bAutoItemMoney;
  if (kBox.IsItemTypeMask2()) return g_bAutoItemEquip;
  if (kBox.IsItemTypeMask4()) return g_bAutoItemConsume;
  return g_bAutoItemEtc;
}

// The pick-up script runs for the requester, who is forgotten again after.
void PickUpDropBox(const Kt::GUID& kBox, const Kt::GUID& kRequester) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  auto* pkDropBox = pkWorld != nullptr ? dynamic_cast<QdDropBox*>(pkWorld->FindObject(kBox)) : nullptr;
  if (pkDropBox == nullptr) return;
  pkDropBox->SetRequesterGuid(kRequester);
  pkDropBox->CallPickupScript();
  pkDropBox->SetRequesterGuid(Kt::GUID());
}

QdIWorldObject* FindBoxOwnerActor(const Kt::GUID& kGuid) {
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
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

std::vector<Kt::GUID> DropBoxesAround(const NiPoint3& kPoint, float fRadius) {
  std::vector<Kt::GUID> kBoxes;
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return kBoxes;
  NxShape* apkShapes[kMaxBoxHits] = {};
  const uint32_t uiHits =
      pkWorld->OverlapSphereShapes(NxSphere{ToNx(kPoint), fRadius}, NX_DYNAMIC_SHAPES, kMaxBoxHits, apkShapes, kBoxGroupMask);
  const float fNow = pkWorld->GetAccumTime();
  for (uint32_t i = 0; i < uiHits; ++i) {
    const auto* pkBox = dynamic_cast<const QdDropBox*>(static_cast<QdIWorldObject*>(apkShapes[i]->userData));
    if (pkBox == nullptr || pkBox->GetBoxState() != QdDropBox::BOX_IDLE || pkBox->GetPilot() == nullptr) continue;
    if (!pkBox->IsReady() && fNow - pkBox->GetDropTime() < kUnreadyWait) continue;
    if (!PickUpAllowed(*pkBox)) continue;
    const Kt::GUID kGuid = pkBox->GetGuid();
    if (std::find(kBoxes.begin(), kBoxes.end(), kGuid) == kBoxes.end()) kBoxes.push_back(kGuid);
  }
  return kBoxes;
}

void InstallClientLaunchDropBox() {
  ActorServices& kServices = ActorServices::Get();
  kServices.launchDropBox = &LaunchDropBox;
  kServices.dropBoxesAround = &DropBoxesAround;
  kServices.pickUpDropBox = &PickUpDropBox;
  QdDropBox::WorldHooks kHooks;
  kHooks.findOwnerActor = &FindBoxOwnerActor;
  kHooks.removeOnNextUpdate = &RemoveBoxOnNextUpdate;
  kHooks.lockPhysics = &LockBoxPhysics;
  kHooks.lockPhysicsOnMoves = [] { return g_iUseAddUnitThread == 1; };
  kHooks.itemModels = &BoxItemModels;
  QdDropBox::SetWorldHooks(kHooks);
}
