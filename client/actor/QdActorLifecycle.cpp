// Copies of a definition, entering a world, leaving it and the last
// release. Scene work stays on the main thread (BeforeCleanUp): Terminate
// may run on the deletion worker.
#include <memory>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorAppearanceMan.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/actor/QdPilot.h"
#include "engine/animation/NiActorManager.h"
#include "engine/collision/NiPick.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiLogger.h"

QdIWorldObject* QdActor::CreateCopy() {
  auto* pkCopy = new QdActor;
  // Returned whatever its set-up gave: the caller owns it either way.
  CreateCopyEx(pkCopy);
  return pkCopy;
}

bool QdActor::CreateCopyEx(QdActor* pkTarget) const {
  if (pkTarget == nullptr) return false;
  pkTarget->SetName(GetName());
  pkTarget->m_kDieParticleID = m_kDieParticleID;
  pkTarget->m_kDieParticleNode = m_kDieParticleNode;
  pkTarget->m_kDieSoundID = m_kDieSoundID;
  pkTarget->m_fDieParticleScale = m_fDieParticleScale;
  pkTarget->m_kLoadingCompleteInit = m_kLoadingCompleteInit;
  pkTarget->m_iEventScriptIDOnDie = m_iEventScriptIDOnDie;
  pkTarget->m_bUseBattleIdle = m_bUseBattleIdle;
  for (int32_t iKind = 0; iKind < 3; ++iKind) {
    static const char* const kDefaults[] = {"a_idle", "a_opening", "a_intro_idle"};
    pkTarget->m_kReservedActionNames.insert({iKind, kDefaults[iKind]});
  }
  for (int32_t iKind : {1, 0}) {
    if (const char* pcName = GetReservedActionName(iKind)) pkTarget->m_kReservedActionNames[iKind] = pcName;
  }
  if (const QdPilot* pkPilot = GetQdPilot()) {
    std::unique_ptr<QdPilot> pkPilotCopy(pkPilot->CreateCopy());
    if (pkPilotCopy != nullptr) {
      pkPilotCopy->SetWorldObject(pkTarget);
      pkTarget->m_pkOwnPilot = std::move(pkPilotCopy);
      pkTarget->SetPilot(pkTarget->m_pkOwnPilot.get());
    }
  }
  const QdIWorldObjectBase* pkBase = GetWorldObjectBase();
  if (pkBase != nullptr) pkBase->CreateCopy(pkTarget, false);
  const QdIWorldObjectBase* pkCopiedBase = pkTarget->GetWorldObjectBase();
  if (pkCopiedBase != nullptr && !pkCopiedBase->GetEventScript().empty()) {
    if (!pkTarget->BindEventCallback()) return false;
    pkTarget->SetObjectKind(GetObjectKind());
  }
  pkTarget->m_bNoName = m_bNoName;
  pkTarget->m_kTextureMap = m_kTextureMap;
  if (m_pkAppearanceMan) pkTarget->m_pkAppearanceMan = m_pkAppearanceMan->Clone(pkTarget);
  NiActorManager* pkManager = pkTarget->GetActorManager();
  if (pkManager == nullptr) return false;
  pkTarget->StartAnimationsAtZero(*pkManager, "QdActor::CreateCopyEx");
  NiAVObject* pkRoot = pkManager->GetNIFRoot();
  if (pkRoot != nullptr) pkRoot->SetAppCulled(true);
  pkTarget->QdIWorldObject::SetHide(true);
  pkTarget->m_kPhysics.bNoSlopeSlide = m_kPhysics.bNoSlopeSlide;
  pkTarget->m_kKeptEffectSlots = m_kKeptEffectSlots;
  pkTarget->ChangeTexture(pkTarget);
  return true;
}

bool QdActor::BeforeUse() {
  NiLogger(12, "[QdActor] %s(%#X) actor before use\n", MB(GetGuid().str()).c_str(),
           static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this)));
  const bool bUsed = QdIWorldObject::BeforeUse();
  MakeGaugeForUnit();
  TakeHeadBuffIconList();
  return bUsed;
}

