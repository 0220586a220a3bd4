#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"

#include <algorithm>
#include <utility>

#include "base/util/NeutralRegistry.h"

namespace ServiceBenefit {

namespace {

RateHook& Hook() {
  static RateHook s_kHook;
  return s_kHook;
}

}  // namespace

void SetRate(RateHook kHook) { Hook() = std::move(kHook); }

int64_t Discounted(int64_t iAmount, uint32_t uKind, int32_t iLevel) {
  if (!Hook()) return iAmount;
  const double fRate = std::clamp(Hook()(uKind, iLevel), 0.0, 100.0);
  if (fRate == 0.0) return iAmount;
  return static_cast<int64_t>(static_cast<double>(iAmount) * (100.0 - fRate) / 100.0);
}

}  // namespace ServiceBenefit

NEUTRAL_HOOK(ServiceBenefit, SetRate, [] { return static_cast<bool>(ServiceBenefit::Hook()); });
