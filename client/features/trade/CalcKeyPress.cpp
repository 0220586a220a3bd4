/*
 * Turns one calculator key into the next number and stores nothing: the caller passes the current
 * number, the maximum and the balance, and keeps the result. A typed digit is appended, held to
 * the maximum and then, for kinds 5, 8 and 9, to what the balance pays for.
 */
#include "client/features/trade/CalcKeyPress.h"

#include <algorithm>

#include "client/features/trade/tagCalculatorInfo.h"

namespace {

constexpr int32_t kStorePurchaseCap = 100;

// A negative maximum counts as 0, since std::clamp needs a lower bound not above the upper one.
int32_t InRange(int64_t i64Value, int32_t iMax) {
  return static_cast<int32_t>(std::clamp<int64_t>(i64Value, 0, std::max(iMax, 0)));
}

bool LimitedByBalance(int32_t iKind) { return iKind == 5 || iKind == 8 || iKind == 9; }

// How many the balance pays for; a free article is limited by the maximum
// alone. A negative price is no free article: it pays for none.
int64_t Affordable(int64_t i64Price, int64_t i64Balance, int32_t iMax) {
  if (i64Price < 0) return 0;
  if (i64Price == 0) return iMax;
  return i64Balance / i64Price;
}

int32_t MaxKey(const tagCalculatorInfo& kInfo, int32_t iValue, int32_t iMax, std::optional<int64_t> kBalance) {
  switch (kInfo.iKind) {
    case 1:
      // Kind 1 goes by this fixed cap and not by iMax: at price 30 a balance of 1000 gives 33, a
      // free article 100.
      if (!kBalance) return kStorePurchaseCap;
      return InRange(Affordable(kInfo.i64Price, *kBalance, kStorePurchaseCap), kStorePurchaseCap);
    case 2:
    case 7:
      return InRange(iMax, iMax);
    case 5:
    case 8:
    case 9:
      if (!kBalance) return iValue;
      return InRange(Affordable(kInfo.i64Price, *kBalance, iMax), iMax);
    default:
      return iValue;
  }
}

// Within what the balance pays for, the product formed wide.
int32_t WithinBalance(const tagCalculatorInfo& kInfo, int32_t iValue, int32_t iMax, std::optional<int64_t> kBalance) {
  if (!LimitedByBalance(kInfo.iKind) || !kBalance || kInfo.i64Price <= 0) return iValue;
  // At price 300 and balance 2000, typing 12 would cost 3600, so the number drops to 6.
  if (static_cast<__int128>(kInfo.i64Price) * iValue <= *kBalance) return iValue;
  return InRange(*kBalance / kInfo.i64Price, iMax);
}

}  // namespace

int32_t CalcKeyPress(const tagCalculatorInfo& kInfo, int32_t iValue, int32_t iMax, int32_t iKey,
                     std::optional<int64_t> kBalance) {
  if (iKey == kCalcKeyMax) return MaxKey(kInfo, iValue, iMax, kBalance);
  if (iKey == kCalcKeyClear) return 0;
  if (iKey == kCalcKeyBack) return iValue / 10;
  if (iKey >= 0 && iKey <= 9) {
    // Widened before the multiplication, so a long number can't overflow; 12 and key 5 under a
    // maximum of 99 give 125, held to 99.
    const int32_t iNext = InRange(static_cast<int64_t>(iValue) * 10 + iKey, iMax);
    return WithinBalance(kInfo, iNext, iMax, kBalance);
  }
  return InRange(iKey, iMax);
}
