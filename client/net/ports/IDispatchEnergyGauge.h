/*
 * Abstract gauge that a case gets from IDispatchActor::GetEnergyGauge, after checking for null, to
 * set and redraw.
 */
#pragma once
// An actor's energy gauge.
#include <cstdint>

class IDispatchEnergyGauge {
 public:
  virtual ~IDispatchEnergyGauge() = default;

  virtual void Init(int32_t kind) = 0;
  virtual void SetValues(int32_t maximum, int32_t oldValue, int32_t newValue) = 0;
  virtual int32_t GetMaximum() = 0;
  virtual void Refresh() = 0;
};