bool QdActor::BeforeCleanUp() {
  NiLogger(12, "[QdActor] %s(%p) actor before cleanup\n", MB(GetGuid().str()).c_str(), static_cast<void*>(this));
  // The pet gives the rider's model back and keeps no pointer to it.
  if (m_pkMountActor != nullptr && !UnmountPet() && m_pkMountActor != nullptr) {
    if (m_pkMountActor->m_pkMountActor == this) m_pkMountActor->m_pkMountActor = nullptr;
    m_pkMountActor = nullptr;
  }
  const ActorServices& kServices = ActorServices::Get();
  if (kServices.removeAllStatusEffects) kServices.removeAllStatusEffects(this);
  DoDropItems(-1, 0, 0.0f);
  // The overhead objects and the gauge belong to the UI layer, main thread only.
  m_spNameStack.reset();
  m_spBalloons.reset();
  GiveBackHeadBuffIconList();
  m_aspNameNodes[0] = m_aspNameNodes[1] = nullptr;
  DestroyInstallTimerGauge();
  QdActionPool& kPool = QdActionPool::Instance();
  if (m_pkAction != nullptr) {
    m_pkAction->CleanUp(this, m_pkAction);
    kPool.ReleaseAction(m_pkAction);
  }
  ClearReservedAction();
  ClearActionQueue();
  m_kSyncMove.Clear(*this);
  ReleaseTempActions();
  m_kActionEffectStack.Clear();
  // Every trail fades out on its own rather than following a freed model.
  EndWeaponTrail();
  for (int32_t iSlot = 0; iSlot < static_cast<int32_t>(m_kTrailList.size()); ++iSlot) EndTrail(iSlot);
  SetDamageBlink(false);
  if (kServices.cameraDropActor) kServices.cameraDropActor(this);
  // Lights and shadows keep no trace of a freed actor.
  if (m_bExcludedFromLights) AttachToLights();
  if (kServices.removeCircleShadows) kServices.removeCircleShadows(this);
  // A reversal of the movement keys ends with the player's character.
  if (IsMyActor() && kServices.clearReverseMove) kServices.clearReverseMove();
  ReleaseSpotLight();
  RestoreTexture();
  // The scene work of the last release, here on the main thread.
  DetachAlphaProperty(this);
  UpdateProperties();
  if (NiAVObject* pkRoot = GetNIFRoot()) {
    if (NiAVObject* pkHead = pkRoot->FindByName("Bip01 Head")) pkHead->SetScale(1.0f);
    NiColorA kTint = pkRoot->GetLocalTint();
    kTint.r = kTint.g = kTint.b = 1.0f;
    pkRoot->SetTintColor(kTint);
  }
  m_fTargetHeadSize = m_fCurHeadSize = m_fHeadSize = 1.0f;
  return QdIWorldObject::BeforeCleanUp();
}

void QdActor::Terminate() {
  NiLogger(12, "[QdActor::Terminate] Actor:(%s)(%s)(%p) terminating\n", MB(GetPilotGuid().str()).c_str(),
           MB(GetGuid().str()).c_str(), static_cast<void*>(this));
  // Replaced textures may sit on properties shared with the cached model;
  // after the clean-up there are none left.
  RestoreTexture();
  m_pkAppearanceMan.reset();
  m_pkMountActor = nullptr;
  if (m_pkHPGaugeBar != nullptr) client::AssertLine("QdActor::Terminate", __LINE__, "m_pHPGaugeBar == NULL");
  m_kActionToggleSet.clear();
  m_kActiveToggleSkills.clear();
  m_kStatusEffectTicks.clear();
  m_kStatusEffects.clear();
  ReleaseActions();
  ReleaseTempActions();
  for (const SPartActorManager& kPart : m_kPartActorManagers) {
    if (kPart.spAM == nullptr) client::AssertLine("QdActor::Terminate", __LINE__, "itr->m_spAM");
  }
  m_kPartActorManagers.clear();
  ReleaseEquipment();
  m_fTargetHeadSize = m_fCurHeadSize = m_fHeadSize = 1.0f;
  m_kPOTParticles.Clear();
  m_kActionEffectStack.Clear();
  // Every trail fades out on its own rather than following a freed model.
  EndWeaponTrail();
  for (int32_t iSlot = 0; iSlot < static_cast<int32_t>(m_kTrailList.size()); ++iSlot) EndTrail(iSlot);
  m_pkPick.reset();
  if (m_pkActorCallback) {
    NiActorManager* pkManager = GetActorManager();
    if (pkManager != nullptr && pkManager->GetCallbackObject() == m_pkActorCallback.get()) {
      pkManager->SetCallbackObject(nullptr);
    }
    m_pkActorCallback.reset();
  }
  QdIWorldObject::Terminate();
}

void QdActor::StartAnimationsAtZero(NiActorManager& kManager, const char* pcCaller) {
  kManager.Update(0.0f);
  if (NiAVObject* pkRoot = kManager.GetNIFRoot()) NiTimeController::StartAnimations(pkRoot, 0.0f);
  for (const SPartActorManager& kPart : m_kPartActorManagers) {
    if (kPart.spAM == nullptr) {
      client::AssertLine(pcCaller, __LINE__, "itr->m_spAM");
      continue;
    }
    kPart.spAM->Update(0.0f);
  }
}
