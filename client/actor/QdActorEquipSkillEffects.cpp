// The particles the worn items show at points of time of a skill action:
// when it starts, when its projectile starts flying and at its event key.
// They share one slot, so one shows at a time.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMatrix3.h"

namespace {

// The actor as the particle table attaches to it: through the actor's
// script wrapper, as the scripts attach particles.
class ActorPOTHands : public QdPOTParticleActor {
 public:
  explicit ActorPOTHands(QdActor& kActor) : m_kActor(kActor) {}

  void AttachParticleS(int32_t iSlot, const std::string& kNode, const std::string& kParticleID,
                       float fScale) override {
    if (const auto& kAttach = ActorServices::Get().attachParticleAtNode) kAttach(m_kActor, iSlot, kNode, kParticleID, fScale);
  }
  void AttachParticleToPointWithRotate(int32_t iSlot, const NiPoint3& kPosition, const NiMatrix3& kRotation,
                                       const std::string& kParticleID, float fScale) override {
    if (const auto& kAttach = ActorServices::Get().attachParticleAtPoint)
      kAttach(m_kActor, iSlot, kPosition, kRotation, kParticleID, fScale);
  }
  NiPoint3 GetNodeWorldPosition(const std::string& kNode) const override {
    const NiAVObject* pkAt = m_kActor.FindByName(kNode.c_str());
    return pkAt != nullptr ? pkAt->GetWorldTranslate() : NiPoint3::ZERO;
  }
  NiMatrix3 GetRotation() const override { return m_kActor.NiAVObject::GetRotate(); }
  void DetachFrom(int32_t iSlot) override { m_kActor.DetachFrom(iSlot, false); }

 private:
  QdActor& m_kActor;
};

}  // namespace

void QdActor::AttachEquipSkillEffect(int32_t iKind, const std::string& kKeyText) {
  ActorPOTHands kHands(*this);
  m_kPOTParticles.AttachPOTParticleToActor(iKind, kHands, kKeyText);
}

bool QdActor::AttachEquipSkillEffectTo(int32_t iKind, NiNode& kScene) const {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  if (!kSeams.makeEffect) return false;
  return m_kPOTParticles.AttachPOTParticleToProjectile(
      iKind, kScene, [&kSeams](const std::string& kParticleID, float fScale) -> NiPointer<NiAVObject> {
        return kSeams.makeEffect(kParticleID, EffectOptions::Scaled(fScale));
      });
}

void QdActor::DetachEquipSkillEffect() {
  ActorPOTHands kHands(*this);
  m_kPOTParticles.DetachPOTParticles(kHands);
}
