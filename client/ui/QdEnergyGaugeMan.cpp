/*
 * Owns the gauges in one list and picks the class of each new one. The create calls hand out plain
 * pointers, which stay valid until DestroyGauge or DestroyAll removes the gauge. Update and Draw
 * walk the same list.
 */
#include "client/ui/QdEnergyGaugeMan.h"

#include <new>

#include "client/ui/QdAliveTimeGauge.h"
#include "client/ui/QdEnergyGaugeBig.h"
#include "client/ui/QdInstallTimerGauge.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"

namespace {

bool NeedsBossBar(CUnit& kUnit) {
  const int32_t iBossKind = kUnit.GetAbil(4007);
  // Kinds 3 and 4 count only for monsters, while a nonzero ability 4008 is enough for a unit of
  // another type too.
  return ((iBossKind == 3 || iBossKind == 4) && (kUnit.UnitType() & UT_MONSTER)) || kUnit.GetAbil(4008) != 0;
}

}  // namespace

QdEnergyGaugeMan& QdEnergyGaugeMan::Instance() {
  static QdEnergyGaugeMan s_kInstance;
  return s_kInstance;
}

// Defined here because the header only declares QdEnergyGauge, and unique_ptr needs the full type
// to delete it.
QdEnergyGaugeMan::~QdEnergyGaugeMan() = default;

QdEnergyGauge* QdEnergyGaugeMan::Keep(std::unique_ptr<QdEnergyGauge> spGauge) {
  m_kGauges.push_back(std::move(spGauge));
  return m_kGauges.back().get();
}

QdEnergyGauge* QdEnergyGaugeMan::CreateGauge(CUnit* pkUnit) {
  if (!pkUnit || pkUnit->GetAbil(NO_GAUGE_ABIL) > 0) return nullptr;
  IWorld* pkWorld = IWorld::GetCurrent();
  // The test is on one bit: attribute 3 contains bit 2 and gives the plain gauge, 0x8001 does not.
  // Without a world the boss bar stays possible.
  const bool bPlainGround = pkWorld && (pkWorld->GetAttr() & 2);
  if (!bPlainGround && NeedsBossBar(*pkUnit)) return Keep(std::make_unique<QdEnergyGaugeBig>(pkUnit));
  return Keep(std::make_unique<QdEnergyGauge>(pkUnit));
}

QdEnergyGauge* QdEnergyGaugeMan::KeepTimer(QdEnergyGauge* pkGauge, const char* pcCaller, int iLine) {
  // A timer gauge that cannot be allocated costs only its display.
  if (pkGauge == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) pkNewGauge\n", pcCaller, iLine);
    return nullptr;
  }
  // Ownership passes to the list here, so the caller must not delete the gauge.
  return Keep(std::unique_ptr<QdEnergyGauge>(pkGauge));
}

QdEnergyGauge* QdEnergyGaugeMan::CreateAliveTimeNewGauge(float fSeconds) {
  return KeepTimer(new (std::nothrow) QdAliveTimeGauge(fSeconds), "QdEnergyGaugeMan::CreateAliveTimeNewGauge",
                   __LINE__);
}

QdEnergyGauge* QdEnergyGaugeMan::CreateInstallNewGauge(float fSeconds) {
  return KeepTimer(new (std::nothrow) QdInstallTimerGauge(fSeconds), "QdEnergyGaugeMan::CreateInstallNewGauge",
                   __LINE__);
}

void QdEnergyGaugeMan::DestroyGauge(const IEnergyGauge* pkGauge) {
  if (!pkGauge) return;
  for (auto kIt = m_kGauges.begin(); kIt != m_kGauges.end(); ++kIt) {
    // The cast gives both sides the same base type, so the addresses can be compared.
    if (static_cast<const IEnergyGauge*>(kIt->get()) != pkGauge) continue;
    // Erasing deletes the gauge and invalidates the iterator, hence the return right after it.
    m_kGauges.erase(kIt);
    return;
  }
  NiLogger(16, "QdEnergyGaugeMan::DestroyGauge() Not Found Requested Gauge Object\n");
}

void QdEnergyGaugeMan::DestroyAll() { m_kGauges.clear(); }

void QdEnergyGaugeMan::Update(float fTime, float fFrameTime) {
  // A gauge must not have itself destroyed from its own Update, as that would erase the element
  // this loop stands on.
  for (auto& spGauge : m_kGauges) spGauge->Update(fTime, fFrameTime);
}

void QdEnergyGaugeMan::Draw(QdRenderer* pkRenderer) {
  for (auto& spGauge : m_kGauges) spGauge->Draw(pkRenderer);
}
