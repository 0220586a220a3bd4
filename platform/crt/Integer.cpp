#include "platform/crt/Integer.h"

#include <limits>
#include <type_traits>

#include "platform/crt/CharClass.h"

namespace crt {
namespace {

errno_t WriteInteger(uint64_t magnitude, bool negative, wchar_t* buffer, size_t size, int radix) {
  if (buffer == nullptr || size == 0) return kEinval;
  buffer[0] = L'\0';
  if (size <= (negative ? 2u : 1u)) return kErange;
  if (radix < 2 || radix > 36) return kEinval;

  wchar_t digits[64];
  size_t count = 0;
  do {
    const int digit = static_cast<int>(magnitude % radix);
    digits[count++] = static_cast<wchar_t>(digit < 10 ? L'0' + digit : L'a' + digit - 10);
    magnitude /= radix;
  } while (magnitude != 0);

  if (count + (negative ? 1 : 0) >= size) return kErange;
  size_t at = 0;
  if (negative) buffer[at++] = L'-';
  while (count > 0) buffer[at++] = digits[--count];
  buffer[at] = L'\0';
  return 0;
}

// Value of a digit in any base up to 36: a decimal digit or a Latin letter.
int BaseDigit(wchar_t c) {
  const int decimal = DigitValue(c);
  if (decimal >= 0) return decimal;
  if (c >= L'a' && c <= L'z') return c - L'a' + 10;
  if (c >= L'A' && c <= L'Z') return c - L'A' + 10;
  return -1;
}

struct ReadResult {
  uint64_t magnitude = 0;
  bool negative = false;
  bool overflow = false;  // above `limit`
  bool digits = false;
  const wchar_t* end = nullptr;
};

// Reads [space][sign][prefix]digits; the magnitude stops growing above `limit`.
ReadResult ReadInteger(const wchar_t* text, int base, uint64_t limit) {
  ReadResult result;
  result.end = text;
  if (text == nullptr || base < 0 || base == 1 || base > 36) return result;

  const wchar_t* p = text;
  while (IsSpace(*p)) ++p;
  if (*p == L'-' || *p == L'+') result.negative = *p++ == L'-';

  const bool hexPrefix = DigitValue(p[0]) == 0 && (p[1] == L'x' || p[1] == L'X');
  if (base == 0) base = DigitValue(p[0]) != 0 ? 10 : hexPrefix ? 16 : 8;
  if (base == 16 && hexPrefix) p += 2;

  for (int digit; (digit = BaseDigit(*p)) >= 0 && digit < base; ++p) {
    result.digits = true;
    if (result.overflow) continue;
    if (result.magnitude > (limit - digit) / base) {
      result.overflow = true;
    } else {
      result.magnitude = result.magnitude * base + digit;
    }
  }
  if (result.digits) result.end = p;
  return result;
}

template <class Signed>
Signed ReadSigned(const wchar_t* text) {
  using Unsigned = std::make_unsigned_t<Signed>;
  const ReadResult read = ReadInteger(text, 10, std::numeric_limits<Unsigned>::max());
  const uint64_t maximum = std::numeric_limits<Signed>::max();
  if (read.negative) {
    if (read.overflow || read.magnitude > maximum + 1) return std::numeric_limits<Signed>::min();
    return static_cast<Signed>(Unsigned{0} - static_cast<Unsigned>(read.magnitude));
  }
  if (read.overflow || read.magnitude > maximum) return std::numeric_limits<Signed>::max();
  return static_cast<Signed>(read.magnitude);
}

template <class Unsigned>
Unsigned ReadUnsigned(const wchar_t* text, wchar_t** end, int base) {
  const ReadResult read = ReadInteger(text, base, std::numeric_limits<Unsigned>::max());
  if (end != nullptr) *end = const_cast<wchar_t*>(read.end);
  if (read.overflow) return std::numeric_limits<Unsigned>::max();
  const auto value = static_cast<Unsigned>(read.magnitude);
  return read.negative ? static_cast<Unsigned>(Unsigned{0} - value) : value;
}

}  // namespace

errno_t _itow_s(int32_t value, wchar_t* buffer, size_t size, int radix) {
  const bool negative = radix == 10 && value < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(static_cast<int64_t>(value))
                                      : static_cast<uint32_t>(value);
  return WriteInteger(magnitude, negative, buffer, size, radix);
}

errno_t _i64tow_s(int64_t value, wchar_t* buffer, size_t size, int radix) {
  const bool negative = radix == 10 && value < 0;
  const uint64_t bits = static_cast<uint64_t>(value);
  return WriteInteger(negative ? 0 - bits : bits, negative, buffer, size, radix);
}

errno_t _ui64tow_s(uint64_t value, wchar_t* buffer, size_t size, int radix) {
  return WriteInteger(value, false, buffer, size, radix);
}

int32_t _wtoi(const wchar_t* text) { return ReadSigned<int32_t>(text); }

int32_t _wtol(const wchar_t* text) { return ReadSigned<int32_t>(text); }

int64_t _wtoi64(const wchar_t* text) { return ReadSigned<int64_t>(text); }

uint32_t wcstoul(const wchar_t* text, wchar_t** end, int base) {
  return ReadUnsigned<uint32_t>(text, end, base);
}

uint64_t _wcstoui64(const wchar_t* text, wchar_t** end, int base) {
  return ReadUnsigned<uint64_t>(text, end, base);
}

}  // namespace crt
