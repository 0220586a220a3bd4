// Effects the actor attaches to itself on request: named particles, the
// weapon's attack effects, the awake-gauge and magic-selection marks, and
// the hit sound of a weapon.
#include "base/util/Random.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "client/script/values/QdAttackEffect.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/system/NiMatrix3.h"
#include "rules/skills/QdActionResult.h"

namespace {

// Slots run from 0 to 99999; FreeAttackSlot draws its start from this range and wraps inside it.
constexpr int32_t kRandomAttackSlots = 100000;
// Marks other parts of the client hang in slots of the random range.
constexpr int32_t kFixedMarkSlots[] = {8383, 8384, 8385, QdActor::kAwakeMaxSlot, 9191};
constexpr const char* kAttackMarkNode = "char_root";
constexpr float kWeaponSoundMinDistance = 80.0f;
constexpr float kWeaponSoundMaxDistance = 330.0f;

// Gives a null particle when no makeEffect service is installed, so callers test the result before
// using it.
NiPointer<NiAVObject> MakeParticle(const std::string& kName, const EffectOptions& kOptions) {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  return kSeams.makeEffect ? kSeams.makeEffect(kName, kOptions) : nullptr;
}

// A particle the actor refused goes to the deletion worker.
bool KeepIfAttached(bool bAttached, NiAVObject* pkParticle) {
  if (!bAttached) QdIWorldObject::ReleaseAttached(pkParticle, true);
  return bAttached;
}

}  // namespace

// Gathers the loose arguments into one EffectOptions with the mask at ALL, then leaves making and
// attaching to AttachParticleWith.
bool QdActor::AttachNamedParticle(const std::string& kName, int32_t iSlot, const std::string& kNode, float fScale,
                                  int32_t iLoop, int32_t iZTest, int32_t iSpare, int32_t iAutoGround,
                                  bool bUseAppAccumTime, bool bNoFollowParentRotation) {
  EffectOptions kOptions;
  kOptions.uiMask = EffectOptions::ALL;
  kOptions.fScale = fScale;
  kOptions.iLoop = iLoop;
  kOptions.iZTest = iZTest;
  kOptions.iSpare = iSpare;
  kOptions.iAutoGround = iAutoGround;
  kOptions.bUseAppAccumTime = bUseAppAccumTime;
  kOptions.bNoFollowParentRotation = bNoFollowParentRotation;
  return AttachParticleWith(kName, iSlot, kNode, kOptions);
}

// False covers two cases: no particle could be made, or the actor refused the slot or node. In the
// second case KeepIfAttached hands the particle on for release, so the caller has nothing to clean
// up.
bool QdActor::AttachParticleWith(const std::string& kName, int32_t iSlot, const std::string& kNode,
                                 const EffectOptions& kOptions) {
  NiPointer<NiAVObject> spParticle = MakeParticle(kName, kOptions);
  if (spParticle == nullptr) return false;
  return KeepIfAttached(AttachTo(iSlot, kNode.c_str(), spParticle), spParticle);
}

bool QdActor::AttachNamedParticleToPoint(const std::string& kName, int32_t iSlot, const NiPoint3& kPoint, float fScale,
                                         const NiMatrix3* pkRotation) {
  NiPointer<NiAVObject> spParticle = MakeParticle(kName, EffectOptions::Scaled(fScale));
  if (spParticle == nullptr) return false;
  // The rotation is set before attaching, so the particle is already turned when it joins the
  // actor. Without a rotation it keeps the one it was made with.
  if (pkRotation != nullptr) spParticle->SetRotate(*pkRotation);
  return KeepIfAttached(AttachToPoint(iSlot, kPoint, spParticle), spParticle);
}

// The weapon part is looked up on each call, so a change of weapon counts at once. The result is
// null without a weapon part.
const QdAttackEffect* QdActor::GetAttackEffect(const std::string& kName) const {
  const IActorItemModel* pkWeapon = GetPart(m_iWeaponEquipLimit);
  return pkWeapon != nullptr ? pkWeapon->GetAttackEffect(kName) : nullptr;
}

