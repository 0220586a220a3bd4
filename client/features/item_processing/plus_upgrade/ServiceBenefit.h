#pragma once
// The benefit a house servant grants on a service where the player stands:
// a percentage off the price of plus upgrades, rarity upgrades and repairs.
// Set by the housing; no benefit while unset.
#include <cstdint>
#include <functional>

namespace ServiceBenefit {

// Percent off for a service kind at a level; 0 where no servant offers it.
using RateHook = std::function<double(uint32_t uKind, int32_t iLevel)>;
void SetRate(RateHook kHook);

// The amount less the benefit, in single precision and truncated toward
// zero; a benefit outside
// 0 to 100 percent is held to that range, so an amount never grows or
// turns negative.
int64_t Discounted(int64_t iAmount, uint32_t uKind, int32_t iLevel);

}  // namespace ServiceBenefit
