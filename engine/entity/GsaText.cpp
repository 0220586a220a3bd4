/*
 * Turns text into numbers and numbers into text. The scanners for unsigned words and floats move a
 * cursor past what they read, so the list readers can test for a comma there and carry on. The
 * public functions add the null check and the narrowing to the result type. The two Format
 * functions write the comma-separated layouts that ScanFloats and ParseTemplateId expect.
 */
#include "engine/entity/GsaText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/system/NiStricmp.h"

namespace GsaText {

namespace {

const char* SkipBlanks(const char* p) {
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  return p;
}

bool IsDigitOf(char c, int base) {
  // The ctype functions are undefined for negative char values, so bytes above 0x7F must pass
  // through unsigned char.
  const auto u = static_cast<unsigned char>(c);
  return base == 16 ? std::isxdigit(u) != 0 : (std::isdigit(u) != 0 && (base != 8 || c < '8'));
}

// The sign and magnitude of a number at the start of the text in the base
// (0: decimal, "0x" hexadecimal or leading-0 octal); p moves past it.
// Magnitudes past 64 bits saturate.
bool ScanMagnitude(const char*& p, int base, bool& negative, uint64_t& magnitude) {
  p = SkipBlanks(p);
  negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // strtoull would itself accept blanks and another sign, so a digit is demanded first: "- 5" and
  // "--5" both fail.
  if (!IsDigitOf(*p, base == 0 ? 10 : base)) return false;
  char* end = nullptr;
  // strtoull sets errno only on an error, so an ERANGE left from an earlier call would look like
  // an overflow here.
  errno = 0;
  magnitude = std::strtoull(p, &end, base);
  if (errno == ERANGE) magnitude = UINT64_MAX;
  p = end;
  return true;
}

// As the 32-bit conversions store them: "%u" wraps a negative number and
// saturates a large one, "%i" saturates.
bool ScanUnsignedWord(const char*& p, int base, uint32_t& value) {
  bool negative = false;
  uint64_t magnitude = 0;
  value = 0;
  if (!ScanMagnitude(p, base, negative, magnitude)) return false;
  if (magnitude > UINT32_MAX) {
    value = UINT32_MAX;
  } else {
    // For "-1" the magnitude 1 becomes 0 - 1 in 64 bits, and its low 32 bits are 4294967295.
    value = static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);
  }
  return true;
}

bool ScanSignedWord(const char* text, int base, int32_t& value) {
  bool negative = false;
  uint64_t magnitude = 0;
  value = 0;
  if (!ScanMagnitude(text, base, negative, magnitude)) return false;
  if (negative) {
    // A magnitude of exactly 2^31 is still representable and gives INT32_MIN; negating in 64 bits
    // avoids signed overflow.
    value = magnitude > uint64_t{1} << 31 ? INT32_MIN : static_cast<int32_t>(0 - static_cast<int64_t>(magnitude));
  } else {
    value = magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
  }
  return true;
}

// One float at p; p moves past it.
bool ScanFloat(const char*& p, float& value) {
  p = SkipBlanks(p);
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are consumed
  // beforehand.
  if (*p == '+') ++p;
  auto result = std::from_chars(p, p + std::strlen(p), value);
  if (result.ec != std::errc() || result.ptr == p) return false;
  p = result.ptr;
  return true;
}

}  // namespace

bool ParseUnsigned(const char* text, uint32_t& value) {
  value = 0;
  return text && ScanUnsignedWord(text, 10, value);
}

bool ParseInteger(const char* text, int32_t& value) {
  value = 0;
  return text && ScanSignedWord(text, 0, value);
}

bool ParseShort(const char* text, int16_t& value) {
  int32_t wide = 0;
  const bool scanned = text && ScanSignedWord(text, 10, wide);
  // The value saturates to 32 bits before the cut to 16: "70000" gives 4464, "3000000000" gives
  // -1.
  value = static_cast<int16_t>(wide);
  return scanned;
}

bool ParseUnsignedShort(const char* text, uint16_t& value) {
  uint32_t wide = 0;
  const bool scanned = ParseUnsigned(text, wide);
  value = static_cast<uint16_t>(wide);
  return scanned;
}

int ScanFloats(const char* text, float* values, int count) {
  for (int i = 0; i < count; ++i) values[i] = 0.0f;
  const char* p = text;
  int scanned = 0;
  while (p && scanned < count) {
    // The comma must touch the previous number: "1, 2" yields two floats, "1 ,2" only one.
    if (scanned > 0 && *p++ != ',') break;
    if (!ScanFloat(p, values[scanned])) break;
    ++scanned;
  }
  return scanned;
}

bool ParseTemplateId(const char* text, uint8_t bytes[16]) {
  const char* p = text;
  for (int i = 0; i < 16; ++i) {
    if (!p || (i > 0 && *p++ != ',')) return false;
    uint32_t value = 0;
    if (!ScanUnsignedWord(p, 16, value)) return false;
    // Only the low byte is kept, so "1FF" stores 0xFF. Bytes stored before a later number fails
    // stay written.
    bytes[i] = static_cast<uint8_t>(value);
  }
  return true;
}

bool SameNoCase(const char* a, const char* b) { return a && b && NiStricmp(a, b) == 0; }

bool IsTrue(const char* text) { return SameNoCase(text, "TRUE"); }

std::string FormatFloats(const float* values, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.16f", static_cast<double>(values[i]));
    if (i > 0) text += ", ";
    text += buffer;
  }
  return text;
}

std::string FormatTemplateId(const uint8_t bytes[16]) {
  std::string text;
  for (int i = 0; i < 16; ++i) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, i ? ",%x" : "%x", bytes[i]);
    text += buffer;
  }
  return text;
}

}  // namespace GsaText
