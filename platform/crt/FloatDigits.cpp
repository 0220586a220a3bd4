/*
 * Turns a double into a digit string and a point position once, then lays that string out in
 * fixed, exponent or general form. Each form first asks Round for the digits it will show and
 * passes the result to a layout helper, which fills positions outside the string with zeros.
 * Infinity and NaN travel the same path as ordinary digits. The layouts leave out the sign, so
 * callers add it from negative().
 */
#include "platform/crt/FloatDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace crt {
namespace {

constexpr int kSignificantDigits = 17;

const char* NanDigits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const uint64_t quietBit = uint64_t{1} << 51;
  const uint64_t payload = bits & (quietBit - 1);
  if ((bits & quietBit) == 0) return "1#SNAN";
  // The NaN the FPU makes for an invalid operation: sign set, no payload.
  if (std::signbit(value) && payload == 0) return "1#IND";
  return "1#QNAN";
}

// Positions before the first digit or after the last read as zero, which gives small values their
// leading zeros and long precisions their tail.
char DigitAt(const RoundedDigits& rounded, int index) {
  if (index < 0 || index >= static_cast<int>(rounded.digits.size())) return '0';
  return rounded.digits[index];
}

std::string LayoutFixed(const RoundedDigits& rounded, int decimals) {
  std::string text;
  if (rounded.point > 0) {
    for (int i = 0; i < rounded.point; ++i) text += DigitAt(rounded, i);
  } else {
    text = "0";
  }
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(rounded, rounded.point + i);
  }
  return text;
}

std::string LayoutExponent(const RoundedDigits& rounded, int decimals, bool upper) {
  // Needs at least one rounded digit. After a carry there is one digit more than asked for, and it
  // is not printed: 9.96 with one decimal rounds to "100" and shows "1.0e+001".
  std::string text(1, DigitAt(rounded, 0));
  if (decimals > 0) {
    text += '.';
    for (int i = 1; i <= decimals; ++i) text += DigitAt(rounded, i);
  }
  const int exponent = rounded.digits[0] == '0' ? 0 : rounded.point - 1;
  text += upper ? 'E' : 'e';
  text += exponent < 0 ? '-' : '+';
  const std::string number = std::to_string(std::abs(exponent));
  text.append(number.size() < 3 ? 3 - number.size() : 0, '0');
  return text + number;
}

}  // namespace

// signbit also sees the sign of negative zero and of a NaN, which a comparison with 0 would miss.
FloatDigits::FloatDigits(double value) : negative_(std::signbit(value)) {
  if (std::isinf(value)) {
    digits_ = "1#INF";
    point_ = 1;
    return;
  }
  if (std::isnan(value)) {
    digits_ = NanDigits(value);
    point_ = 1;
    return;
  }
  if (value == 0) {
    digits_ = "0";
    point_ = 1;
    return;
  }
  char buffer[40];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific, kSignificantDigits - 1);
  // "d.dddddddddddddddde+XX"
  const std::string_view text(buffer, written.ptr - buffer);
  digits_ = std::string(1, text[0]) + std::string(text.substr(2, kSignificantDigits - 1));
  const size_t exponentStart = text.find('e') + 1;
  // from_chars accepts a minus sign but no plus sign, so the plus is skipped.
  const size_t numberStart = text[exponentStart] == '+' ? exponentStart + 1 : exponentStart;
  int exponent = 0;
  std::from_chars(text.data() + numberStart, text.data() + text.size(), exponent);
  // The point counts from before the first digit: 1234.5 is written with e+03 and gets point 4.
  point_ = exponent + 1;
}

RoundedDigits FloatDigits::Round(int count) const {
  RoundedDigits rounded{std::string(), point_};
  for (int i = 0; i < count; ++i) rounded.digits += i < static_cast<int>(digits_.size()) ? digits_[i] : '0';
  if (count < 0 || count >= static_cast<int>(digits_.size()) || digits_[count] < '5') return rounded;

  // Nines turn to zeros until a digit can take the carry. With a count of 0 there is none, so a
  // leading 1 is added: 0.006 to two decimals starts at point -2, becomes "1" with point -1 and
  // prints "0.01".
  int index = count - 1;
  while (index >= 0 && rounded.digits[index] == '9') rounded.digits[index--] = '0';
  if (index >= 0) {
    ++rounded.digits[index];
  } else {
    rounded.digits.insert(0, 1, '1');
    ++rounded.point;
  }
  return rounded;
}

std::string FloatDigits::Fixed(int decimals) const {
  // The count goes negative when the value lies far below the last decimal, as for 0.0001 with
  // two; no digits remain and the layout writes "0.00".
  return LayoutFixed(Round(decimals + point_), decimals);
}

std::string FloatDigits::Exponent(int decimals, bool upper) const {
  return LayoutExponent(Round(decimals + 1), decimals, upper);
}

std::string FloatDigits::General(int precision, bool upper, bool alternate) const {
  if (precision == 0) precision = 1;
  const RoundedDigits rounded = Round(precision);
  // The form depends on the rounded exponent: 999999.5 at precision 6 rounds up to point 7, so
  // magnitude 6 selects exponent form and gives "1e+006".
  const int magnitude = rounded.point - 1;
  std::string text = magnitude < -4 || magnitude >= precision
                         ? LayoutExponent(rounded, precision - 1, upper)
                         : LayoutFixed(rounded, precision - rounded.point);
  if (!alternate) TrimZeros(text, false);
  return text;
}

void TrimZeros(std::string& text, bool keepPoint) {
  const size_t point = text.find('.');
  if (point == std::string::npos) return;
  // Trimming stops at the exponent mark so that the exponent's own zeros survive: "1.500e+003"
  // becomes "1.5e+003".
  const size_t exponent = std::min(text.find_first_of("eE"), text.size());
  size_t keep = exponent;
  while (keep > point + 1 && text[keep - 1] == '0') --keep;
  if (keep == point + 1 && !keepPoint) keep = point;
  text.erase(keep, exponent - keep);
}

}  // namespace crt
