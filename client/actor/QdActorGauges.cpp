#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"

void QdActor::DestroyInstallTimerGauge() {
  if (m_pkHPGaugeBar == nullptr) return;
  ActorServices& kServices = ActorServices::Get();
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
  if (fSeconds <= 0.0f) return;
  DestroyInstallTimerGauge();
  ActorServices& kServices = ActorServices::Get();
  m_pkHPGaugeBar = kServices.createAliveTimeGauge ? kServices.createAliveTimeGauge(fSeconds) : nullptr;
}
