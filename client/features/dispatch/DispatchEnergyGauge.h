#pragma once
// The gauge over an actor as the ability reactions see it: building it for
// another kind keeps its sub kind, and a refresh reads the actor's unit
// again.
#include <cstdint>

#include "client/net/ports/IDispatchEnergyGauge.h"

class CUnit;
class QdEnergyGauge;

class DispatchEnergyGauge : public IDispatchEnergyGauge {
 public:
  void Bind(QdEnergyGauge* gauge, CUnit* unit) {
    m_pkGauge = gauge;
    m_pkUnit = unit;
  }
  QdEnergyGauge* Gauge() const { return m_pkGauge; }

  void Init(int32_t kind) override;
  void SetValues(int32_t maximum, int32_t oldValue, int32_t newValue) override;
  int32_t GetMaximum() override;
  void Refresh() override;

 private:
  QdEnergyGauge* m_pkGauge = nullptr;
  CUnit* m_pkUnit = nullptr;
};
