#pragma once
// The premium kind that applies effects: the positive values of value types
// 10 to 19, in arrival order.
#include <cstdint>
#include <vector>

#include "rules/premium/SPremiumServiceType.h"

class S_PST_ApplyEffect : public SPremiumServiceType {
 public:
  static constexpr int32_t kTypeId = 14;

  void SetValue(int32_t valueType, int32_t value) override {
    if (valueType >= 10 && valueType <= 19 && value > 0) Effects.push_back(value);
  }
  std::shared_ptr<SPremiumServiceType> Clone() const override { return std::make_shared<S_PST_ApplyEffect>(*this); }

  std::vector<int32_t> Effects;
};
