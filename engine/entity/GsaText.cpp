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

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const char* SkipBlanks(const char* p) {
  while (*p && Blank(*p)) ++p;
  return p;
}

// A signed integer in the "%i" forms, the whole text.
bool ParseWide(const char* text, long long& value) {
  if (!text) return false;
  const char* start = SkipBlanks(text);
  if (!*start) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(start, &end, 0);
  return errno == 0 && end != start && *SkipBlanks(end) == 0;
}

// One float at p; p moves past it.
bool ParseFloat(const char*& p, float& value) {
  p = SkipBlanks(p);
  if (*p == '+') ++p;
  auto result = std::from_chars(p, p + std::strlen(p), value);
  if (result.ec != std::errc() || result.ptr == p) return false;
  p = result.ptr;
  return true;
}

}  // namespace

bool ParseUnsigned(const char* text, uint32_t& value) {
  if (!text) return false;
  const char* p = SkipBlanks(text);
  if (*p < '0' || *p > '9') return false;
  unsigned long long wide = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    wide = wide * 10 + static_cast<unsigned>(*p - '0');
    if (wide > UINT32_MAX) return false;
  }
  if (*SkipBlanks(p)) return false;
  value = static_cast<uint32_t>(wide);
  return true;
}

bool ParseInteger(const char* text, int32_t& value) {
  long long wide;
  if (!ParseWide(text, wide) || wide < INT32_MIN || wide > INT32_MAX) return false;
  value = static_cast<int32_t>(wide);
  return true;
}

bool ParseShort(const char* text, int16_t& value) {
  long long wide;
  if (!ParseWide(text, wide) || wide < INT16_MIN || wide > INT16_MAX) return false;
  value = static_cast<int16_t>(wide);
  return true;
}

bool ParseUnsignedShort(const char* text, uint16_t& value) {
  uint32_t wide;
  if (!ParseUnsigned(text, wide) || wide > UINT16_MAX) return false;
  value = static_cast<uint16_t>(wide);
  return true;
}

bool ParseFloats(const char* text, float* values, int count) {
  if (!text) return false;
  const char* p = text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      p = SkipBlanks(p);
      if (*p++ != ',') return false;
    }
    if (!ParseFloat(p, values[i])) return false;
  }
  return *SkipBlanks(p) == 0;
}

bool ParseTemplateId(const char* text, uint8_t bytes[16]) {
  if (!text) return false;
  const char* p = text;
  for (int i = 0; i < 16; ++i) {
    p = SkipBlanks(p);
    if (i > 0 && *p++ != ',') return false;
    p = SkipBlanks(p);
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2]))) p += 2;
    unsigned value = 0;
    auto result = std::from_chars(p, p + std::strlen(p), value, 16);
    if (result.ec != std::errc() || value > 0xFF) return false;
    bytes[i] = static_cast<uint8_t>(value);
    p = result.ptr;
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
