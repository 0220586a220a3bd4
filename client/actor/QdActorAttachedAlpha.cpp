// Effects attached to a character: a riding player's go to his pet, and
// those marked to follow the character's alpha fade with it.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

// The body scale switch and the scale in ten-thousandths; the skill switch
// that makes effects run at the unit's action speed, and that speed.
constexpr uint16_t kBodyScaleOnAbil = 3370;
constexpr uint16_t kBodyScaleAbil = 3045;
constexpr uint16_t kSpeedFollowsAbil = 531;
constexpr uint16_t kActionSpeedAbil = 7113;
constexpr float kUnscaled = 10000.0f;

// The actor that carries a player's effects: the pet he rides, else himself.
QdActor& EffectCarrier(const QdActor& kActor) {
  QdActor* pkMount = kActor.GetMountActor();
  const CUnit* pkUnit = kActor.GetUnit();
  const bool bCarried = pkMount != nullptr && pkUnit != nullptr && pkUnit->UnitType() == UT_PLAYER;
  return bCarried ? *pkMount : const_cast<QdActor&>(kActor);
}

// Where the slot of the actor's effect hangs: on the pet that carries his
// effects when it holds the slot, else on him.
QdActor& SlotHolder(const QdActor& kActor, int32_t iSlot) {
  QdActor& kCarrier = EffectCarrier(kActor);
  return kCarrier.IsSlotHeld(iSlot) ? kCarrier : const_cast<QdActor&>(kActor);
}

}  // namespace

bool QdActor::AttachTo(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject) {
  ActorServices& kServices = ActorServices::Get();
  if (pkObject == nullptr || !kServices.isEffectParticle || !kServices.isEffectParticle(pkObject)) return false;
  return AttachEffect(iSlot, pcTargetName, pkObject);
}

bool QdActor::AttachEffect(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject) {
  if (pkObject == nullptr) return false;
  ActorServices& kServices = ActorServices::Get();
  FitParticleToBody(pkObject);
  QdActor& kCarrier = EffectCarrier(*this);
  if (!kCarrier.QdIWorldObject::AttachTo(iSlot, pcTargetName, pkObject)) return false;
  if (kServices.followsCharacterAlpha && kServices.followsCharacterAlpha(pkObject)) {
    kCarrier.AttachAlphaProperty(pkObject);
    pkObject->UpdateProperties();
    kCarrier.SetGeometryFlagRecursive(false);
  }
  return true;
}

void QdActor::FitParticleToBody(NiAVObject* pkParticle) {
  const CUnit* pkUnit = GetUnit();
  if (GetPilot() == nullptr || pkUnit == nullptr) return;
  ActorServices& kServices = ActorServices::Get();
  // A body scaled by an ability keeps its effects at their drawn size.
  const int32_t iBodyScale = pkUnit->GetAbil(kBodyScaleAbil);
  if (pkUnit->GetAbil(kBodyScaleOnAbil) >= 1 && iBodyScale >= 1 && iBodyScale != kUnscaled && kServices.scaleParticle) {
    kServices.scaleParticle(pkParticle, pkParticle->GetScale() / (static_cast<float>(iBodyScale) / kUnscaled));
  }
  const CSkillDef* pkSkill = m_pkAction != nullptr ? m_pkAction->GetSkillDef() : nullptr;
  if (pkSkill != nullptr && pkSkill->GetAbil(kSpeedFollowsAbil) > 0 && kServices.setParticleFrequency) {
    kServices.setParticleFrequency(pkParticle, static_cast<float>(pkUnit->GetAbil(kActionSpeedAbil)) / kUnscaled);
  }
}

bool QdActor::DetachFrom(int32_t iSlot, bool bDefaultDelete) {
  return SlotHolder(*this, iSlot).QdIWorldObject::DetachFrom(iSlot, bDefaultDelete);
}

NiAVObject* QdActor::FindAttachedByTextKey(const std::string& kText) const {
  const QdActor& kCarrier = EffectCarrier(*this);
  NiAVObject* pkFound = &kCarrier != this ? kCarrier.QdIWorldObject::FindAttachedByTextKey(kText) : nullptr;
  return pkFound != nullptr ? pkFound : QdIWorldObject::FindAttachedByTextKey(kText);
}

bool QdActor::IsAttachParticleSlot(int32_t iSlot) const { return SlotHolder(*this, iSlot).IsSlotHeld(iSlot); }

void QdActor::OnDetachingObject(NiAVObject* pkObject) {
  DetachAlphaProperty(pkObject);
  pkObject->UpdateProperties();
  SetGeometryFlagRecursive(false);
}
