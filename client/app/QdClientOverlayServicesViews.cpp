#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdAMPool2.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdOskavel.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdRenderer.h"
#include "engine/animation/NiActorManager.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiQuaternion.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"

namespace {

// Culled with the view's camera, drawn into the view's target.
void DrawInView(QdRenderer& kRenderer, NiCamera* pkCamera, NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  NiVisibleArray kVisible(1024);
  kRenderer.CullScene(pkCamera, pkObject, kVisible, true);
  NiDrawVisibleSet(pkCamera, kVisible);
}

// A registered pilot that could not become a copy goes with its object.
void DiscardPilot(const Kt::GUID& kGuid, QdPilot* pkPilot) {
  if (pkPilot == nullptr) return;
  QdIWorldObject* pkObject = pkPilot->GetWorldObject();
  if (pkObject != nullptr) pkObject->SetPilot(nullptr);
  QdPilotMan::Get().RemovePilot(kGuid);
  const PilotSeams& kSeams = Kt::TSingleton<PilotSeams>::Instance();
  if (pkObject != nullptr && kSeams.releaseWorldObject) kSeams.releaseWorldObject(pkObject);
}

// With the add-unit workers on a new pilot waits for its worker to be
// registered; a view's copy has none, so it is registered here (its GUID
// is new) and the registry finds and releases it as without the workers.
QdPilot* NewRegisteredPilot(const Kt::GUID& kGuid, int32_t iClass, int32_t iGender, const char* pcParam) {
  QdPilotMan& kPilots = QdPilotMan::Get();
  QdPilot* pkPilot = kPilots.NewPilot(kGuid, iClass, iGender, pcParam);
  if (pkPilot != nullptr && g_iUseAddUnitThread == 1) kPilots.InsertPilot(kGuid, pkPilot);
  return pkPilot;
}

}  // namespace

// A new pilot of the source's class, level and gender wearing its look;
// in a world it stands hidden at the source's place.
IActor* QdClientOverlayServices::CopyActorForView(IActor& kSource, bool bPet) {
  auto* pkSource = dynamic_cast<QdActor*>(&kSource);
  const QdPilot* pkSourcePilot = pkSource != nullptr ? pkSource->GetQdPilot() : nullptr;
  if (pkSourcePilot == nullptr) return nullptr;
  QdActor* pkCopy = bPet ? CopyPetForView(*pkSource, *pkSourcePilot) : CopyPlayerForView(*pkSource, *pkSourcePilot);
  if (pkCopy == nullptr) return nullptr;
  // A pet's colour goes with it.
  const CUnit* pkSourceUnit = pkSourcePilot->GetUnit();
  if (pkSourceUnit != nullptr && pkSourceUnit->UnitType() == UT_PET && pkCopy->GetQdPilot() != nullptr)
    pkCopy->GetQdPilot()->SetAbil(QdActorPet::kAbilColor, pkSourcePilot->GetAbil(QdActorPet::kAbilColor));
  pkCopy->SetFreeMoveFlag(true);
  return pkCopy;
}

QdActor* QdClientOverlayServices::CopyPlayerForView(QdActor& kSource, const QdPilot& kSourcePilot) {
  const Kt::GUID kGuid = Kt::GUID::Create();
  QdPilot* pkPilot = NewRegisteredPilot(kGuid, kSourcePilot.GetAbil(2), kSourcePilot.GetAbil(3), nullptr);
  auto* pkCopy = pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
  if (pkCopy == nullptr || pkPilot->GetUnit() == nullptr) {
    DiscardPilot(kGuid, pkPilot);
    return nullptr;
  }
  // Class and level go in as one pair: the player checks every pair against
  // its class definitions, and a new unit still at level 0 would refuse the
  // class, leaving class 0 to refuse the level.
  if (auto* pkUnit = dynamic_cast<QdControlUnit*>(pkPilot->GetUnit()); pkUnit != nullptr)
    pkUnit->ChangeClassLevel(tagTypeValue{kSourcePilot.GetAbil(2), static_cast<int16_t>(kSourcePilot.GetAbil(1))});
  auto* pkPlayer = dynamic_cast<QdPlayer*>(pkPilot->GetUnit());
  const auto* pkSourcePlayer = dynamic_cast<const QdPlayer*>(kSourcePilot.GetUnit());
  if (pkPlayer != nullptr && pkSourcePlayer != nullptr) pkPlayer->SetCustomColor(pkSourcePlayer->GetCustomColor());
  if (AddHiddenToWorld(*pkCopy, kGuid, kSource.GetPos(), QdWorld::OGT_PLAYER)) pkCopy->SetHideShadow(true);
  pkCopy->SetLockBidirection(false);
  pkCopy->CopyEquipItem(&kSource);
  pkCopy->TransitAction("a_idle", true, nullptr, 0, false);
  return pkCopy;
}

