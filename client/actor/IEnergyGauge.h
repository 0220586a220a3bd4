#pragma once
// What an actor asks of the gauge over it (HP, install timer or alive
// time). The gauge classes implement it.
#include <cstdint>

class CUnit;
class NiCamera;
class NiPoint3;

class IEnergyGauge {
 public:
  virtual ~IEnergyGauge() = default;
  // The gauge kind: 1 shows on every change, 6 takes no HP at all.
  virtual int32_t GetType() const = 0;
  // The maximum of the last SetValue.
  virtual int32_t GetMaxValue() const = 0;
  // Stores the maximum and moves from the value before to the one after.
  virtual void SetValue(int32_t iMax, int32_t iBefore, int32_t iAfter) = 0;
  // Shows the gauge for its display time from now.
  virtual void Show() = 0;
  virtual bool IsShowing() const = 0;
  // Places the gauge over the world point for the camera.
  virtual void UpdatePosition(const NiPoint3& /*kPoint*/, NiCamera* /*pkCamera*/) {}
  // The per-frame switch the actor's drawing sets: off for an enemy.
  virtual void SetDrawAllowed(bool /*bAllowed*/) {}
  // Reads the unit again when the actor's pilot is handed over (the boss
  // bar's name, class and HP); other gauges keep what they show.
  virtual void Refresh(CUnit* /*pkUnit*/) {}
};
