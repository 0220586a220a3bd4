/*
 * Turns three coin texts into one amount, with a strict and a lenient reading of each text. Both
 * readings feed Shift, which folds in one coin at a time; a coin without a value leaves the whole
 * amount without one.
 */
#include "client/features/trade/CoinAmount.h"

#include "platform/crt/Integer.h"

std::optional<int64_t> DecimalAmount(const std::wstring& kText) {
  int64_t i64Value = 0;
  for (wchar_t ch : kText) {
    if (ch < L'0' || ch > L'9') return std::nullopt;
    // Each step is checked before its result is used: 9223372036854775807 still passes, while a
    // last digit of 8 overflows in the addition.
    if (__builtin_mul_overflow(i64Value, 10, &i64Value) || __builtin_add_overflow(i64Value, ch - L'0', &i64Value)) {
      return std::nullopt;
    }
  }
  return i64Value;
}

namespace {

// total x 100 + part, unless it leaves 64 bits.
std::optional<int64_t> Shift(std::optional<int64_t> kTotal, std::optional<int64_t> kPart) {
  int64_t i64Value = 0;
  if (!kTotal || !kPart || __builtin_mul_overflow(*kTotal, 100, &i64Value) ||
      __builtin_add_overflow(i64Value, *kPart, &i64Value)) {
    return std::nullopt;
  }
  return i64Value;
}

// The runtime's reading of one coin, none when it is negative.
std::optional<int64_t> TypedCoin(const std::wstring& kText) {
  const int64_t i64Value = crt::_wtoi64(kText.c_str());
  if (i64Value < 0) return std::nullopt;
  return i64Value;
}

}  // namespace

std::optional<int64_t> CoinAmount(const std::wstring& kGold, const std::wstring& kSilver, const std::wstring& kCopper) {
  // For 2 gold, 5 silver and 7 copper the inner step gives 205 and the outer one 20507. Silver or
  // copper above 99 is not refused but carries over: 150 silver equals 1 gold 50 silver.
  return Shift(Shift(DecimalAmount(kGold), DecimalAmount(kSilver)), DecimalAmount(kCopper));
}

std::optional<int64_t> TypedCoinAmount(const std::wstring& kGold, const std::wstring& kSilver,
                                       const std::wstring& kCopper) {
  return Shift(Shift(TypedCoin(kGold), TypedCoin(kSilver)), TypedCoin(kCopper));
}
