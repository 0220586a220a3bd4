// The particles the worn items show at points of a skill action: when it
// starts (kind 1), when its projectile starts flying (kind 2) and at its
// event key (kind 4). They share one slot, so one shows at a time.
#include "client/actor/QdActor.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMatrix3.h"

namespace {

constexpr int32_t kProjectileKind = 2;

}  // namespace

void QdActor::AttachEquipSkillEffect(int32_t iKind, const std::string& kKeyText) {
  const auto kFound = m_kItemEffectMap.find(iKind);
  if (kFound == m_kItemEffectMap.end()) return;
  const SItemEffect& kEffect = kFound->second;
  if (!kKeyText.empty() && kKeyText != kEffect.kTexts[SItemEffect::TEXT_EVENT_KEY]) return;
  const bool bProjectile = (iKind & kProjectileKind) != 0;
  const std::string& kParticle =
      kEffect.kTexts[bProjectile ? SItemEffect::TEXT_PROJECTILE_PARTICLE : SItemEffect::TEXT_PARTICLE];
  const std::string& kNode = kEffect.kTexts[SItemEffect::TEXT_NODE];
  if (!kNode.empty()) {
    AttachParticleWith(kParticle, kEquipSkillEffectSlot, kNode, EffectOptions::Scaled(kEffect.fScale));
    return;
  }
  // At the position node's place (the origin without it), turned as the
  // actor is.
  const NiAVObject* pkAt = FindByName(kEffect.kTexts[SItemEffect::TEXT_POSITION_NODE].c_str());
  const NiPoint3 kPoint = pkAt != nullptr ? pkAt->GetWorldTranslate() : NiPoint3::ZERO;
  const NiMatrix3 kRotation = NiAVObject::GetRotate();
  const float fScale = kEffect.fScale > 0.0f ? kEffect.fScale : QdIWorldObject::GetEffectScale();
  AttachNamedParticleToPoint(kParticle, kEquipSkillEffectSlot, kPoint, fScale, &kRotation);
}

bool QdActor::AttachEquipSkillEffectTo(int32_t iKind, NiNode& kScene) const {
  const auto kFound = m_kItemEffectMap.find(iKind);
  if (kFound == m_kItemEffectMap.end()) return false;
  const SItemEffect& kEffect = kFound->second;
  const bool bProjectile = (iKind & kProjectileKind) != 0;
  const WorldObjectSeams& kSeams = worldobject::Seams();
  if (!kSeams.makeEffect) return false;
  NiPointer<NiAVObject> spParticle = kSeams.makeEffect(
      kEffect.kTexts[bProjectile ? SItemEffect::TEXT_PROJECTILE_PARTICLE : SItemEffect::TEXT_PARTICLE],
      EffectOptions::Scaled(kEffect.fScale));
  if (spParticle == nullptr) return false;
  kScene.AttachChild(spParticle);
  return true;
}

void QdActor::DetachEquipSkillEffect() {
  for (int32_t iKind : SItemEffect::kKinds) {
    const auto kFound = m_kItemEffectMap.find(iKind);
    if (kFound != m_kItemEffectMap.end() && kFound->second.bFlag) DetachFrom(kEquipSkillEffectSlot, false);
  }
}
