// What the actor does around a change of its model (a script's KFM change)
// and when a rider's attached effects move between him and his pet.
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiTimeController.h"

void QdActor::OnModelChanging(bool bBegin) {
  if (bBegin) {
    RestoreTexture();
    DetachAlphaProperty(this);
    UpdateProperties();
    AttachToLights();
    if (m_pkActorCallback != nullptr) {
      if (NiActorManager* pkManager = GetActorManager()) pkManager->SetCallbackObject(nullptr);
    }
    return;
  }
  m_kMaterialList.clear();
  m_kPartPropertyList.clear();
  m_bNotInitAtFirst = FindMaterialProp(this, false, true);
  AttachAlphaProperty(this);
  UpdateProperties();
  if (m_pkActorCallback != nullptr) {
    if (NiActorManager* pkManager = GetActorManager()) pkManager->SetCallbackObject(m_pkActorCallback.get());
  }
  if (NiAVObject* pkRoot = GetNIFRoot()) NiTimeController::StartAnimations(pkRoot, 0.0f);
  ActorServices& kServices = ActorServices::Get();
  if (GetPilot() != nullptr && kServices.reAddEveryEffect) kServices.reAddEveryEffect(this);
  if (IWorld::GetCurrent() != nullptr) ApplyGlowMap();
  if (!m_kTextureMap.empty()) ChangeTexture(this);
  if (kServices.prepareChangedModel) kServices.prepareChangedModel(this);
  ResetAnimation();
}

void QdActor::MoveAttachedEffectsTo(QdActor* pkOther) {
  if (pkOther == nullptr || pkOther == this) return;
  for (const bool bNoZTest : {false, true}) {
    AttachedMap& kMine = AttachedObjectsToEdit(bNoZTest);
    AttachedMap& kTheirs = pkOther->AttachedObjectsToEdit(bNoZTest);
    for (auto kEntry = kMine.begin(); kEntry != kMine.end();) {
      // A slot the other already holds stays here: overwriting it would lose
      // the other's object while it still hangs in the scene.
      if (IsKeptEffectSlot(kEntry->first) || kTheirs.count(kEntry->first) != 0) {
        ++kEntry;
        continue;
      }
      kTheirs[kEntry->first] = kEntry->second;
      kEntry = kMine.erase(kEntry);
    }
  }
}
