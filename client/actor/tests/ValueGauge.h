#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/IEnergyGauge.h"

// A gauge of a kind that writes the values it takes and whether it was
// shown; it keeps the maximum of its last value.
class ValueGauge : public IEnergyGauge {
 public:
  explicit ValueGauge(int32_t kind) : m_iKind(kind) {}
  int32_t GetType() const override { return m_iKind; }
  int32_t GetMaxValue() const override { return m_iMax; }
  void SetValue(int32_t max, int32_t before, int32_t after) override {
    m_iMax = max;
    calls.push_back("value " + std::to_string(max) + " " + std::to_string(before) + ">" + std::to_string(after));
  }
  void Show() override { calls.push_back("show"); }
  bool IsShowing() const override { return false; }
  void UpdatePosition(const NiPoint3&, NiCamera*) override {}
  void SetDrawAllowed(bool) override {}

  std::vector<std::string> calls;

 private:
  int32_t m_iKind;
  int32_t m_iMax = 0;
};
