#pragma once
// The decimal digits of a double as the Visual C++ 2005/2008 runtime's
// printf family and _gcvt_s use them: at most 17 significant digits (further
// digits are zeros), rounded half up on that digit string, exponents with at
// least three digits. Infinity and NaN keep the runtime's digit texts "1#INF",
// "1#QNAN", "1#SNAN" and "1#IND" (the default NaN), which is why a too short
// precision shows them cut or even "rounded" ("1.#J" for "%.2f" of infinity).
//
// The 17 digits are correctly rounded; the runtime's own conversion can differ
// from them in the last digit for rare values.
#include <string>

namespace crt {

// Digits with the decimal point after `point` of them: 0.d1d2... x 10^point.
struct RoundedDigits {
  std::string digits;
  int point;
};

class FloatDigits {
 public:
  explicit FloatDigits(double value);

  bool negative() const { return negative_; }
  // Decimal point position before any rounding.
  int point() const { return point_; }

  // The first `count` digits (zeros after the 17th), rounded half up on the
  // next one; no rounding when `count` is negative. A carry out of the first
  // digit adds a leading 1 and moves the point one place right.
  RoundedDigits Round(int count) const;

  // Fixed form with `decimals` digits after the point ("%.*f"), no sign.
  std::string Fixed(int decimals) const;
  // Exponent form with `decimals` digits after the point ("%.*e"), no sign.
  std::string Exponent(int decimals, bool upper) const;
  // "%.*g": `precision` significant digits; without `alternate` ('#') the
  // trailing zeros and a bare point are removed.
  std::string General(int precision, bool upper, bool alternate) const;

 private:
  bool negative_ = false;
  int point_ = 0;
  std::string digits_;
};

// Removes the trailing zeros of a number text's fraction (before any
// exponent), and the point too when nothing follows it and not `keepPoint`.
void TrimZeros(std::string& text, bool keepPoint);

}  // namespace crt
