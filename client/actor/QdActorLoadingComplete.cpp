// The one moment an assembled character becomes ready: shown, its parts
// sharing the actor's alpha and materials, faded in, its effects, marks and
// riding restored.
#include <string>
#include <utility>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorAppearanceMan.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/IWorld.h"
#include "engine/animation/NiActorManager.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kLoadedAbilHP = 101;
constexpr uint16_t kLoadedAbilEnchantLevel = 4011;
constexpr uint16_t kLoadedAbilRidable = 815;
// The battle square's mark over monsters and bosses.
constexpr const char* kBattleSquareMark = "hero_certificate_mon";
constexpr int32_t kBattleSquareMarkSlot = 121212;
constexpr const char* kBattleSquareMarkNode = "p_ef_star";
// Base of the enchant effects' slots: AttachEnchantLevelEffects adds the entry's index, so its
// three entries take 200000, 200001 and 200002.
constexpr int32_t kEnchantEffectSlot = 200000;

}  // namespace

// Does nothing while equipment is still counted in m_iEquipCount or once m_bLoadingDone is set.
// The flag goes up before any other step, so a callback or script that leads back here returns at
// once and nothing is attached twice.
void QdActor::DoLoadingComplete() {
  if (m_iEquipCount.load() != 0 || m_bLoadingDone) return;
  const bool bMine = IsMyActor();
  m_bLoadingDone = true;
  const std::string kGuid = MB(GetPilotGuid().str());
  NiLogger(12, "[QdActor] %s actor loading all items, %f time elasped\n", kGuid.c_str(),
           static_cast<double>(NiSystemSeconds() - m_fLoadingStartTime));
  m_fLoadingStartTime = 0.0f;
  if (NiActorManager* pkManager = GetActorManager()) {
    if (NiAVObject* pkRoot = pkManager->GetNIFRoot()) pkRoot->SetAppCulled(false);
  }
  NiLogger("[QdActor::Update] Unhide Parts because Loading Completed Actor : %s\n", kGuid.c_str());
  // Entries of an earlier set of parts must not survive here: DetachFromLights and AttachToLights
  // walk m_kPartPropertyList and switch specular on whatever it holds.
  m_kMaterialList.clear();
  m_kPartPropertyList.clear();
  m_bNotInitAtFirst = FindMaterialProp(this, false, true);
  AttachAlphaProperty(this);
  UpdateProperties();
  // The fade is set going from a target of zero towards the actor's own alpha. When
  // UseSmoothShow() is zero or less, 1.0 and 0.15 stand in for its value and m_fAlphaTransitTime.
  if (m_bAlphaTransitHide) {
    m_fTargetAlpha = 0.0f;
    const bool bSmooth = UseSmoothShow() > 0.0f;
    SetTargetAlpha(GetAlpha(), bSmooth ? UseSmoothShow() : 1.0f, bSmooth ? m_fAlphaTransitTime : 0.15f, false);
  }
  ActorServices& kServices = ActorServices::Get();
  QdPilot* pkPilot = GetPilot();
  // An actor without a pilot skips the unit's effects but still goes through the remaining steps.
  if (pkPilot != nullptr) {
    // The effects the unit has take their looks on the whole character; those
    // that arrived while its unit was being built come after, once.
    if (kServices.reAddEveryEffect) kServices.reAddEveryEffect(this);
    if (kServices.applyReservedEffects) kServices.applyReservedEffects(this);
  }
  ApplyAllPartsHide();
  NotifyLoadedUnit();
  IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld != nullptr) pkWorld->AddSpotLightObject(this);
  if (bMine) {
    CreateSpotLight();
    if (pkPilot != nullptr && kServices.lowHealthWarning) kServices.lowHealthWarning(GetAbil(kLoadedAbilHP), GetAbil(kLoadedAbilHP));
  }
  if (pkWorld != nullptr) ApplyGlowMap();
  if (!m_kLoadingCompleteInit.empty() && kServices.actorScript) kServices.actorScript(m_kLoadingCompleteInit, this);
  // The monster type is tested as a bit, so a combined type that includes it gets the mark too;
  // the player and pet tests further down compare the whole type.
  if (pkWorld != nullptr && pkWorld->IsGroundAttr(IWorld::kBattleSquareGround) && (GetUnitType() & UT_MONSTER) != 0) {
    AttachParticleWith(kBattleSquareMark, kBattleSquareMarkSlot, kBattleSquareMarkNode, EffectOptions::Unchanged());
  }
  if (kServices.refreshRenderFlags) kServices.refreshRenderFlags(this);
  if (m_pkAppearanceMan) m_pkAppearanceMan->Update(true);
  AttachEnchantLevelEffects();
  AfterLoadingComplete();
  RestoreRiding();
  SyncLastAction(GetUnit());
}