// A pet copy is a pet unit of the source's class, level and gender; this
// client drives it, and it idles and runs as a plain actor instead of
// following an owner.
QdActor* QdClientOverlayServices::CopyPetForView(QdActor& kSource, const QdPilot& kSourcePilot) {
  auto* pkSourcePet = dynamic_cast<QdActorPet*>(&kSource);
  if (pkSourcePet == nullptr) return nullptr;
  const Kt::GUID kGuid = Kt::GUID::Create();
  const int32_t iClass = kSourcePilot.GetAbil(2);
  const int32_t iLevel = kSourcePilot.GetAbil(1);
  const int32_t iGender = kSourcePilot.GetAbil(3);
  QdPilot* pkPilot = NewRegisteredPilot(kGuid, iClass, iGender, "PET");
  auto* pkCopy = pkPilot != nullptr ? dynamic_cast<QdActorPet*>(pkPilot->GetWorldObject()) : nullptr;
  if (pkCopy == nullptr) {
    DiscardPilot(kGuid, pkPilot);
    return nullptr;
  }
  pkPilot->SetAbil(1, iLevel);
  pkPilot->SetUnit(kGuid, UT_PET, iClass, iLevel, iGender);
  // A pet takes a class and level only as a pair its definitions know; one
  // at a time each would be refused.
  if (auto* pkUnit = dynamic_cast<QdControlUnit*>(pkPilot->GetUnit()))
    pkUnit->ChangeClassLevel(tagTypeValue{iClass, static_cast<int16_t>(iLevel)});
  pkCopy->SetUnderMyControl(true);
  pkCopy->SetPlainActions(true);
  AddHiddenToWorld(*pkCopy, kGuid, kSource.GetPos(), QdWorld::OGT_PET);
  pkCopy->SetPetKind(pkSourcePet->GetPetKind());
  pkCopy->SetLockBidirection(false);
  pkCopy->EquipPetItems(&kSource);
  pkCopy->TransitAction("a_PetUIIdle", true, nullptr, 0, false);
  return pkCopy;
}

// False, nothing added, without a current world.
bool QdClientOverlayServices::AddHiddenToWorld(QdActor& kActor, const Kt::GUID& kGuid, const NiPoint3& kAt,
                                               int32_t iGroup) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  NiPoint3 kPosition = kAt;
  QdWorld::SAddObjectInfo kInfo;
  kInfo.kGuid = kGuid;
  kInfo.pkObject = &kActor;
  kInfo.pkPosition = &kPosition;
  kInfo.iGroup = iGroup;
  pkWorld->AddObject(kInfo);
  kActor.SetHide(true);
  return true;
}

void QdClientOverlayServices::RemoveFromWorld(const Kt::GUID& kGuid) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveObjectOnNextUpdate(kGuid);
}

NiNode* QdClientOverlayServices::ActorRoot(IActor& kActor) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  return pkActor != nullptr ? dynamic_cast<NiNode*>(pkActor->GetNIFRoot()) : nullptr;
}

void QdClientOverlayServices::UpdateActorInView(IActor& kActor, float fTime, float fFrameTime) {
  if (auto* pkActor = dynamic_cast<QdActor*>(&kActor)) pkActor->Update(fTime, fFrameTime);
}

void QdClientOverlayServices::TurnActorInView(IActor& kActor, const NiMatrix3& kRotation) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  if (pkActor == nullptr) return;
  NiQuaternion kTurn;
  kTurn.FromRotation(kRotation);
  pkActor->SetRotate(kTurn, true);
}

bool QdClientOverlayServices::StartActorAction(IActor& kActor, const std::string& kAction) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->TransitAction(kAction, true, nullptr, 0, false);
}

// Views load their models as pooled object kind 1, as definitions do.
NiPointer<NiActorManager> QdClientOverlayServices::LoadActorManager(const std::string& kKfmPath) {
  return QdAMPool2::Instance().LoadActorManager(kKfmPath, 1, false);
}

// A pet brings its attached objects and, over everything, its name and
// gauges.
void QdClientOverlayServices::DrawActorInView(IActor& kActor, NiCamera* pkCamera, bool bPet) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (pkActor == nullptr || pkRenderer == nullptr || pkCamera == nullptr) return;
  DrawInView(*pkRenderer, pkCamera, pkActor->GetNIFRoot());
  if (!bPet) return;
  for (const auto& kAttached : pkActor->GetAttachedObjects()) DrawInView(*pkRenderer, pkCamera, kAttached.second);
  NiDX9Renderer* pkEngine = pkRenderer->GetRenderer();
  NiDX9StateCache* pkState = pkEngine != nullptr ? pkEngine->GetRenderState() : nullptr;
  if (pkState != nullptr) pkState->SetRenderState(7, 0);
  const int32_t iFrame = g_pkApp != nullptr ? static_cast<int32_t>(g_pkApp->GetFrameCount()) : 0;
  pkActor->DrawImmediate(pkEngine, pkCamera, iFrame);
  if (pkState != nullptr) pkState->SetRenderState(7, 1);
}