// Without a weapon part the ID is an empty string.
std::string QdActor::GetDamageEffectID(bool bCritical) const {
  const IActorItemModel* pkWeapon = GetPart(m_iWeaponEquipLimit);
  return pkWeapon != nullptr ? pkWeapon->GetDamageEffectID(bCritical) : std::string();
}

bool QdActor::AttachAttackEffect(const char* pcName, int32_t iSlot) {
  // This test has to come first: GetAttackEffect takes a std::string, which must not be built from
  // a null pointer.
  if (pcName == nullptr) return false;
  const QdAttackEffect* pkEffect = GetAttackEffect(pcName);
  if (pkEffect == nullptr) return false;
  // Slot 0 asks for a free slot to be chosen; another number is used as given, even if it is one
  // of the fixed marks.
  if (iSlot == 0) iSlot = FreeAttackSlot();
  // Only the entry's scale applies.
  return AttachParticleWith(pkEffect->kEffectName, iSlot, pkEffect->kNodeName, EffectOptions::Scaled(pkEffect->fScale));
}

int32_t QdActor::FreeAttackSlot() const {
  // From a random slot on, the first that neither a mark nor a live effect
  // holds: a random effect never takes the place of another.
  const int32_t iStart = Kt::RandomBelow(kRandomAttackSlots);
  for (int32_t i = 0; i < kRandomAttackSlots; ++i) {
    // The search wraps at the end of the range: from a start of 99999 the next slot tried is
    // 100000 % 100000 = 0.
    const int32_t iSlot = (iStart + i) % kRandomAttackSlots;
    bool bFixed = false;
    for (int32_t iMark : kFixedMarkSlots) bFixed = bFixed || iMark == iSlot;
    // A start of 8383 also moves past 8384 and 8385, since all three are marks.
    if (!bFixed && !IsAttachParticleSlot(iSlot)) return iSlot;
  }
  // Reached only when each slot of the range is a mark or held; the random start is then handed
  // out as it is.
  return iStart;
}

// The particle's result is not looked at, so the sound is asked for even if the mark could not be
// attached.
void QdActor::AttachAwakeMaxEffect() {
  AttachNamedParticle("ef_awake_point_max", kAwakeMaxSlot, kAttackMarkNode, QdIWorldObject::GetEffectScale());
  AttachToSound(0, "Com_awaketime", 0.0f, 80.0f, 180.0f);
}

// On and off meet only through kMagicSelectSlot: the mark is taken down by its slot, so both
// branches must name the same one.
void QdActor::SetMagicSelectEffect(bool bOn) {
  if (bOn) {
    AttachNamedParticle("eff_magic_select00", kMagicSelectSlot, kAttackMarkNode, QdIWorldObject::GetEffectScale());
  } else {
    DetachFrom(kMagicSelectSlot, false);
  }
}

// The attacker decides which sound is chosen, through weapon type and item number, but it is
// played at this actor. Without an attacker or either sound service nothing happens.
void QdActor::PlayWeaponSound(int32_t iKind, const QdActor* pkAttacker, const std::string& kText, float fVolume,
                              const QdActionResult* pkResult) {
  const ActorServices& kServices = ActorServices::Get();
  if (pkAttacker == nullptr || !kServices.weaponSound || !kServices.playSoundAt) return;
  const std::string kSound =
      kServices.weaponSound(iKind, pkAttacker->GetEquippedWeaponType(), kText, pkAttacker->GetWeaponItemNo());
  NiPoint3 kOffset;
  // The offset runs from the actor's origin to the volume named by the result. Without a result a
  // null offset is passed on.
  if (pkResult != nullptr) kOffset = GetABVShapeWorldPos(pkResult->GetABVIndex()) - GetWorldTranslate();
  kServices.playSoundAt(kSound, fVolume, kWeaponSoundMinDistance, kWeaponSoundMaxDistance, this,
                        pkResult != nullptr ? &kOffset : nullptr);
}
