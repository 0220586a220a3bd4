/*
 * Converts wide text to a double and a double to narrow text. Reading first rebuilds the number as
 * a plain ASCII string, so strtod_l meets only the forms accepted here, under a fixed C locale.
 * Writing takes its digits from FloatDigits, picks a layout, checks the size and only then trims
 * zeros and copies.
 */
#include "platform/crt/Float.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/crt/CharClass.h"
#include "platform/crt/FloatDigits.h"

namespace crt {
namespace {

bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Appends a run of ASCII digits from `p`; returns how many.
size_t TakeDigits(const wchar_t*& p, std::string& out) {
  size_t count = 0;
  for (; IsAsciiDigit(*p); ++p, ++count) out += static_cast<char>(*p);
  return count;
}

// The number at the start of `text` in the plain form strtod reads, or empty.
std::string NumberText(const wchar_t* p) {
  std::string number;
  while (IsSpace(*p)) ++p;
  if (*p == L'+' || *p == L'-') number += static_cast<char>(*p++);

  size_t mantissaDigits = TakeDigits(p, number);
  if (*p == L'.') {
    number += '.';
    ++p;
    mantissaDigits += TakeDigits(p, number);
  }
  if (mantissaDigits == 0) return std::string();

  if (*p != L'e' && *p != L'E' && *p != L'd' && *p != L'D') return number;
  // The exponent counts only when a digit follows the mark and its sign.
  const wchar_t* sign = p + 1;
  // For "1e+" no digit follows the sign, so the mark is dropped and the result stays "1"; "1d5"
  // becomes "1e5".
  const wchar_t* digits = (*sign == L'+' || *sign == L'-') ? sign + 1 : sign;
  if (IsAsciiDigit(*digits)) {
    number += 'e';
    if (digits != sign) number += static_cast<char>(*sign);
    TakeDigits(digits, number);
  }
  return number;
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t());
  return locale;
}

}  // namespace

double _wtof(const wchar_t* text) {
  if (text == nullptr) return 0;
  const std::string number = NumberText(text);
  return number.empty() ? 0 : strtod_l(number.c_str(), nullptr, CLocale());
}

errno_t _gcvt_s(char* buffer, size_t size, double value, int digits) {
  if (buffer == nullptr || size == 0) return kEinval;
  buffer[0] = '\0';
  if (static_cast<size_t>(digits) >= size) return kErange;
  if (digits < 1) return kEinval;

  const FloatDigits decimal(value);
  // The form is chosen from the exponent before rounding: 0.05 has point -1 and magnitude -2 and
  // takes exponent form, while 0.1 has magnitude -1 and stays fixed.
  const int magnitude = decimal.point() - 1;
  std::string text = magnitude < -1 || magnitude > digits - 1
                         ? decimal.Exponent(digits - 1, false)
                         : decimal.Fixed(digits - decimal.point());
  if (decimal.negative()) text.insert(0, 1, '-');
  // Measured before trimming: infinity with 17 digits is still 18 characters here, so it needs a
  // size of 19 although only "1.#INF" is copied.
  if (text.size() >= size) return kErange;

  TrimZeros(text, true);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return 0;
}

}  // namespace crt
