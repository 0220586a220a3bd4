#include "client/actor/QdActor.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/world/QdWorld.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiQuaternion.h"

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
