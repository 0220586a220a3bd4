#include "client/actor/QdAMPool2.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdOskavel.h"
#include "client/world/QdWorld.h"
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

namespace {

// Culled with the view's camera, drawn into the view's target.
void DrawInView(QdRenderer& kRenderer, NiCamera* pkCamera, NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  NiVisibleArray kVisible(1024);
  kRenderer.CullScene(pkCamera, pkObject, kVisible, true);
  NiDrawVisibleSet(pkCamera, kVisible);
}

}  // namespace

// A new pilot of the source's class, level and gender wearing its look;
// in a world it stands hidden at the source's place. Pets are not copied:
// the registry makes player units only.
IActor* QdClientOverlayServices::CopyActorForView(IActor& kSource, bool bPet) {
  auto* pkSource = dynamic_cast<QdActor*>(&kSource);
  const QdPilot* pkSourcePilot = pkSource != nullptr ? pkSource->GetQdPilot() : nullptr;
  if (bPet || pkSourcePilot == nullptr) return nullptr;
  const Kt::GUID kGuid = Kt::GUID::Create();
  QdPilotMan& kPilots = QdPilotMan::Get();
  QdPilot* pkPilot = kPilots.NewPilot(kGuid, pkSourcePilot->GetAbil(2), pkSourcePilot->GetAbil(3), nullptr);
  auto* pkCopy = pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
  if (pkCopy == nullptr || pkPilot->GetUnit() == nullptr) {
    if (pkPilot != nullptr) kPilots.RemovePilot(kGuid);
    return nullptr;
  }
  pkPilot->GetUnit()->SetAbil(1, pkSourcePilot->GetAbil(1), false, false);
  auto* pkPlayer = dynamic_cast<QdPlayer*>(pkPilot->GetUnit());
  const auto* pkSourcePlayer = dynamic_cast<const QdPlayer*>(pkSourcePilot->GetUnit());
  if (pkPlayer != nullptr && pkSourcePlayer != nullptr) pkPlayer->SetCustomColor(pkSourcePlayer->GetCustomColor());
  if (QdWorld* pkWorld = QdWorld::GetWorld()) {
    NiPoint3 kAt = pkSource->GetPos();
    QdWorld::SAddObjectInfo kInfo;
    kInfo.kGuid = kGuid;
    kInfo.pkObject = pkCopy;
    kInfo.pkPosition = &kAt;
    kInfo.iGroup = QdWorld::OGT_PLAYER;
    pkWorld->AddObject(kInfo);
    pkCopy->SetHide(true);
    pkCopy->SetHideShadow(true);
  }
  pkCopy->SetLockBidirection(false);
  pkCopy->CopyEquipItem(pkSource);
  pkCopy->TransitAction("a_idle", true, nullptr, 0, false);
  return pkCopy;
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
