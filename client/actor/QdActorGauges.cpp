/*
 * Keeps one gauge for the actor in m_pkHPGaugeBar, which serves in turn as install timer, life
 * time bar or HP bar. Gauges are made and destroyed through optional hooks in ActorServices, and
 * the old one is destroyed before a new one is stored. MakeGaugeForUnit chooses the kind from the
 * unit, while DrawOverlay separately draws the objects attached to the actor.
 */
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdEntity.h"

namespace {

// An entity of this ability 3030 value shows its life time, not its HP.
constexpr int32_t kEntityShowsLifeTime = 2;

}  // namespace

void QdActor::DestroyInstallTimerGauge() {
  if (m_pkHPGaugeBar == nullptr) return;
  ActorServices& kServices = ActorServices::Get();
  // The pointer is cleared afterwards, so a second call returns at the null check and does not
  // destroy the same gauge twice.
  if (kServices.destroyGauge) kServices.destroyGauge(m_pkHPGaugeBar);
  m_pkHPGaugeBar = nullptr;
}

IEnergyGauge* QdActor::SetInstallTimerGauge(float fTime) {
  DestroyInstallTimerGauge();
  ActorServices& kServices = ActorServices::Get();
  m_pkHPGaugeBar = kServices.createInstallGauge ? kServices.createInstallGauge(fTime) : nullptr;
  return m_pkHPGaugeBar;
}

void QdActor::SetAliveTimeGauge(float fSeconds) {
  // A time of zero or less leaves the present gauge in place.
  if (fSeconds <= 0.0f) return;
  DestroyInstallTimerGauge();
  ActorServices& kServices = ActorServices::Get();
  m_pkHPGaugeBar = kServices.createAliveTimeGauge ? kServices.createAliveTimeGauge(fSeconds) : nullptr;
}

bool QdActor::ShowEntityLifeTime() {
  const auto* pkEntity = dynamic_cast<const QdEntity*>(GetUnit());
  if (pkEntity == nullptr || pkEntity->GetAbil(3030) != kEntityShowsLifeTime) return false;
  // An expired entity gets neither bar nor timer, yet true still keeps MakeGaugeForUnit from
  // giving it an HP gauge.
  if (pkEntity->IsExpired()) return true;
  // Life time is in milliseconds: 2500 gives a gauge and a delete timer of 2.5 seconds.
  const float fSeconds = static_cast<float>(pkEntity->GetLifeTime()) / 1000.0f;
  SetAliveTimeGauge(fSeconds);
  SetAutoDeleteActorTimer(fSeconds);
  return true;
}

void QdActor::MakeGaugeForUnit() {
  CUnit* pkUnit = GetUnit();
  // ShowEntityLifeTime stands last because it can set the gauge itself, and it must not run for a
  // null unit or an NPC.
  if (pkUnit == nullptr || pkUnit->UnitType() == UT_NPC || ShowEntityLifeTime()) return;
  const ActorServices& kServices = ActorServices::Get();
  if (pkUnit->UnitType() == UT_PLAYER && kServices.reapplyMark) kServices.reapplyMark(this);
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit->UnitType() == UT_SUMMONED && pkRegistry != nullptr && pkRegistry->IsMySummon(pkUnit) &&
      kServices.showSummonList) {
    kServices.showSummonList();
  }
  DestroyInstallTimerGauge();
  if (GetNameRootNode() != nullptr && kServices.createHPGauge) m_pkHPGaugeBar = kServices.createHPGauge(pkUnit);
}

void QdActor::DrawOverlay(NiRenderer* /*pkRenderer*/, NiCamera* /*pkCamera*/, float /*fFrameTime*/) {
  if (!m_bDrawable || !IsVisibleSinceUpdate() || m_bHide) return;
  // Most actors carry nothing to draw over the scene: no player or unit look-up for them.
  if (GetAttachedObjects().empty() && GetAttachedObjectsNoZTest().empty()) return;
  const auto* pkPlayer = dynamic_cast<const IActionActor*>(ActorServices::PlayerActor());
  if (m_bHalfAlpha && pkPlayer != nullptr && IsEnemy(pkPlayer)) return;
  if (const CUnit* pkUnit = GetUnit(); pkUnit != nullptr && (pkUnit->GetAbil(1002) != 0 || pkUnit->GetAbil(1003) != 0))
    return;
  ActorServices& kServices = ActorServices::Get();
  if (!kServices.cullAndDraw) return;
  auto kDraw = [&kServices](const AttachedMap& kMap, bool bSkipLate) {
    for (const auto& [iSlot, spObject] : kMap) {
      if (!spObject || (bSkipLate && kServices.isLateDraw && kServices.isLateDraw(spObject))) continue;
      // The cull flag is lifted for this one draw and set again, so the object leaves the pass
      // culled.
      spObject->SetAppCulled(false);
      kServices.cullAndDraw(spObject);
      spObject->SetAppCulled(true);
    }
  };
  kDraw(GetAttachedObjects(), true);
  kDraw(GetAttachedObjectsNoZTest(), false);
}
