/*
 * Shows floating numbers over an actor and follows changes of its HP and MP. AbilChanged compares
 * the value the pilot still holds with the new one, so it has to run before the pilot takes the
 * new value; from that it picks the number, moves the HP gauge and adds the death effect. The Show
 * methods ask WorldNumbers for the display and do nothing when there is none.
 */
#include "base/text/GUID.h"
#include "base/util/Saturate.h"
#include "client/actor/ActorServices.h"
#include "client/actor/HPGaugeRules.h"
#include "client/actor/IActorNumbers.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/scene/NiNode.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kNumberAbilHP = 101;
constexpr uint16_t kNumberAbilMP = 105;
constexpr float kHPHealRaise = 20.0f;
constexpr float kMPHealRaise = 10.0f;
constexpr float kCountRaise = 25.0f;

IActorNumbers* WorldNumbers() {
  const ActorServices& kServices = ActorServices::Get();
  return kServices.numbers ? kServices.numbers() : nullptr;
}

}  // namespace

void QdActor::ShowDamageNum(const NiPoint3&, const NiPoint3& kTo, int32_t iValue, bool bMine, bool bCritical,
                            int32_t iKind, int32_t iRelation, int32_t iMark) {
  IActorNumbers* pkNumbers = WorldNumbers();
  if (pkNumbers == nullptr) return;
  const SDamageNumber kNumber = PlaceDamageNumber(iValue, IsUnitType(UT_PLAYER), IsMyActor(), bMine);
  // PlaceDamageNumber settles both the side and the value to show. Only the other-actor call takes
  // the kind; the own-side call takes the hostile flag in its place.
  if (kNumber.onOtherActor) {
    pkNumbers->OtherActorDamage(kNumber.value, kTo, bMine, bCritical, iKind, iRelation, iMark);
  } else {
    pkNumbers->OwnSideDamage(kNumber.value, kTo, kNumber.hostile, bMine, bCritical, iRelation, iMark);
  }
}

void QdActor::AbilChanged(const Kt::GUID& kCaster, uint16_t wType, int32_t iNewValue, int32_t iChange) {
  if (wType != kNumberAbilHP && wType != kNumberAbilMP) return;
  QdPilot* pkPilot = GetQdPilot();
  // Without a pilot the old value counts as 0.
  const int32_t iOld = pkPilot != nullptr ? pkPilot->GetAbil(wType) : 0;
  if (wType == kNumberAbilMP) {
    // MP from 50 to 80 with a change of 30 shows 30; a drop, or a rise from 0, shows nothing. The
    // return keeps MP away from the gauge and the death effect.
    if (iNewValue >= iOld && iOld != 0) ShowHealNum(iChange, false);
    return;
  }
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // With a known caster the gauge first moves by the reported change: 100 with -30 gives 70. The
  // sum is made in 64 bits, so it cannot overflow before it is held to the range.
  if (IActionActor* pkCaster = pkRegistry != nullptr ? pkRegistry->FindActor(kCaster) : nullptr) {
    // The packet's change is outside input: held to the range, not wrapped.
    RefreshHPGaugeBar(iOld, Kt::SaturateToInt32(static_cast<int64_t>(iOld) + iChange), pkCaster, false);
  }
  const NiPoint3 kPos = GetPos();
  // The two damage cases differ only in the kind they pass, 3 or 0.
  switch (HPChangeNumber(iOld, iNewValue, iChange)) {
    case EHPNumber::Heal:
      ShowHealNum(iChange, true);
      break;
    case EHPNumber::DamageKind3:
      ShowDamageNum(kPos, kPos, iChange, false, false, 3, 0, 0);
      break;
    case EHPNumber::DamageKind0:
      ShowDamageNum(kPos, kPos, iChange, false, false, 0, 0, 0);
      break;
    case EHPNumber::None:
      break;
  }
  // The second refresh carries the new value itself and no caster, so the gauge ends on iNewValue
  // even where old value plus change differs from it.
  RefreshHPGaugeBar(iOld, iNewValue, nullptr, false);
  if (iNewValue <= 0) AddEffect(kEffectDie, 0, 0.0f, Kt::GUID(), 0, 0, false, nullptr);
}

NiPoint3 QdActor::AboveName(float fRaise) const {
  const NiNode* pkNameNode = GetNameRootNode();
  // Without a name node a default point goes along, and the flag in the call below says that it is
  // no real position; the actor's own position is passed as well.
  const NiPoint3 kNode = pkNameNode != nullptr ? pkNameNode->GetWorldTranslate() : NiPoint3();
  return AboveNameNode(pkNameNode != nullptr, kNode, GetPos(), fRaise);
}

void QdActor::ShowHealNum(int32_t iValue, bool bHP) {
  IActorNumbers* pkNumbers = WorldNumbers();
  // A heal of 0 shows nothing.
  if (pkNumbers == nullptr || iValue == 0) return;
  pkNumbers->Heal(iValue, AboveName(bHP ? kHPHealRaise : kMPHealRaise), bHP);
}

void QdActor::ShowCountNum(int32_t iValue) {
  IActorNumbers* pkNumbers = WorldNumbers();
  // Unlike a heal, a count of 0 is shown; only negative ones are dropped.
  if (pkNumbers == nullptr || iValue < 0) return;
  pkNumbers->Count(iValue, AboveName(kCountRaise));
}

void QdActor::ShowSimpleText(const NiPoint3& kPosition, int32_t iPicture) {
  if (IActorNumbers* pkNumbers = WorldNumbers()) pkNumbers->SimpleText(iPicture, kPosition);
}
