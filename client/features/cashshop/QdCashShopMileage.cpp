/*
 * Works out bonus mileage as the sum of two steps, each taken from the purchase total plus the
 * player's ability 50. Abilities 51 and 52 are the bases of the steps, and the scripts supply
 * their normalisers and amplifiers. Both steps start from the full sum, not from what the other
 * leaves over.
 */
#include "client/features/cashshop/QdCashShopMileage.h"

#include <algorithm>
#include <limits>

#include "client/app/ServiceRegionOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/script/ScriptCall.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kMileageRegions[] = {2, 3, 4, 7, 8, 9, 13, 15, 16, 63};

// ((total - base) / normaliser) x amplifier.
int64_t BonusStep(int64_t i64Total, int64_t i64Base, int64_t i64Normaliser, int64_t i64Amplifier) {
  int64_t i64Over = 0;
  if (i64Normaliser == 0 || __builtin_sub_overflow(i64Total, i64Base, &i64Over)) return 0;
  // The lowest 64-bit value divided by -1 has no 64-bit result, so it is caught before the
  // division.
  if (i64Normaliser == -1 && i64Over == std::numeric_limits<int64_t>::min()) return 0;
  int64_t i64Step = 0;
  // The division drops the remainder before multiplying: (2500 - 300) / 1000 gives 2, and an
  // amplifier of 50 makes 100, not 110.
  return __builtin_mul_overflow(i64Over / i64Normaliser, i64Amplifier, &i64Step) ? 0 : i64Step;
}

}  // namespace

bool QdCashShopMileage::IsMileageRegion() {
  const int32_t iRegion = CurrentServiceRegion();
  return std::find(std::begin(kMileageRegions), std::end(kMileageRegions), iRegion) != std::end(kMileageRegions);
}

int64_t QdCashShopMileage::CalcBonusMileage(int64_t i64Total) {
  const CUnit* pkPlayer = IsMileageRegion() ? LocalPlayerUnit() : nullptr;
  if (pkPlayer == nullptr) return 0;
  int64_t i64Sum = 0;
  if (__builtin_add_overflow(i64Total, pkPlayer->GetAbil64(50), &i64Sum)) return 0;
  const int64_t i64Normaliser100 = CallScriptInt("Milage_100Nomalizer");
  const int64_t i64Amplifier100 = CallScriptInt("Milage_100UnitAmp");
  const int64_t i64Normaliser1000 = CallScriptInt("Milage_1000Nomalizer");
  const int64_t i64Amplifier1000 = CallScriptInt("Milage_1000UnitAmp");
  int64_t i64Bonus = 0;
  const bool bOverflow = __builtin_add_overflow(
      BonusStep(i64Sum, pkPlayer->GetAbil64(51), i64Normaliser100, i64Amplifier100),
      BonusStep(i64Sum, pkPlayer->GetAbil64(52), i64Normaliser1000, i64Amplifier1000), &i64Bonus);
  return bOverflow ? 0 : i64Bonus;
}