void QdActor::ApplyAllPartsHide() {
  for (const auto& kPart : m_kPartsMap) ApplyPartsHide(kPart.first);
}

// The count is looked up by the limit the part itself reports, not by iLimit. Because it is a
// count, overlapping hides add up: going from 2 to 1 keeps the attached objects hidden, and only 0
// shows them.
void QdActor::ApplyPartsHide(int32_t iLimit) {
  IActorItemModel* pkPart = GetPart(iLimit);
  if (pkPart != nullptr) pkPart->SetAttachedObjectsHidden(GetPartsHideCnt(static_cast<uint32_t>(pkPart->GetEquipLimit())) > 0);
}

// The actor's own flag wins: with m_bAlwaysGlowMap set the world is not asked. A world callback
// that is not installed counts as no glow map.
void QdActor::ApplyGlowMap() {
  const ActorServices& kServices = ActorServices::Get();
  if (!kServices.setGlowMap) return;
  kServices.setGlowMap(this, m_bAlwaysGlowMap || (kServices.worldGlowMap && kServices.worldGlowMap()));
}

// The local player's helper, the party marker and the couple record learn
// that the character is there.
void QdActor::NotifyLoadedUnit() {
  const ActorServices& kServices = ActorServices::Get();
  QdPilot* pkPilot = GetPilot();
  CUnit* pkUnit = GetUnit();
  const bool bPlayer = pkUnit != nullptr && pkUnit->UnitType() == UT_PLAYER;
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // Conditions run left to right, so mapNo is known to be installed before it is called. A unit
  // that is not a player is passed to canAutoAddHelper as null.
  if (pkPilot != nullptr && pkRegistry != nullptr && pkRegistry->IsMyPlayer(GetPilotGuid()) &&
      IWorld::GetCurrent() != nullptr && kServices.canAutoAddHelper && kServices.mapNo &&
      kServices.canAutoAddHelper(kServices.mapNo(), bPlayer ? pkUnit : nullptr) && kServices.createHelper) {
    kServices.createHelper();
  }
  // The null test matters: without it, having no party would match a player whose own party GUID
  // is null, and that player would be marked as a member.
  const Kt::GUID kParty = kServices.partyGuid ? kServices.partyGuid() : Kt::GUID();
  if (kParty.IsNotNull() && bPlayer && pkUnit->GetPartyGuid() == kParty && kServices.markPartyMember) {
    kServices.markPartyMember(pkUnit->GetID());
  }
  if (pkPilot != nullptr && kServices.coupleLoaded) kServices.coupleLoaded(GetPilotGuid());
}

// A missing unit gives the key -1, which still goes to the lookup; only a key of 0, a missing
// callback or a failed lookup ends here.
void QdActor::AttachEnchantLevelEffects() {
  const CUnit* pkUnit = GetUnit();
  const int32_t iKey = pkUnit != nullptr ? pkUnit->GetAbil(kLoadedAbilEnchantLevel) : -1;
  const ActorServices& kServices = ActorServices::Get();
  std::vector<std::pair<std::string, std::string>> kEffects;
  if (iKey == 0 || !kServices.enchantLevelEffects || !kServices.enchantLevelEffects(iKey, kEffects)) return;
  // The slot follows the entry's position, not the number attached: if entry 0 lacks a node name
  // and is skipped, entry 1 still goes to slot 200001. Entries past the third are ignored.
  for (size_t i = 0; i < kEffects.size() && i < 3; ++i) {
    const auto& [kEffect, kNode] = kEffects[i];
    if (kEffect.empty() || kNode.empty()) continue;
    AttachParticleWith(kEffect, kEnchantEffectSlot + static_cast<int32_t>(i), kNode, EffectOptions::Scaled(GetEffectScale()));
  }
}

// Player and pet may finish loading in either order, so both sides try: a loaded player looks for
// its pet, a loaded pet for its caller. In both cases it is the player's actor that mounts, and
// the pet's ability 815 must be non-zero.
void QdActor::RestoreRiding() {
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkRegistry == nullptr) return;
  const auto kRidable = [](const QdActor& kPet) { return kPet.GetAbil(kLoadedAbilRidable) != 0; };
  if (pkUnit->UnitType() == UT_PLAYER) {
    QdActor* pkPet = GetPetActor();
    if (pkPet != nullptr && !IsRidingPet() && kRidable(*pkPet)) MountPet();
  } else if (pkUnit->UnitType() == UT_PET) {
    // The cast leaves null when the registry has no actor for the caller or has one of another
    // kind; the pet then stays unmounted, and the caller's own loading can try again.
    auto* pkCaller = dynamic_cast<QdActor*>(pkRegistry->FindActor(pkUnit->GetCaller()));
    if (pkCaller != nullptr && !IsRidingPet() && kRidable(*this)) pkCaller->MountPet();
  }
}
