/*
 * Carries HP changes to the actor's gauge. RefreshHPGaugeBar collects facts about the actor, its
 * unit and the attacker, lets RefreshHPGauge decide on them, and passes the change on to the
 * content hook if that returns true. SetEnergyGaugeValue writes straight to the gauge without
 * those facts.
 */
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/HPGaugeRules.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kGaugeAbilHP = 101;
constexpr uint16_t kGaugeAbilMaxHP = 7003;

}  // namespace

void QdActor::RefreshHPGaugeBar(int32_t iBefore, int32_t iAfter, IActionActor* pkAttacker, bool bStore) {
  QdPilot* pkPilot = GetQdPilot();
  // The pilot's HP is stored before the gauge is refreshed, so it holds the new value even if the
  // refresh returns false.
  if (bStore && pkPilot != nullptr) pkPilot->SetAbil(kGaugeAbilHP, iAfter);
  const std::string kActor = MB(GetPilotGuid().str());
  client::OutputDebug("[QdActor::RefreshHPGaugeBar] Actor:%s Current HP : %d\n", kActor.c_str(), iAfter);
  CUnit* pkUnit = GetUnit();
  SHPRefreshFacts kFacts;
  kFacts.actor = kActor;
  kFacts.maxHP = pkUnit != nullptr ? pkUnit->GetAbil(kGaugeAbilMaxHP) : 0;
  kFacts.attacker = pkAttacker != nullptr;
  const CUnit* pkAttackerUnit = pkAttacker != nullptr ? pkAttacker->GetUnit() : nullptr;
  kFacts.attackerHasUnit = pkAttackerUnit != nullptr;
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // A non-null attacker unit implies a non-null attacker, which is why pkAttacker is used here
  // without its own check.
  kFacts.attackerMine = pkAttackerUnit != nullptr &&
                        (pkAttacker->IsUnderMyControl() || (pkRegistry != nullptr && pkRegistry->IsMySummon(pkAttackerUnit)));
  kFacts.summoned = pkUnit != nullptr && pkUnit->IsUnitType(UT_SUMMONED);
  kFacts.underMyControl = IsUnderMyControl();
  if (!RefreshHPGauge(m_pkHPGaugeBar, iBefore, iAfter, kFacts)) return;
  const ActorServices& kServices = ActorServices::Get();
  if (pkUnit != nullptr && kServices.contentHPChanged) kServices.contentHPChanged(*pkUnit, iBefore, iAfter);
}

void QdActor::SetEnergyGaugeValue(int32_t iValue) {
  if (m_pkHPGaugeBar == nullptr) return;
  const CUnit* pkUnit = GetUnit();
  // Without a unit the gauge keeps the maximum it already has.
  const int32_t iMax = pkUnit != nullptr ? pkUnit->GetAbil(kGaugeAbilMaxHP) : m_pkHPGaugeBar->GetMaxValue();
  m_pkHPGaugeBar->SetValue(iMax, iValue, iValue);
}
