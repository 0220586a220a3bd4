/*
 * Passes calls to the bound gauge, which must not be null; Init reads the current sub kind first
 * and hands it back with the new kind.
 */
#include "client/features/dispatch/DispatchEnergyGauge.h"

#include "client/ui/QdEnergyGauge.h"

void DispatchEnergyGauge::Init(int32_t kind) { m_pkGauge->Init(kind, m_pkGauge->GetSubKind()); }

void DispatchEnergyGauge::SetValues(int32_t maximum, int32_t oldValue, int32_t newValue) {
  m_pkGauge->SetValue(maximum, oldValue, newValue);
}

int32_t DispatchEnergyGauge::GetMaximum() { return m_pkGauge->GetMaximum(); }

void DispatchEnergyGauge::Refresh() { m_pkGauge->Refresh(m_pkUnit); }
