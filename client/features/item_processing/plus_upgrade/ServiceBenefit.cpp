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
  // Single precision, as the server prices it: a double product can fall
  // one below the server's price.
  const float fRate = std::clamp(static_cast<float>(Hook()(uKind, iLevel)), 0.0f, 100.0f);
  if (fRate == 0.0f) return iAmount;
  return static_cast<int64_t>(static_cast<float>(iAmount) * (100.0f - fRate) / 100.0f);
}

}  // namespace ServiceBenefit

NEUTRAL_HOOK(ServiceBenefit, SetRate, [] { return static_cast<bool>(ServiceBenefit::Hook()); });
