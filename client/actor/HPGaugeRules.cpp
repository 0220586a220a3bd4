/*
 * Works out what an HP change displays over an actor. RefreshHPGauge stores the new value through
 * SetHPGaugeValue and then decides whether the gauge appears. The remaining functions compute
 * positions and numbers from their arguments alone and keep no state.
 */
#include "client/actor/HPGaugeRules.h"

#include <cstdint>

#include "client/actor/IEnergyGauge.h"
#include "client/world/objects/ClientServices.h"

bool SetHPGaugeValue(IEnergyGauge* pkGauge, int32_t iMaxHP, int32_t iBefore, int32_t iAfter) {
  if (!pkGauge || pkGauge->GetType() == 6) return false;
  if (iBefore == iAfter && pkGauge->GetMaxValue() == iMaxHP) return false;
  pkGauge->SetValue(iMaxHP, iBefore, iAfter);
  return true;
}

bool RefreshHPGauge(IEnergyGauge* pkGauge, int32_t iBefore, int32_t iAfter, const SHPRefreshFacts& kFacts) {
  // A gauge of kind 6 takes no refresh at all, a miss included.
  const bool bMiss =
      pkGauge && pkGauge->GetType() != 6 && !pkGauge->IsShowing() && iBefore == iAfter && kFacts.attacker;
  const bool bTaken = SetHPGaugeValue(pkGauge, kFacts.maxHP, iBefore, iAfter);
  if (bTaken) {
    client::OutputDebug("[QdActor::RefreshHPGaugeBar] Actor:%s iMaxHP:%d Before HP : %d New HP: %d\n",
                        kFacts.actor.c_str(), kFacts.maxHP, iBefore, iAfter);
  }
  if (!bTaken && !bMiss) return false;
  if (!pkGauge) return true;
  bool bShow = pkGauge->GetType() == 1;
  // With an attacker, only the attacker's side counts: a summoned unit hit by somebody else's unit
  // does not show its gauge here. The summoned flag decides only when there is no attacker.
  if (!bShow && kFacts.attacker) bShow = kFacts.attackerHasUnit && kFacts.attackerMine;
  if (!bShow && !kFacts.attacker) bShow = kFacts.summoned;
  if (bShow && !kFacts.underMyControl) pkGauge->Show();
  return true;
}

NiPoint3 HPGaugePosition(const NiPoint3& kNameNode, bool bNameText, const NiPoint3& kNameText) {
  if (!bNameText) return kNameNode;
  // With the name text at height 100 and the name node at 120, the gauge stands at 106.
  return kNameText + (kNameNode - kNameText) * 0.3f;
}

NiPoint3 AboveNameNode(bool bNameNode, const NiPoint3& kNameNode, const NiPoint3& kActor, float fRaise) {
  return bNameNode ? kNameNode + NiPoint3(0.0f, 0.0f, fRaise) : kActor;
}

SDamageNumber PlaceDamageNumber(int32_t iValue, bool bPlayerUnit, bool bMyActor, bool bFirstFlag) {
  SDamageNumber kNumber;
  kNumber.value = iValue;
  if (iValue < 0) {
    // The lowest value has no positive twin: it shows as the highest.
    kNumber.value = iValue == INT32_MIN ? INT32_MAX : -iValue;
    kNumber.hostile = false;
  }
  if (bPlayerUnit) kNumber.hostile = false;
  kNumber.onOtherActor = !bMyActor && !bFirstFlag;
  return kNumber;
}

EHPNumber HPChangeNumber(int32_t iOld, int32_t iNew, int32_t iChange) {
  // The sign of iChange picks the branch. A change of 50 is a Heal from 100 to 150, but
  // DamageKind3 from 0 to 50 or when the new HP is below the old.
  if (iChange > 0) return iNew >= iOld && iOld != 0 ? EHPNumber::Heal : EHPNumber::DamageKind3;
  if (iChange < 0) return EHPNumber::DamageKind0;
  return EHPNumber::None;
}
